// The camera's near plane, on which cannons stand and bullets fly. Fish swim far behind it, so a bullet "touches" a
// fish when it overlaps the fish's projection onto this plane.
#pragma once

#include <cmath>

#include "base/types.h"
#include "base/vector_math.h"

namespace NearPlane {

constexpr f32 Depth = 100;
constexpr f32 BulletDepth = 100.1f;
constexpr f32 HalfWidth = 31.347f;
constexpr f32 HalfHeight = 17.6327f;

// The size on the plane of one world unit at the given depth.
constexpr f32 ScaleAt(f32 depth) {
    return Depth / depth;
}

inline Vec2 Project(const Vec3& world) {
    return Vec2(world) * ScaleAt(world.z);
}

// The edges count as inside. A positive margin widens the view on every side.
inline bool InView(const Vec2& point, f32 margin = 0) {
    return std::abs(point.x) <= HalfWidth + margin && std::abs(point.y) <= HalfHeight + margin;
}

}  // namespace NearPlane
