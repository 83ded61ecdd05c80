// The chat area's units, in which its lines are laid out.
#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "ui/widgets/widget.h"

namespace ChatAreaUnits {

// Halves of the area are whole units, as its coordinates are.
inline f32 Half(f32 length) {
    return std::trunc(length / 2);
}

inline Vec3 At(Vec2 point) {
    return {point, 0};
}

inline f32 WidthOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Width() : 0;
}

inline f32 HeightOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Height() : 0;
}

}  // namespace ChatAreaUnits
