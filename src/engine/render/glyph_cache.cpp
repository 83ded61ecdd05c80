#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/font.h"

namespace {

constexpr int PageSide = 1024;
// Each glyph is drawn with a clear pixel round it, which smooths its edge when it is turned or scaled.
constexpr int Margin = 1;

u64 QuarterPixels(f32 pixels, f32 most) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to 0 or more, so adding a half rounds.
    return u64(std::clamp(pixels, 0.0f, most) * 4 + 0.5f);
}

}  // namespace

const CachedGlyph& GlyphCache::Get(const Font& font, char32_t code, f32 size, f32 grow, bool halfway) {
    const u64 sizeKey = QuarterPixels(size, MaxSize);
    const u64 growKey = QuarterPixels(grow, MaxSize / 4);
    const auto key = [&](char32_t glyph, bool half) {
        return u64(glyph) << 32 | sizeKey << 16 | growKey << 4 | u64(font.Weight()) << 1 | u64(half);
    };
    if (const auto found = m_Glyphs.find(key(code, halfway)); found != m_Glyphs.end())
        return found->second;
    // A number that shows one digit soon shows the others, at either half of a pixel as its width changes: they are
    // made together, so that a count going up makes nothing new while it plays.
    if (Font::IsNumberGlyph(code)) {
        for (const char32_t glyph : Font::NumberGlyphs) {
            for (const bool half : {false, true})
                Make(font, key(glyph, half), glyph, sizeKey, growKey, half);
        }
        return m_Glyphs.at(key(code, halfway));
    }
    return Make(font, key(code, halfway), code, sizeKey, growKey, halfway);
}

const CachedGlyph& GlyphCache::Make(const Font& font, u64 key, char32_t code, u64 sizeKey, u64 growKey, bool halfway) {
    const auto [entry, isNew] = m_Glyphs.try_emplace(key);
    if (isNew) {
        ++m_Rasterised;
        GlyphImage glyph = font.Rasterize(code, f32(sizeKey) / 4, f32(growKey) / 4, halfway ? 0.5f : 0);
        if (!glyph.image.IsEmpty())
            entry->second = Pack(std::move(glyph.image), glyph.offset);
    }
    return entry->second;
}

CachedGlyph GlyphCache::Pack(Image image, Vec2 offset) {
    const int width = image.Width() + 2 * Margin;
    const int height = image.Height() + 2 * Margin;
    if (m_X + width > PageSide) {
        m_X = 0;
        m_Y += std::exchange(m_RowHeight, 0);
    }
    if (m_Pages.empty() || m_Y + height > PageSide) {
        m_Pages.push_back(Texture::Blank(PageSide, PageSide));
        m_X = m_Y = m_RowHeight = 0;
    }

    const Vec2 corner(m_X, m_Y);
    const Vec2 size(width, height);
    m_Pages.back()->Paint(m_X + Margin, m_Y + Margin, std::move(image));
    m_X += width;
    m_RowHeight = std::max(m_RowHeight, height);
    return {m_Pages.back().get(), Rect::FromCorners(corner / f32(PageSide), (corner + size) / f32(PageSide)),
            Rect{offset.x - Margin, offset.y - Margin, size.x, size.y}};
}

void GlyphCache::Trim() {
    m_FramesSinceEmptied = std::min(m_FramesSinceEmptied + 1, 2);
    if (m_Pages.size() <= m_PageBudget)
        return;
    if (m_FramesSinceEmptied == 1) {
        // A single frame needs this much, so emptying the cache would only repeat the work every frame.
        m_PageBudget = m_Pages.size() + 1;
        return;
    }
    m_Glyphs.clear();
    m_Pages.clear();
    ++m_TimesEmptied;
    m_FramesSinceEmptied = 0;
}
