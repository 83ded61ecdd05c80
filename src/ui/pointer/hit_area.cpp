#include "ui/pointer/hit_area.h"

#include "ui/pointer/pointer.h"
#include "ui/widgets/widget.h"

Rect HitArea::Area() const {
    if (Box)
        return *Box;
    if (const Ref<Widget> widget = GetNode().Get<Widget>(); widget && !widget->LocalRect().IsEmpty())
        return widget->LocalRect();
    return BoundsOfChildren(GetNode()).value_or(Rect());
}

void HitArea::OnShow() {
    Pointer::Came(*this);
    OnShown();
}

void HitArea::OnHide() {
    Pointer::Went(*this);
    OnHidden();
}
