/*
 * Passes a panel's draw order and clipping down to its branch, on top of the fade and grey of
 * `Widget`.
 */
#include "ui/widgets/panel.h"

void Panel::ShapeBranch(DrawState& state) const {
    Widget::ShapeBranch(state);
    if (IsSheet)
        state.BeginPanel(state.order.panelDepth + Depth);
    if (Clips) {
        const Rect world = WorldRect();
        const f32 width = LocalRect().width;
        // Scales the fade to the world: 10 units on a panel 200 wide that spans 100 become 5.
        state.ClipTo(world, width > 0 ? ClipFade * world.width / width : 0);
    }
}
