/*
 * Crops a glyph's coverage to its ink, can thicken it, and averages it down to a white image whose
 * alpha is the coverage. Positions count from the pen throughout, so cropping and growing move the
 * corner but not the glyph. A glyph without ink stays an empty mask and gives an empty result.
 */
#include "engine/render/glyph_mask.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 by 4 gives -1,
// not 0. Ink left of or above the pen needs this.
int FloorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0);
}

}  // namespace

GlyphMask::GlyphMask(const u8* pixels, int width, int height, int pitch, int penX, int baseline) {
    // The bounds start inside out, so a blank bitmap leaves them so and is caught below.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * pitch + x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right)
        return;
    m_Left = left - penX;
    m_Top = top - baseline;
    m_Width = right - left;
    m_Height = bottom - top;
    for (int y = top; y < bottom; ++y)
        m_Coverage.insert(m_Coverage.end(), pixels + y * pitch + left, pixels + y * pitch + right);
}

bool GlyphMask::IsOnEdge(int x, int y) const {
    constexpr u8 half = 128;
    return At(x, y) >= half && std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) < half;
}

// Writes without a bounds check: the centre must lie at least `radius` from every side, as the
// border added by Grown ensures. Radius 2 gives rows 3, 5, 5, 5 and 3 wide.
void GlyphMask::StampDisc(int centerX, int centerY, int radius) {
    for (int dy = -radius; dy <= radius; ++dy) {
        const int reach = int(std::sqrt(f32(radius * radius + radius - dy * dy)));
        std::fill_n(&m_Coverage[size_t(centerY + dy) * m_Width + centerX - reach], 2 * reach + 1, 255);
    }
}

GlyphMask GlyphMask::Grown(int radius) const {
    if (radius <= 0 || m_Coverage.empty())
        return *this;
    GlyphMask grown;
    grown.m_Left = m_Left - radius;
    grown.m_Top = m_Top - radius;
    grown.m_Width = m_Width + 2 * radius;
    grown.m_Height = m_Height + 2 * radius;
    grown.m_Coverage.resize(size_t(grown.m_Width) * grown.m_Height);
    for (int y = 0; y < m_Height; ++y)
        std::copy_n(&m_Coverage[size_t(y) * m_Width], m_Width,
                    &grown.m_Coverage[size_t(y + radius) * grown.m_Width + radius]);
    // Discs round the edge pixels are enough, as the copy above already holds the inside.
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (IsOnEdge(x, y))
                grown.StampDisc(x + radius, y + radius, radius);
        }
    }
    return grown;
}

GlyphImage GlyphMask::Reduced(int factor, int shift) const {
    if (m_Coverage.empty())
        return {};
    const int left = FloorDivide(m_Left + shift, factor);
    const int top = FloorDivide(m_Top, factor);
    // The last ink pixel is divided, then one added, for an end that is exclusive. With factor 4,
    // ink from -3 to 1 gives left -1 and right 1.
    const int right = FloorDivide(m_Left + shift + m_Width - 1, factor) + 1;
    const int bottom = FloorDivide(m_Top + m_Height - 1, factor) + 1;

    Image image(right - left, bottom - top, Color::White);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int sum = 0;
            for (int i = 0; i < factor * factor; ++i)
                sum += At(x * factor + i % factor - m_Left - shift, y * factor + i / factor - m_Top);
            image.Row(y - top)[(x - left) * 4 + 3] = u8(sum / (factor * factor));
        }
    }
    return {std::move(image), Vec2(left, -bottom)};
}
