/*
 * Turns a picture into rectangles, sliced quads or a fan of triangles. `Sprite::Draw` fits the
 * picture into the widget, puts texture and effects into the brush, mirrors the list's transform
 * for a flip and then picks one shape. A fan comes first, then a picture with borders, then the
 * plain rectangle. The shapes pair each position with a texture coordinate through the same
 * fractions or cuts.
 */
#include "ui/widgets/sprite.h"

#include <array>

#include "engine/render/draw_list.h"

namespace {

// The four cuts across one axis of a sliced picture.
struct Cuts {
    // The same index is the same cut in both: a position in the rectangle and the texture
    // coordinate shown there.
    std::array<f32, 4> Places;
    std::array<f32, 4> Uvs;
};

Cuts CutAxis(const Picture& picture, const Rect& rect, int axis, Vec2 borders, f32 scale) {
    const f32 min = rect.Min()[axis], max = rect.Max()[axis];
    const f32 uvMin = picture.uv.Min()[axis], uvMax = picture.uv.Max()[axis];
    // The borders never take more than the room there is. Borders of 20 and 30 on a length of 25
    // are halved to 10 and 15, so the cuts are 0, 10, 10 and 25 and the middle closes.
    const Vec2 drawn = borders * std::min(scale, Fraction(max - min, borders.x + borders.y));
    const Vec2 uv = borders * Fraction(uvMax - uvMin, picture.size[axis]);
    return {{min, min + drawn.x, max - drawn.y, max}, {uvMin, uvMin + uv.x, uvMax - uv.y, uvMax}};
}

// Of the whole, the part that a straight fill uncovers.
Rect FilledPart(Fill direction, f32 amount) {
    // Corner, then size, with y upwards: `Left` at 0.25 gives the right quarter, {0.75, 0, 0.25,
    // 1}, which grows to the left.
    switch (direction) {
        case Fill::Left:
            return {1 - amount, 0, amount, 1};
        case Fill::Up:
            return {0, 0, 1, amount};
        case Fill::Down:
            return {0, 1 - amount, 1, amount};
        default:
            return {0, 0, amount, 1};
    }
}

// A fan from the centre, starting at the top. The steps are a multiple of eight so that they meet a square's corners.
void DrawFan(DrawList& list, const Brush& brush, const Rect& rect, const Rect& uv, Color color, f32 turns, bool round) {
    constexpr u16 MaxSteps = 48;
    const f32 stepsPerTurn = round ? MaxSteps : 8;
    const auto steps = static_cast<u16>(std::ceil(std::abs(turns) * stepsPerTurn));

    // The centre, and one edge point more than there are steps. This is room for one full turn, so
    // `turns` has to stay within -1..1.
    std::array<Vertex, MaxSteps + 2> vertices;
    std::array<u16, MaxSteps * 3> indices;
    const auto vertexAt = [&](Vec2 fraction) { return Vertex{Vec3(rect.At(fraction), 0), uv.At(fraction), color}; };
    vertices[0] = vertexAt(Vec2(0.5f));
    for (u16 step = 0; step <= steps; ++step) {
        // The last step stops at the exact amount: 0.3 turns of a square take three steps, to
        // 0.125, 0.25 and 0.3. Negative turns run counter-clockwise.
        const f32 angle = std::copysign(std::min(step / stepsPerTurn, std::abs(turns)), turns) * 2 * Pi;
        Vec2 edge(std::sin(angle), std::cos(angle));
        // Pushes the circle's point out to the square's edge: (0.71, 0.71) becomes the corner (1,
        // 1).
        if (!round)
            edge /= std::max(std::abs(edge.x), std::abs(edge.y));
        vertices[step + 1u] = vertexAt(0.5f + edge * 0.5f);
        // The last edge point only closes the triangle before it. After a full round turn, another
        // one would run past the indices.
        if (step < steps) {
            indices[step * 3u] = 0;
            indices[step * 3u + 1] = static_cast<u16>(step + 1);
            indices[step * 3u + 2] = static_cast<u16>(step + 2);
        }
    }
    list.AddTriangles(brush, std::span(vertices).first(steps + 2u), std::span(indices).first(steps * 3u));
}

Rect FitInside(const Rect& box, Vec2 size) {
    return Rect::Centered(box.Center(), size * std::min(Fraction(box.width, size.x), Fraction(box.height, size.y)));
}

// Reflects about the centre, since x becomes 2 * center.x - x: with the centre at 30, 10 lands on
// 50.
void Mirror(DrawList& list, Vec2 center, bool x, bool y) {
    Mat4 mirror(1);
    mirror[0].x = x ? -1.0f : 1.0f;
    mirror[1].y = y ? -1.0f : 1.0f;
    mirror[3] = Vec4(x ? 2 * center.x : 0, y ? 2 * center.y : 0, 0, 1);
    list.SetTransform(list.Transform() * mirror);
}

}  // namespace

