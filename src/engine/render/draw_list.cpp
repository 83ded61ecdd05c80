#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <limits>

namespace {

// The channel is above 0 there, so adding a half rounds it, and more cheaply than lround for every vertex.
u32 ToByte(f32 channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0 ? u32(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

u32 Pack(f32 first, f32 second, f32 third, f32 fourth) {
    return ToByte(first) | ToByte(second) << 8 | ToByte(third) << 16 | ToByte(fourth) << 24;
}

// With premultiplied colours, light that only adds is simply a colour that covers nothing.
u32 PackPremultiplied(const Color& color, f32 additive) {
    return Pack(color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive));
}

void RepeatIfOutside(Texture& texture, std::span<const Vertex> vertices) {
    constexpr f32 reach = 0.501f;
    for (const Vertex& vertex : vertices) {
        texture.RepeatsX |= std::abs(vertex.uv.x - 0.5f) > reach;
        texture.RepeatsY |= std::abs(vertex.uv.y - 0.5f) > reach;
    }
}

// The level of detail that a sampler with `MipBias` works out, in sixteenths, for a vertex to carry. The sampler then
// reads the nearest level: the full size until the picture is shrunk by more than 2^1.1.
u32 DetailFor(f32 texelsPerPixel) {
    constexpr f32 Steps = 16, Most = 255;
    const f32 detail = (std::log2(texelsPerPixel) + MipBias) * Steps;
    return detail > 0 ? u32(std::min(std::round(detail), Most)) : 0;
}

constexpr u32 ShrunkDetail = 8;  // Half a level: from here on a smaller one is read.

// The sampler reads the level nearest to the detail. All over a part whose details lie between these it reads one
// level, if some level lies within half a level of each of them. Right between two, where the detail that it works
// out at a pixel may come out a little above or below, it may read either, and the detail is moved to the one that
// the rest of the part reads (`ToLevel`), or, where it is the same all over, to the even one of the two, which is
// where a sampler that rounds to the nearest even number takes it.
std::optional<u32> OneLevel(u32 least, u32 most) {
    const u32 nearest = (most + 7) / 16;
    const u32 level = least == most && most % 16 == 8 ? nearest + nearest % 2 : nearest;
    if (least + 8 < level * 16)
        return {};
    return level;
}

u32 ToLevel(u32 detail, u32 level) {
    return std::clamp(detail, level > 0 ? level * 16 - 7 : 0, level * 16 + 7);
}

LevelsRead Reads(u32 level) {
    return LevelsRead(1u << std::min(level, 6u));
}

void SetDetail(DeviceVertex& vertex, u32 detail) {
    vertex.overlayAmounts = (vertex.overlayAmounts & 0xffffff) | detail << 24;
}

u32 MixBytes(u32 from, u32 to, f32 t) {
    if (from == to)
        return from;
    u32 mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const f32 a = f32(from >> shift & 0xff), b = f32(to >> shift & 0xff);
        mixed |= u32(std::lround(a + (b - a) * t)) << shift;
    }
    return mixed;
}

// The vertex a part of the way from one to another, in all that it carries.
DeviceVertex Between(const DeviceVertex& from, const DeviceVertex& to, f32 t) {
    return {.position = from.position + (to.position - from.position) * t,
            .uv = from.uv + (to.uv - from.uv) * t,
            .overlayUv = from.overlayUv + (to.overlayUv - from.overlayUv) * t,
            .color = MixBytes(from.color, to.color, t),
            .glowAndGrey = MixBytes(from.glowAndGrey, to.glowAndGrey, t),
            .overlayAmounts = MixBytes(from.overlayAmounts, to.overlayAmounts, t)};
}

// A quad upright on the screen that reaches past the edge of the view is cut to the view, its picture and colours with
// it, so that it looks the same. Mesa's software driver sends every draw call that has a vertex outside the view
// through its clipper, which hands on the triangles one by one, and so it no longer finds the rectangles among them
// that it fills by a faster path: a single label that sticks out by a pixel would cost its whole batch that.
void CutToView(std::span<DeviceVertex, 4> corners) {
    const f32 w = corners[0].position.w;
    if (!(w > 0) || std::ranges::any_of(corners, [&](const DeviceVertex& v) { return v.position.w != w; }))
        return;
    // Along each side of an upright quad one coordinate stays the same; the next side keeps the other.
    const auto keeps = [&](int side, int axis) {
        return corners[size_t(side)].position[axis] == corners[size_t(side + 1) % 4].position[axis];
    };
    const int firstAxis = keeps(0, 0) ? 0 : 1;  // The one that the side from corner 0 to 1 keeps.
    for (int side = 0; side < 4; ++side) {
        const int axis = (firstAxis + side) % 2;
        if (!keeps(side, axis) || keeps(side, 1 - axis))
            return;
    }
    for (const int axis : {0, 1}) {
        // The corners at either end of this axis; each has its partner at the other end, along a side.
        const std::array<DeviceVertex, 4> was{corners[0], corners[1], corners[2], corners[3]};
        for (size_t i = 0; i < 4; ++i) {
            // Corner 0's partner along the first axis is corner 3: the side from 0 to 1 keeps that axis.
            const size_t partner = (axis == firstAxis) == (i % 2 == 0) ? (i + 3) % 4 : (i + 1) % 4;
            const f32 at = was[i].position[axis], other = was[partner].position[axis];
            const f32 limit = at < -w ? -w : at > w ? w : at;
            if (limit == at || (other - limit) * (at - limit) >= 0)
                continue;  // Inside, or wholly outside on this side.
            corners[i] = Between(was[i], was[partner], (limit - at) / (other - at));
            corners[i].position[axis] = limit;
        }
    }
}

void ApplyOverlay(const Overlay& overlay, std::span<DeviceVertex> vertices) {
    const u32 amounts = Pack(overlay.add, overlay.blend, overlay.dissolve, 0);
    for (DeviceVertex& vertex : vertices) {
        vertex.overlayUv = overlay.picture->uv.At((vertex.uv - overlay.under.Min()) / overlay.under.Size());
        vertex.overlayAmounts = amounts;
    }
}

}  // namespace

