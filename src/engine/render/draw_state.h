// What a node inherits from those above it while a frame is put together: its place in the order, its fade, its clip.
#pragma once

#include <compare>
#include <optional>

#include "engine/render/color.h"
#include "engine/render/rect.h"

// Queues are drawn in rising order. From `AboveUi` on, even a thing of the world covers the windows.
namespace DrawQueue {
inline constexpr int Background = 1000;
inline constexpr int Normal = 3000;
inline constexpr int AboveUi = 30000;
}  // namespace DrawQueue

// The greater is drawn later, and so lies on top.
struct DrawOrder {
    int queue = DrawQueue::Normal;
    int panelDepth = 0;
    u32 panel = 0;  // The `sequence` of the panel's node, which keeps panels of one depth apart.
    int depth = 0;
    f32 nearness = 0;  // Minus the distance from the camera; 0 throughout the UI.
    u32 sequence = 0;  // Tree order.

    auto operator<=>(const DrawOrder&) const = default;
};

struct DrawState {
    // Everything from here down is drawn together, after the panels of lower depth.
    void BeginPanel(int depth) {
        order.panelDepth = depth;
        order.panel = order.sequence;
        order.depth = 0;
    }
    // `fadeWidth` in world units: what is drawn fades out over that width towards the clip's left and right edges.
    void ClipTo(const Rect& worldRect, f32 fadeWidth = 0) {
        clip = clip ? clip->Intersection(worldRect) : worldRect;
        clipFade = fadeWidth;
    }

    DrawOrder order;
    Color tint;                // Multiplies everything drawn; its alpha fades a whole branch.
    std::optional<Rect> clip;  // In world x and y.
    f32 clipFade = 0;          // That of the innermost clip.
    bool grey = false;
};
