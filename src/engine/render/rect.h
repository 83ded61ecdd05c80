// An upright rectangle. As everywhere in the engine y points up, so (x, y) is its bottom left corner.
#pragma once

#include <algorithm>

#include "base/types.h"
#include "base/vector_math.h"

// The size is kept as given, even when it is zero or negative; IsEmpty is true for both.
struct Rect {
    f32 x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Centered(Vec2 center, Vec2 size) { return FromCorners(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }
    // (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 At(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    // `fraction` is in the coordinates of At: the part {0.5, 0, 0.5, 1} of {10, 0, 20, 8} is {20,
    // 0, 10, 8}, its right half.
    Rect Part(const Rect& fraction) const { return FromCorners(At(fraction.Min()), At(fraction.Max())); }

    bool IsEmpty() const { return !(width > 0 && height > 0); }
    // All four edges count as inside, while rectangles that merely share an edge do not overlap.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Contains(const Rect& other) const { return Contains(other.Min()) && Contains(other.Max()); }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    // The upper corner is held at or above `min`, so rectangles that lie apart give a size of
    // zero, not a negative one: {0, 0, 2, 2} and {5, 0, 1, 1} give {5, 0, 0, 1}.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    Rect Union(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect UnitRect{0, 0, 1, 1};