void DrawList::Begin(const Mat4& cameraToWorld, const Mat4& worldToClip, const Rect& viewport) {
    m_CameraToWorld = cameraToWorld;
    m_WorldToClip = worldToClip;
    m_Viewport = viewport;
    m_Items.clear();
    m_Vertices.clear();
    m_Indices.clear();
    SetTransform(Mat4(1));
    SetState({});
}

void DrawList::Sort() {
    std::sort(m_Items.begin(), m_Items.end(), [](const DrawItem& a, const DrawItem& b) {
        const auto order = a.order <=> b.order;
        return std::is_eq(order) ? a.firstIndex < b.firstIndex : std::is_lt(order);
    });
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    m_Transform = localToWorld;
    m_ToClip = m_WorldToClip * localToWorld;
}

void DrawList::SetState(const DrawState& state) {
    m_State = state;
    m_Scissor.reset();
    if (state.clip) {
        const auto corner = [&](Vec2 world) {
            return glm::round(ToPixels(m_WorldToClip * Vec4(world, m_Transform[3].z, 1)));
        };
        m_Scissor = Rect::FromCorners(corner(state.clip->Min()), corner(state.clip->Max())).Intersection(m_Viewport);
    }
}

Vec2 DrawList::ToPixels(const Vec4& clip) const {
    return m_Viewport.At({clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f});
}

f32 DrawList::PixelsPerUnit() const {
    const Vec2 toPixels = m_Viewport.Size() * 0.5f / std::max(m_ToClip[3].w, 1e-6f);
    return std::max(glm::length(Vec2(m_ToClip[0]) * toPixels), glm::length(Vec2(m_ToClip[1]) * toPixels));
}

