/*
 * Places the members of a formation around its origin, one index at a time. ReadPlaces settles the
 * count, and PlaceOf works out each position from the shape's name, failing for a name it does not
 * know.
 */
#include "tools/paths/formations.h"

#include <cmath>

#include "tools/paths/sampling.h"

namespace paths {
namespace {

Vec2 PlaceOf(const Element& shape, int index, int count) {
    const std::string kind = shape.Name();
    const auto rank = static_cast<f32>(index);
    if (kind == "One")
        return {};
    if (kind == "Line")
        return {-rank * shape.Positive("gap"), shape.Number("sway", 0) * std::sin(rank * 0.9f)};
    if (kind == "Wedge") {
        const Vec2 gap = shape.Pair("gap");
        // Odd indices go to one side and even ones to the other, two to a row: with a gap of (50,
        // 30), indices 0 to 3 land on (0, 0), (-50, -30), (-50, 30) and (-100, -60).
        return std::ceil(rank / 2) * Vec2(-gap.x, index % 2 == 0 ? gap.y : -gap.y);
    }
    if (kind == "Ring") {
        const f32 angle = 2 * Pi * rank / static_cast<f32>(count);
        return Vec2(std::cos(angle), std::sin(angle)) * shape.Pair("radius");
    }
    if (kind == "Cloud")
        return SpreadOverDisc(index, count) * shape.Pair("radius");
    shape.Fail("<" + kind + "> is not a shape");
}

}  // namespace

std::vector<Vec3> ReadPlaces(const Element& shape) {
    // Each fish gets a depth of its own, so that those which overlap are always drawn in the same order.
    constexpr f32 DepthStep = 0.25f;

    // <One> needs no count attribute.
    const int count = shape.Name() == "One" ? 1 : shape.Whole("count", 1, 255);
    std::vector<Vec3> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i)
        places.emplace_back(shape.Pair("at", Vec2()) + PlaceOf(shape, i, count), DepthStep * static_cast<f32>(i));
    return places;
}

}  // namespace paths
