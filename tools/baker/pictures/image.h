#pragma once

// Pixels on their way from vector art to a PNG file.

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;  // Not premultiplied.
    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height) {}
    // Draws an SVG document stretched to the given size. Throws with the renderer's complaint.
    static Image FromSvg(const std::string& svg, int width, int height);

    Pixel& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    // Copies `image` in, repeating its edge pixels `margin` times on every side.
    void Paste(const Image& image, int left, int top, int margin);
    // Lays `image` over this one, which must be opaque there.
    void Blend(const Image& image, int left, int top);

    std::string ToPng() const;

private:
    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

}  // namespace baker