bool DrawList::MaySee(f32 radius) const {
    const Vec4 reach = (glm::abs(m_ToClip[0]) + glm::abs(m_ToClip[1]) + glm::abs(m_ToClip[2])) * radius;
    const Vec4& center = m_ToClip[3];
    const f32 limit = center.w + reach.w;
    return std::abs(center.x) - reach.x <= limit && std::abs(center.y) - reach.y <= limit;
}

void DrawList::AddRect(const Brush& brush, const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](f32 x, f32 y) { return Vertex{Vec3(rect.At({x, y}), 0), uv.At({x, y}), color}; };
    AddQuad(brush, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// A quad is flat, so one of its triangles tells how far its picture is shrunk.
void DrawList::AddQuads(const Brush& brush, std::span<const Vertex> corners) {
    if (corners.size() > MostVertices) {
        for (size_t at = 0; at < corners.size(); at += MostVertices)
            AddQuads(brush, corners.subspan(at, std::min(MostVertices, corners.size() - at)));
        return;
    }
    const u32 quads = u32(corners.size() / 4);
    const u32 first = u32(m_Vertices.size());
    if (!AddItem(brush, corners, quads * 6))
        return;
    DrawItem& item = m_Items.back();
    const Vec2 texels(item.texture->Width(), item.texture->Height());
    for (u32 at = first; at < first + quads * 4; at += 4) {
        m_Indices.insert(m_Indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        const u32 measured =
            DetailFor(Measure(m_Vertices[at], m_Vertices[at + 1], m_Vertices[at + 2], texels).texelsPerPixel);
        const u32 level = *OneLevel(measured, measured);
        const u32 detail = ToLevel(measured, level);
        for (u32 corner = at; corner < at + 4; ++corner)
            SetDetail(m_Vertices[corner], detail);
        CutToView(std::span(m_Vertices).subspan(at).first<4>());
        item.shrunk = item.shrunk || detail >= ShrunkDetail;
        item.levels |= Reads(level);
    }
    if (quads == 1)
        item.hides = OpaquePart(item, std::span(m_Vertices).subspan(first, 4));
}

// A quad upright on the screen, not faded, whose picture's rows run along the screen's, covers with opaque pixels the
// part of it where those rows are opaque, half a texel in from the ends of that run so that filtering reads none past
// them; at an edge of a picture that does not wrap round, filtering reads the edge again. The picture's opaque rows are
// known once it has been drawn.
Rect DrawList::OpaquePart(const DrawItem& item, std::span<const DeviceVertex> corners) const {
    constexpr f32 Slack = 0.01f;  // Pixels, and fractions of a texel.
    const Vec2 rows = item.texture->OpaqueRows();
    if (!item.solid || item.overlay || item.shrunk || rows.y <= rows.x)
        return {};
    std::array<Vec2, 4> pixels;
    for (size_t i = 0; i < 4; ++i) {
        if (!(corners[i].position.w > 0))
            return {};
        pixels[i] = ToPixels(corners[i].position);
    }
    const f32 texel = 1.0f / f32(item.texture->Height());
    const auto same = [](f32 a, f32 b, f32 slack) { return std::abs(a - b) <= slack; };
    int up = -1;  // A corner from which the next one lies straight up or down the screen.
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        const bool upright = same(pixels[i].x, pixels[next].x, Slack);
        const bool level = same(pixels[i].y, pixels[next].y, Slack);
        const Vec2 uv = corners[i].uv, nextUv = corners[next].uv;
        if (upright == level || (upright && !same(uv.x, nextUv.x, Slack * texel)) ||
            (level && !same(uv.y, nextUv.y, Slack * texel)))
            return {};
        if (upright)
            up = i;
    }
    const DeviceVertex& a = corners[size_t(up)];
    const DeviceVertex& b = corners[size_t(up + 1) % 4];
    const f32 ya = pixels[size_t(up)].y, yb = pixels[size_t(up + 1) % 4].y;
    if (std::min(a.uv.y, b.uv.y) < 0 || std::max(a.uv.y, b.uv.y) > 1)
        return {};
    const auto at = [&](f32 v) { return ya + (v - a.uv.y) / (b.uv.y - a.uv.y) * (yb - ya); };
    const Texture& texture = *item.texture;
    const f32 bottom = rows.x == 0 && !texture.RepeatsY ? 0 : rows.x + texel * (0.5f + Slack);
    const f32 top = rows.y == 1 && !texture.RepeatsY ? 1 : rows.y - texel * (0.5f + Slack);
    const f32 from = std::max(bottom, std::min(a.uv.y, b.uv.y));
    const f32 to = std::min(top, std::max(a.uv.y, b.uv.y));
    if (to <= from)
        return {};
    const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
    const auto [low, high] = std::minmax({at(from), at(to)});
    return Rect::FromCorners({left, low}, {right, high}).Intersection(m_Viewport);
}

// A bent mesh is shrunk more in some places than in others. Each vertex takes the detail of the triangles round it,
// weighed by their area, and the sampler reads the level nearest to that between them.
void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex> vertices, std::span<const u16> indices) {
    vertices = vertices.first(std::min(vertices.size(), MostVertices));  // The rest no index can reach.
    const u32 first = u32(m_Vertices.size());
    if (!AddItem(brush, vertices, indices.size()))
        return;
    DrawItem& item = m_Items.back();
    const Vec2 texels(item.texture->Width(), item.texture->Height());
    for (const u16 index : indices)
        m_Indices.push_back(first + index);
    m_DetailWeights.assign(vertices.size(), Vec2(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](size_t k) -> const DeviceVertex& { return m_Vertices[first + indices[i + k]]; };
        const auto [texelsPerPixel, pixels] = Measure(corner(0), corner(1), corner(2), texels);
        if (!(pixels > 0) || !std::isfinite(texelsPerPixel))
            continue;
        for (size_t k = 0; k < 3; ++k)
            m_DetailWeights[indices[i + k]] += Vec2(pixels * f32(DetailFor(texelsPerPixel)), pixels);
    }
    u32 least = 255, most = 0;
    for (Vec2& weights : m_DetailWeights) {
        weights.x = weights.y > 0 ? std::round(weights.x / weights.y) : 0;
        least = std::min(least, u32(weights.x));
        most = std::max(most, u32(weights.x));
    }
    const std::optional<u32> level = OneLevel(least, most);
    for (size_t v = 0; v < vertices.size(); ++v) {
        const u32 detail = level ? ToLevel(u32(m_DetailWeights[v].x), *level) : u32(m_DetailWeights[v].x);
        SetDetail(m_Vertices[first + v], detail);
        item.shrunk = item.shrunk || detail >= ShrunkDetail;
    }
    item.levels = level ? Reads(*level) : DifferentLevels;
}

