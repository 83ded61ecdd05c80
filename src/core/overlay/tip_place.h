// Where a passing tip may stand: as near as can be to the place that it prefers, without covering anything that the
// player can press at that moment (buttons, tabs, inputs, avatars) or the title of a window, dimmed or not. A window
// over which another has laid its dim is out of play, so what else lies below the front-most dim does not count, and
// a large card or row that is pressed as a whole may lie under a tip's edge. What the window in front of that dim
// shows, its pictures and words, counts as well: a tip that comes with a celebration or a prize must not hide it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/rect.h"
#include "engine/scene/node.h"

namespace TipPlace {

// What `tip` must keep clear of, in the units of `space`, a node of the UI.
std::vector<Rect> Obstacles(const Node& space, const Node& tip);

// The centre for a tip of `size` inside `bounds` that overlaps no obstacle, keeping `margin` from each. Of several,
// the nearest to `preferred`, where a move up or down counts for more than one sideways, so that a tip leaves the
// middle only when it has to. With no such place the tip stays where it prefers.
Vec2 Find(Vec2 size, Vec2 preferred, std::span<const Rect> obstacles, const Rect& bounds, f32 margin);

// Whether a tip of `size` centred at `centre` keeps `margin` from every obstacle.
bool IsClear(Vec2 size, Vec2 centre, std::span<const Rect> obstacles, f32 margin);

}  // namespace TipPlace
