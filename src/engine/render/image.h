// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first, as picture files have them.
#pragma once

#include <optional>
#include <utility>

#include "base/types.h"
#include "engine/render/color.h"

class Image {
public:
    // Files from outside are refused beyond this many pixels a side, before anything is allocated for them.
    static constexpr int DefaultMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear);

    // Reads a PNG or JPEG file. Empty when it is neither, is damaged or is too large.
    static std::optional<Image> Decode(ByteView file, int maxSide = DefaultMaxSide);

    // These are empty for an empty image.
    Bytes EncodePng() const;
    // Three bytes a pixel, with the alpha left out.
    Bytes EncodeRgbPng() const;
    Bytes EncodeJpeg(int quality = 85) const;
    // The best JPEG of at most `maxBytes`, at this size; empty when even the poorest is larger.
    std::optional<Bytes> EncodeJpegWithin(size_t maxBytes) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    bool IsOpaque() const;
    // The longest run of rows in which every pixel is opaque: its first row and the one after its last, from the top.
    // Equal when there is none.
    std::pair<int, int> OpaqueRows() const;

    // y counts from the top. Outside the image pixels read as clear and writes are dropped.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    u8* Row(int y) { return m_Pixels.data() + size_t(y) * m_Width * 4; }
    const u8* Row(int y) const { return m_Pixels.data() + size_t(y) * m_Width * 4; }

    // The part of the rectangle that lies inside the image.
    Image Cropped(int left, int top, int width, int height) const;
    // Each new pixel is the average of those it covers.
    Image Resized(int width, int height) const;
    void FlipVertically();

private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }

    int m_Width = 0;
    int m_Height = 0;
    Bytes m_Pixels;
};
