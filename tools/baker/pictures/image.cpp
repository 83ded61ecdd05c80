/*
 * Renders SVG through librsvg and cairo into straight-alpha pixels, combines images and encodes
 * them as PNG. Cairo stores colours already multiplied by alpha, while the PNG format used here
 * expects them unmultiplied, so FromSvg converts every pixel before the others see it. Failures of
 * either library surface as exceptions.
 */
#include "tools/baker/pictures/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

namespace baker {
namespace {

// Takes ownership of the error; the exception copies the message before the error is freed. A null
// error gets the general text.
[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error ? error->message : "the picture cannot be drawn");
}

Pixel FromPremultipliedArgb(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        const unsigned value = (argb >> shift) & 0xff;
        // Undoes the multiplication, rounding to nearest: a value of 64 at alpha 128 becomes
        // (16320 + 64) / 128 = 128. Alpha 0 has returned above, which avoids a division by zero.
        return static_cast<std::uint8_t>(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image Image::FromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document)
        Throw(error);

    // Zeroed, so the canvas starts transparent. Cairo draws straight into this memory, so it is
    // declared before the surface and outlives it.
    std::vector<std::uint32_t> argb(static_cast<size_t>(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        Throw(error);
    // Cairo may hold back drawing until a flush, so this must come before the buffer is read.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(argb, image.m_Pixels.begin(), FromPremultipliedArgb);
    return image;
}

// Repeats the border pixels outwards by `margin`: with left 10 and margin 2, columns 8 and 9 get
// copies of the image's first column. The copy replaces what was there, alpha included.
void Image::Paste(const Image& image, int left, int top, int margin) {
    for (int y = -margin; y < image.m_Height + margin; ++y) {
        const int row = std::clamp(y, 0, image.m_Height - 1);
        for (int x = -margin; x < image.m_Width + margin; ++x)
            At(left + x, top + y) = image.At(std::clamp(x, 0, image.m_Width - 1), row);
    }
}

void Image::Blend(const Image& image, int left, int top) {
    for (int y = 0; y < image.m_Height; ++y) {
        for (int x = 0; x < image.m_Width; ++x) {
            const Pixel over = image.At(x, y);
            const auto mix = [&](int from, int to) {
                // Signed arithmetic lets a channel go down as well as up: from 100 to 200 at alpha
                // 51 gives 100 + 5100 / 255 = 120.
                return static_cast<std::uint8_t>(from + (to - from) * over.alpha / 255);
            };
            Pixel& under = At(left + x, top + y);
            // The result is opaque and the old alpha is ignored, which suits an opaque background.
            under = {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue), 255};
        }
    }
}

std::string Image::ToPng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = m_Width;
    png.height = m_Height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, which the write below replaces with the true length; the resize then cuts
    // off the unused tail.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    // The zeros ask for no conversion to 8 bits and for rows packed without padding.
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, m_Pixels.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    file.resize(size);
    return file;
}

}  // namespace baker
