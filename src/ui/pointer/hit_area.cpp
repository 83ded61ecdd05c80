#include "ui/pointer/hit_area.h"

#include "ui/widgets/widget.h"

Rect HitArea::Area() const {
    if (Box)
        return *Box;
    if (const Ref<Widget> widget = GetNode().Get<Widget>(); widget && !widget->LocalRect().IsEmpty())
        return widget->LocalRect();
    return BoundsOfChildren(GetNode()).value_or(Rect());
}
