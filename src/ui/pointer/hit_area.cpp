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

// A control switched off and on again where it stands has not come or gone; only its node's showing and hiding count.
void HitArea::OnShow() {
    if (!std::exchange(m_SwitchedOff, false))
        Pointer::Came(*this);
    OnShown();
}

void HitArea::OnHide() {
    m_SwitchedOff = !IsEnabled() && GetNode().IsActiveInTree();
    if (!m_SwitchedOff)
        Pointer::Went(*this);
    OnHidden();
}