// How many texels of the full-size texture one pixel of the triangle spans along x or y, as a sampler measures it, and
// how many pixels it covers. The texels are infinite when part of it is behind the eye, and 0 when it covers none.
DrawList::Footprint DrawList::Measure(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                                      Vec2 texels) const {
    if (!(a.position.w > 0 && b.position.w > 0 && c.position.w > 0))
        return {std::numeric_limits<f32>::infinity(), 0};
    const Vec2 origin = ToPixels(a.position);
    const Vec2 side1 = ToPixels(b.position) - origin;
    const Vec2 side2 = ToPixels(c.position) - origin;
    const f32 twice = side1.x * side2.y - side1.y * side2.x;
    if (!(std::abs(twice) > 1e-6f))
        return {0, 0};
    const Vec2 along1 = (b.uv - a.uv) * texels;
    const Vec2 along2 = (c.uv - a.uv) * texels;
    const Vec2 perPixelX = (along1 * side2.y - along2 * side1.y) / twice;
    const Vec2 perPixelY = (along2 * side1.x - along1 * side2.x) / twice;
    return {std::max(glm::length(perPixelX), glm::length(perPixelY)), std::abs(twice) / 2};
}

// Adds the vertices and their item, unless none of it would show. The caller then adds the indices.
bool DrawList::AddItem(const Brush& brush, std::span<const Vertex> vertices, size_t indexCount) {
    if (indexCount == 0)
        return false;
    const bool grey = brush.grey || m_State.grey;
    const size_t first = m_Vertices.size();
    m_Vertices.resize(first + vertices.size());
    const std::span<DeviceVertex> added = std::span(m_Vertices).subspan(first);

    const bool fades = m_State.clip && m_State.clipFade > 0;
    u32 anyBits = 0, everyBit = ~0u;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        DeviceVertex& out = added[i];
        out.position = m_ToClip * Vec4(vertex.position, 1);
        out.uv = vertex.uv;
        if (i > 0 && vertex.color == vertices[i - 1].color && !fades) {
            out.color = added[i - 1].color;
            out.glowAndGrey = added[i - 1].glowAndGrey;
            continue;
        }
        Color color = vertex.color * m_State.tint;
        if (fades)
            color.a *= ClipFade((m_Transform * Vec4(vertex.position, 1)).x);
        const f32 glow = brush.glow.a * color.a;
        out.color = PackPremultiplied(color, brush.additive);
        out.glowAndGrey = Pack(brush.glow.r * glow, brush.glow.g * glow, brush.glow.b * glow, grey);
        anyBits |= out.color | (out.glowAndGrey & 0xffffff);
        everyBit &= out.color;
    }

    const bool overlaid = brush.overlay.picture && *brush.overlay.picture;
    DrawItem item{.order = m_State.order,
                  .texture = brush.texture ? brush.texture : Texture::White().get(),
                  .overlay = overlaid ? brush.overlay.picture->texture.get() : nullptr,
                  .shaded = grey || brush.glow.a > 0,
                  .solid = everyBit >> 24 == 255 && !overlaid,
                  .shrunk = false,
                  .levels = 0,
                  .tinted = everyBit != ~0u,
                  .hides = {},
                  .firstIndex = u32(m_Indices.size()),
                  .indexCount = u32(indexCount),
                  .firstVertex = u32(first),
                  .vertexCount = u32(vertices.size())};
    if (anyBits == 0 || !Place(item, added)) {
        m_Vertices.resize(first);
        return false;
    }
    if (overlaid)
        ApplyOverlay(brush.overlay, added);
    RepeatIfOutside(*item.texture, vertices);
    m_Items.push_back(item);
    return true;
}

