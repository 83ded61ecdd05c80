// The text of a `DrawList`: which size the glyphs are rasterised at, and how they meet the pixel grid.

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_cache.h"

namespace {

// The height of the screen in UI units.
constexpr f32 DesignHeight = 720;
constexpr f32 Tolerance = 0.01f;

// Text at rest is rasterised pixel for pixel. Text that is being scaled takes the next of a few sizes above, or one
// tween would fill the cache with dozens.
f32 RasterScale(f32 pixelsPerUnit, f32 screenHeight) {
    const f32 atRest = screenHeight / DesignHeight;
    const f32 step = std::ceil(2 * std::log2(pixelsPerUnit / atRest) - Tolerance);
    return atRest * std::exp2(std::max(step, -4.0f) / 2);
}

bool IsNear(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec2(Tolerance)));
}

}  // namespace

void DrawList::AddText(const TextLook& look, std::span<const PlacedGlyph> glyphs) {
    const f32 pixelsPerUnit = PixelsPerUnit();
    if (!look.font || !(look.size * pixelsPerUnit >= 1) || !std::isfinite(pixelsPerUnit) || m_State.tint.a <= 0)
        return;
    if (look.shadowColor.a > 0)
        AddGlyphs(look, glyphs, look.outline, look.shadowOffset, &look.shadowColor);
    if (look.outline > 0)
        AddGlyphs(look, glyphs, look.outline, Vec2(0), &look.outlineColor);
    AddGlyphs(look, glyphs, 0, Vec2(0), nullptr);
}

// One layer of a text: in the colour `flat`, or else in the glyphs' own.
void DrawList::AddGlyphs(const TextLook& look, std::span<const PlacedGlyph> glyphs, f32 grow, Vec2 offset,
                         const Color* flat) {
    const f32 scale = std::min(RasterScale(PixelsPerUnit(), m_Viewport.height), GlyphCache::MaxSize / look.size);
    const Vec2 origin = ToPixels(m_ToClip[3]);
    const auto onScreen = [&](int axis) { return (ToPixels(m_ToClip[3] + m_ToClip[axis]) - origin) / scale; };
    const bool onGrid = IsNear(onScreen(0), {1, 0}) && IsNear(onScreen(1), {0, 1});

    Brush brush{.grey = look.grey};
    const auto flush = [&] {
        AddQuads(brush, m_GlyphCorners);
        m_GlyphCorners.clear();
    };
    for (const PlacedGlyph& placed : glyphs) {
        Vec2 pen = (placed.pen + offset) * scale;
        bool halfway = false;
        if (onGrid) {
            const f32 x = std::round((origin.x + pen.x) * 2) / 2;
            halfway = x != std::floor(x);
            pen = Vec2(std::floor(x), std::round(origin.y + pen.y)) - origin;
        }
        const CachedGlyph& glyph = m_Glyphs.Get(*look.font, placed.code, look.size * scale, grow * scale, halfway);
        if (!glyph.page)
            continue;
        if (glyph.page != brush.texture)
            flush();
        brush.texture = glyph.page;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // A gradient spans the height of a capital, whatever the height of this glyph.
            const Vec2 pixel = glyph.pixels.At(corner);
            const Color own = Mix(placed.bottom, placed.top, Clamp01(pixel.y / (look.size * scale * 0.72f)));
            m_GlyphCorners.push_back(
                {Vec3((pen + pixel) / scale, 0), glyph.uv.At(corner), flat ? flat->WithAlpha(flat->a * own.a) : own});
        }
    }
    flush();
}
