// The glyphs that have been drawn, each at the exact size it had on the screen, packed in rows on texture pages.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

class Font;

struct CachedGlyph {
    Texture* page = nullptr;  // None for a glyph without ink.
    Rect uv;
    Rect pixels;  // From the pen.
};

class GlyphCache {
public:
    // Larger text is magnified from this size.
    static constexpr f32 MaxSize = 256;

    // `size` and `grow` are pixels; `halfway` asks for the form that stands half a pixel to the right.
    const CachedGlyph& Get(const Font& font, char32_t code, f32 size, f32 grow, bool halfway);
    // Between frames: starts afresh once old sizes have filled too many pages.
    void Trim();

    // Counts since the start, for measurements.
    u64 Rasterised() const { return m_Rasterised; }
    int TimesEmptied() const { return m_TimesEmptied; }

private:
    const CachedGlyph& Make(const Font& font, u64 key, char32_t code, u64 sizeKey, u64 growKey, bool halfway);
    CachedGlyph Pack(Image image, Vec2 offset);

    std::unordered_map<u64, CachedGlyph> m_Glyphs;
    std::vector<TexturePtr> m_Pages;
    size_t m_PageBudget = 2;
    int m_FramesSinceEmptied = 0;
    int m_X = 0;
    int m_Y = 0;
    int m_RowHeight = 0;
    u64 m_Rasterised = 0;
    int m_TimesEmptied = 0;
};
