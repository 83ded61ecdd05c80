#include "engine/render/font.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/render/glyph_mask.h"
#include "engine/render/sdl_surface.h"

namespace {

constexpr const char* FontFolder = "/usr/share/fonts/truetype";
constexpr const char* LatinFiles[] = {"lato/Lato-Medium.ttf", "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf"};
constexpr const char* FallbackFile = "wqy/wqy-microhei.ttc";
// The fallback has one weight; it is thickened by this share of its size to stand beside the others.
constexpr f32 FallbackBoldness[] = {0, 0.012f, 0.02f};
// The library measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int MeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const char* file) {
    const std::string path = fmt::format("{}/{}", FontFolder, file);
    const bool ready = TTF_WasInit() || TTF_Init() == 0;
    FontHandle font{ready ? TTF_OpenFont(path.c_str(), MeasuringSize) : nullptr, TTF_CloseFont};
    if (!font)
        throw std::runtime_error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// One font file, opened twice so that changing the drawing size never disturbs the measures.
struct Face {
    explicit Face(const char* file) : measuring(Open(file)), drawing(Open(file)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring.get(), code); }

    FontHandle measuring;
    FontHandle drawing;
};

Face& Fallback() {
    static Face face(FallbackFile);
    return face;
}

GlyphMask Trace(Face& face, char32_t code, int size) {
    TTF_Font* font = face.drawing.get();
    int left = 0, top = 0;
    if (TTF_SetFontSize(font, size) != 0 || TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr) != 0)
        return {};
    const Surface surface{TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255})};
    if (!surface)
        return {};
    // The surface is a line of text, widened where the glyph reaches left of the pen or above the line.
    return GlyphMask(static_cast<const u8*>(surface->pixels), surface->w, surface->h, surface->pitch,
                     std::max(0, -left), std::max(TTF_FontAscent(font), top));
}

}  // namespace

struct Font::Faces {
    Face& For(char32_t code) { return latin.Has(code) || !Fallback().Has(code) ? latin : Fallback(); }

    Face latin;
    std::unordered_map<char32_t, f32> advances;
    std::unordered_map<u64, f32> kernings;
};

Font& Font::Get(FontWeight weight) {
    static std::optional<Font> fonts[std::size(LatinFiles)];
    auto& font = fonts[size_t(weight)];
    return font ? *font : font.emplace(weight);
}

Font::Font(FontWeight weight) : m_Weight(weight), m_Faces(new Faces{Face(LatinFiles[size_t(weight)])}) {}

Font::~Font() = default;

bool Font::HasGlyph(char32_t code) const {
    return m_Faces->For(code).Has(code);
}

f32 Font::Advance(char32_t code, f32 size) const {
    const auto advance = [&](char32_t glyph) -> f32& {
        const auto [entry, isNew] = m_Faces->advances.try_emplace(glyph);
        if (isNew && glyph >= ' ') {
            int pixels = 0;
            TTF_GlyphMetrics32(m_Faces->For(glyph).measuring.get(), glyph, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = f32(pixels) / MeasuringSize;
        }
        return entry->second;
    };
    if (IsNumberGlyph(code) && !m_Faces->advances.contains(code)) {
        for (const char32_t glyph : NumberGlyphs)
            advance(glyph);
    }
    return advance(code) * size;
}

f32 Font::Kerning(char32_t left, char32_t right, f32 size) const {
    // Only Latin pairs kern, which also bounds the table however much is chatted.
    constexpr char32_t lastLatin = 0xff;
    if (left > lastLatin || right > lastLatin)
        return 0;
    const auto kerning = [&](char32_t first, char32_t second) -> f32& {
        const auto [entry, isNew] = m_Faces->kernings.try_emplace(u64(first) << 32 | second);
        if (isNew)
            entry->second =
                f32(TTF_GetFontKerningSizeGlyphs32(m_Faces->latin.measuring.get(), first, second)) / MeasuringSize;
        return entry->second;
    };
    if (IsNumberGlyph(left) && IsNumberGlyph(right) && !m_Faces->kernings.contains(u64(left) << 32 | right)) {
        for (const char32_t first : NumberGlyphs) {
            for (const char32_t second : NumberGlyphs)
                kerning(first, second);
        }
    }
    return kerning(left, right) * size;
}

// Tracing at a multiple of the size and averaging down gives fractional sizes, shifts and outlines.
GlyphImage Font::Rasterize(char32_t code, f32 size, f32 grow, f32 shift) const {
    if (code <= ' ')
        return {};
    const int samples = size <= 48 ? 4 : 2;
    Face& face = m_Faces->For(code);
    if (&face != &m_Faces->latin)
        grow += size * FallbackBoldness[size_t(m_Weight)];

    const GlyphMask mask = Trace(face, code, std::max(1, int(std::lround(size * samples))));
    return mask.Grown(int(std::lround(grow * samples))).Reduced(samples, int(std::lround(shift * samples)));
}
