// `Image` to and from PNG and JPEG.

#include <algorithm>
#include <limits>

#include <SDL_image.h>
#include <png.h>

#include "engine/render/image.h"
#include "engine/render/sdl_surface.h"

namespace {

struct FileHeader {
    const char* type;
    u32 width;
    u32 height;
};

u32 BigEndian(ByteView bytes) {
    u32 value = 0;
    for (const u8 byte : bytes)
        value = value << 8 | byte;
    return value;
}

// The library does not notice the end of a file that is cut short, and would read on in whatever its buffer holds.
bool HasAllChunks(ByteView png) {
    for (u64 at = 8; at + 12 <= png.size(); at += u64{12} + BigEndian(png.subspan(at, 4))) {
        if (AsText(png.subspan(at, 8)) == std::string_view("\0\0\0\0IEND", 8))
            return true;
    }
    return false;
}

std::optional<FileHeader> ReadPngHeader(ByteView file) {
    constexpr std::string_view start{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (!AsText(file).starts_with(start) || !HasAllChunks(file))
        return std::nullopt;
    return FileHeader{"PNG", BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4))};
}

// Walks the segments up to the one that starts the frame.
std::optional<FileHeader> ReadJpegHeader(ByteView file) {
    if (!AsText(file).starts_with("\xff\xd8"))
        return std::nullopt;
    for (size_t at = 2; at + 9 <= file.size() && file[at] == 0xff;) {
        const u8 marker = file[at + 1];
        if (marker >= 0xc0 && marker <= 0xc2)
            return FileHeader{"JPG", BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2))};
        // A decoder reads no length after these, so they could hide a second frame from this walk.
        if (marker <= 0x01 || (marker >= 0xd0 && marker <= 0xda))
            break;
        at += marker == 0xff ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return std::nullopt;
}

// In `format` when it is other than the image's own: SDL_PIXELFORMAT_RGB24 leaves the alpha out.
template <class Save>
Bytes Encode(const Image& image, Save save, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32) {
    if (image.IsEmpty())
        return {};
    Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<u8*>(image.Row(0)), image.Width(), image.Height(), 32,
                                                       image.Width() * 4, SDL_PIXELFORMAT_RGBA32)};
    if (surface && format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
    Bytes file;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &file;
    stream.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
    };
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        bytes.insert(bytes.end(), static_cast<const u8*>(data), static_cast<const u8*>(data) + size * count);
        return count;
    };
    return surface && save(surface.get(), &stream) == 0 ? file : Bytes{};
}

// Straight into the image's own pixels: a large atlas page is then in memory once while it goes to the device, not
// three times.
std::optional<Image> DecodePng(ByteView file, const FileHeader& header) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reader, file.data(), file.size()))
        return std::nullopt;
    reader.format = PNG_FORMAT_RGBA;
    if (reader.width != header.width || reader.height != header.height) {
        png_image_free(&reader);
        return std::nullopt;
    }
    Image image(int(reader.width), int(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.Row(0), 0, nullptr))
        return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> Image::Decode(ByteView file, int maxSide) {
    const auto png = ReadPngHeader(file);
    const auto header = png ? png : ReadJpegHeader(file);
    if (!header || std::max(header->width, header->height) > u32(maxSide) ||
        file.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    if (png)
        return DecodePng(file, *header);

    Surface surface{IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, header->type)};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(static_cast<const u8*>(surface->pixels) + size_t(y) * surface->pitch, surface->w * 4, image.Row(y));
    return image;
}

Bytes Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Image::EncodeRgbPng() const {
    return Encode(
        *this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); },
        SDL_PIXELFORMAT_RGB24);
}

Bytes Image::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

std::optional<Bytes> Image::EncodeJpegWithin(size_t maxBytes) const {
    for (const int quality : {90, 75, 60, 45, 30, 15}) {
        if (Bytes file = EncodeJpeg(quality); !file.empty() && file.size() <= maxBytes)
            return file;
    }
    return std::nullopt;
}
