// The game's typeface in one weight: Lato, and WenQuanYi Micro Hei for what Lato lacks. Measures are in the same units
// as `size`, are exactly proportional to it and depend on neither the window nor a display, so text lays out the same
// everywhere. Drawing is `DrawList::AddText`.
#pragma once

#include <memory>
#include <string_view>

#include "base/vector_math.h"
#include "engine/render/image.h"

enum class FontWeight : u8 { Regular, Bold, Black };

// A glyph as white pixels, with the place of its bottom left corner from the pen on the baseline.
struct GlyphImage {
    Image image;
    Vec2 offset{0};
};

class Font {
public:
    static Font& Get(FontWeight weight);

    // A number that shows some of these soon shows the others, so what is worked out for one is for all of them.
    static constexpr std::u32string_view NumberGlyphs = U"0123456789,";
    static bool IsNumberGlyph(char32_t code) { return NumberGlyphs.find(code) != std::u32string_view::npos; }

    explicit Font(FontWeight weight);
    ~Font();

    FontWeight Weight() const { return m_Weight; }
    bool HasGlyph(char32_t code) const;

    f32 Advance(char32_t code, f32 size) const;
    // What to add to the advance of `left` when `right` follows.
    f32 Kerning(char32_t left, char32_t right, f32 size) const;

    // Above and below the baseline, both positive; together they make a line. Capitals stand in the middle of it.
    static constexpr f32 Ascent(f32 size) { return size * 0.96f; }
    static constexpr f32 Descent(f32 size) { return size * 0.24f; }
    static constexpr f32 LineHeight(f32 size) { return Ascent(size) + Descent(size); }

    // All in pixels: `grow` thickens the glyph on every side, `shift` moves it right by a fraction of a pixel.
    GlyphImage Rasterize(char32_t code, f32 size, f32 grow, f32 shift) const;

private:
    struct Faces;

    FontWeight m_Weight;
    std::unique_ptr<Faces> m_Faces;
};
