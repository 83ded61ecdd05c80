// A sheet of the UI, such as a window. All that is on it is drawn together, over the panel that it lies in and over
// earlier panels of the same `Depth`, which counts from that enclosing panel. It can cut its content off at its edge,
// or fade it out towards its sides.
#pragma once

#include "ui/widgets/widget.h"

class Panel : public Widget {
public:
    void ShapeBranch(DrawState& state) const override;

    bool Clips = false;
    // In the panel's units: how far from its left and right edges a clipped content fades out.
    f32 ClipFade = 0;
    // When false the content keeps its place in the order of the enclosing panel, as that of a scroll view does.
    bool IsSheet = true;
};