void DrawSliced(DrawList& list, const Brush& brush, const Picture& picture, const Rect& rect, Color color) {
    const Vec2 across(picture.border.left, picture.border.right), up(picture.border.bottom, picture.border.top);
    const f32 caps = across.x + across.y, ends = up.x + up.y;
    // Corners that find no room shrink on both axes, so they stay round.
    const f32 scale = ends == 0   ? Fraction(rect.height, picture.size.y)
                      : caps == 0 ? Fraction(rect.width, picture.size.x)
                                  : std::min({1.0f, rect.width / caps, rect.height / ends});
    const Cuts x = CutAxis(picture, rect, 0, across, scale), y = CutAxis(picture, rect, 1, up, scale);

    std::array<Vertex, 9 * 4> corners;
    size_t count = 0;
    const auto add = [&](size_t i, size_t j) {
        corners[count++] = {{x.Places[i], y.Places[j], 0}, {x.Uvs[i], y.Uvs[j]}, color};
    };
    for (size_t j = 0; j < 3; ++j) {
        for (size_t i = 0; i < 3; ++i) {
            // Cuts coincide where a border is 0 or the middle has closed. A capsule without ends
            // thus draws three cells of the nine.
            if (x.Places[i] >= x.Places[i + 1] || y.Places[j] >= y.Places[j + 1])
                continue;
            add(i, j);
            add(i, j + 1);
            add(i + 1, j + 1);
            add(i + 1, j);
        }
    }
    if (count > 0)
        list.AddQuads(brush, std::span(corners).first(count));
}

void Sprite::SetSprite(std::string_view name) {
    // The empty name goes on even when it matches, so that it also clears a picture that has no
    // name.
    if (name == m_Picture.name && !name.empty())
        return;
    const Picture* picture = name.empty() ? nullptr : Pictures::Find(name);
    m_Picture = picture ? *picture : Picture();
}

void Sprite::UseNaturalSize() {
    // A sprite that `KeepsAspect` takes the size only while it has none on either axis.
    if (m_Picture && (!KeepsAspect || Size() == Vec2(0)))
        SetSize(m_Picture.size);
}

void Sprite::Draw(DrawList& list) {
    const f32 amount = Clamp01(FillAmount);
    const Rect rect = KeepsAspect ? FitInside(LocalRect(), m_Picture.size) : LocalRect();
    if (!m_Picture || amount == 0 || rect.IsEmpty())
        return;

    Brush brush;
    brush.texture = m_Picture.texture.get();
    brush.additive = Additive ? 1.0f : 0.0f;
    brush.grey = GetColor().WithAlpha(1) == GreyedOut;
    brush.glow = Glow;
    // The alpha is left out because `Widget::ShapeBranch` has already put it into the tint; here
    // it would fade the sprite twice.
    const Color color = brush.grey ? Color::White : GetColor().WithAlpha(1);
    if (FlipX || FlipY)
        Mirror(list, rect.Center(), FlipX, FlipY);

    const Rect uv = m_Picture.uv.Part(Uv);
    // A sliced picture is fitted anew into the filled part and keeps both caps, while a plain one
    // is cut, its texture coordinates along with its rectangle. A fan uses only the amount.
    const Rect part = FilledPart(FillDirection, amount);
    if (Round || FillDirection == Fill::Clockwise || FillDirection == Fill::CounterClockwise)
        DrawFan(list, brush, rect, uv, color, FillDirection == Fill::CounterClockwise ? -amount : amount, Round);
    else if (m_Picture.border != Borders() && !KeepsAspect)
        DrawSliced(list, brush, m_Picture, rect.Part(part), color);
    else
        list.AddRect(brush, rect.Part(part), uv.Part(part), color);
}
