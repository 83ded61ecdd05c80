/*
 * Builds, measures and reshapes pictures held as one flat array of RGBA bytes, row after row.
 * Single pixels pass through `Pixel` and `SetPixel`, which check bounds and convert between bytes
 * and float colours, while whole rows are moved as raw bytes through `Row`, which checks nothing.
 * Cropping and resizing return new images and lean on the constructor to turn a useless size into
 * an empty one.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "base/vector_math.h"

namespace {

// The channel is above 0 there, so adding a half rounds it.
u8 ToByte(f32 channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0 ? u8(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// Colours are weighted by their alpha, or the black of transparent pixels would darken the edges.
Color Average(const Image& image, int left, int top, int right, int bottom) {
    Vec4 sum{0};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = image.Pixel(x, y);
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * pixel.a;
        }
    }
    // With no alpha at all there is no colour to recover, and the division below would be by zero.
    if (sum.a <= 0)
        return Color::Clear;
    // Colour is divided by the summed alpha but alpha by the area: an opaque red pixel beside a
    // clear one gives full red at alpha 0.5.
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / f32((right - left) * (bottom - top))};
}

}  // namespace

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0)
        return;
    m_Width = width;
    m_Height = height;
    m_Pixels.resize(size_t(width) * height * 4);
    if (fill == Color::Clear)
        return;
    for (int x = 0; x < width; ++x)
        SetPixel(x, 0, fill);
    for (int y = 1; y < height; ++y)
        std::copy_n(Row(0), width * 4, Row(y));
}

bool Image::IsOpaque() const {
    for (size_t i = 3; i < m_Pixels.size(); i += 4) {
        if (m_Pixels[i] != 255)
            return false;
    }
    return true;
}

std::pair<int, int> Image::OpaqueRows() const {
    std::pair<int, int> longest{0, 0};
    for (int y = 0, first = 0; y < m_Height; ++y) {
        const u8* row = Row(y);
        bool opaque = true;
        for (int x = 0; x < m_Width && opaque; ++x)
            opaque = row[x * 4 + 3] == 255;
        // Only a strictly longer run replaces the longest, so the upper of two equal runs wins.
        if (!opaque)
            first = y + 1;
        else if (y + 1 - first > longest.second - longest.first)
            longest = {first, y + 1};
    }
    return longest;
}

Color Image::Pixel(int x, int y) const {
    if (!Holds(x, y))
        return Color::Clear;
    const u8* pixel = Row(y) + x * 4;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    if (Holds(x, y))
        std::ranges::copy(std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                          Row(y) + x * 4);
}

Image Image::Cropped(int left, int top, int width, int height) const {
    // Summed in 64 bits, so a huge width cannot overflow. A rectangle wholly outside gives a side
    // of zero or less, hence an empty part and no copying.
    const int right = int(std::clamp<i64>(i64(left) + width, 0, m_Width));
    const int bottom = int(std::clamp<i64>(i64(top) + height, 0, m_Height));
    left = std::max(left, 0);
    top = std::max(top, 0);
    Image part(right - left, bottom - top);
    for (int y = 0; y < part.m_Height; ++y)
        std::copy_n(Row(top + y) + left * 4, part.m_Width * 4, part.Row(y));
    return part;
}

Image Image::Resized(int width, int height) const {
    Image result(width, height);
    for (int y = 0; y < result.m_Height; ++y) {
        // Shrinking 5 rows to 2 averages rows 0 to 1 and 2 to 4. When enlarging, the two bounds
        // can coincide, and `top + 1` keeps one row to read.
        const int top = y * m_Height / height;
        const int bottom = std::max(top + 1, (y + 1) * m_Height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * m_Width / width;
            result.SetPixel(x, y, Average(*this, left, top, std::max(left + 1, (x + 1) * m_Width / width), bottom));
        }
    }
    return result;
}

void Image::FlipVertically() {
    for (int y = 0; y < m_Height / 2; ++y)
        std::swap_ranges(Row(y), Row(y) + m_Width * 4, Row(m_Height - 1 - y));
}