// 1 inside the clip, falling to 0 at its left and right edges over the clip's fade; 1 everywhere with no clip.
f32 DrawList::ClipFade(f32 worldX) const {
    if (!m_State.clip)
        return 1;
    const Rect& clip = *m_State.clip;
    const f32 inside = std::min(worldX - clip.Min().x, clip.Max().x - worldX);
    return std::clamp(inside / m_State.clipFade, 0.0f, 1.0f);
}

// Works out the bounds and the scissor; false when the item is out of sight.
bool DrawList::Place(DrawItem& item, std::span<const DeviceVertex> vertices) const {
    Vec2 min(std::numeric_limits<f32>::max()), max = -min;
    size_t behind = 0;
    for (const DeviceVertex& vertex : vertices) {
        if (!(vertex.position.w > 0)) {
            ++behind;
            continue;
        }
        const Vec2 pixel = ToPixels(vertex.position);
        min = {std::min(min.x, pixel.x), std::min(min.y, pixel.y)};
        max = {std::max(max.x, pixel.x), std::max(max.y, pixel.y)};
    }
    if (behind == vertices.size() || min.x > max.x || min.y > max.y)
        return false;

    item.bounds = behind > 0 ? m_Viewport : Rect::FromCorners(min, max).Intersection(m_Viewport);
    if (m_Scissor && !m_Scissor->Contains(item.bounds)) {
        item.scissor = m_Scissor;
        item.bounds = item.bounds.Intersection(*m_Scissor);
    }
    return !item.bounds.IsEmpty();
}
