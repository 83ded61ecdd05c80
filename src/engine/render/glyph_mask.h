// The coverage of one glyph, a byte a pixel, cut down to its ink: the step between the font library and a `GlyphImage`.
#pragma once

#include "engine/render/font.h"

class GlyphMask {
public:
    GlyphMask() = default;
    // `penX` and `baseline` place the pen within the pixels, from their top left.
    GlyphMask(const u8* pixels, int width, int height, int pitch, int penX, int baseline);

    GlyphMask Grown(int radius) const;
    // Averages squares of `factor` pixels, after moving the ink `shift` pixels to the right.
    GlyphImage Reduced(int factor, int shift) const;

private:
    u8 At(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_Width && y < m_Height ? m_Coverage[size_t(y) * m_Width + x] : 0;
    }
    bool IsOnEdge(int x, int y) const;
    void StampDisc(int centerX, int centerY, int radius);

    // From the pen, y downwards.
    int m_Left = 0;
    int m_Top = 0;
    int m_Width = 0;
    int m_Height = 0;
    Bytes m_Coverage;
};
