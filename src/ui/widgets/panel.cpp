#include "ui/widgets/panel.h"

void Panel::ShapeBranch(DrawState& state) const {
    Widget::ShapeBranch(state);
    if (IsSheet)
        state.BeginPanel(state.order.panelDepth + Depth);
    if (Clips)
        state.ClipTo(WorldRect());
}
