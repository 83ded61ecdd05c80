// Textures on their way to and from a `GlDevice`. There they have premultiplied colours and their bottom row first.

#include <algorithm>
#include <bit>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl_device.h"

namespace {

template <class Scale>
void ScaleByAlpha(Image& image, Scale scale) {
    u8* const end = image.Row(image.Height());
    for (u8* pixel = image.Row(0); pixel != end; pixel += 4) {
        const u32 alpha = pixel[3];
        for (int channel = 0; alpha != 255 && channel < 3; ++channel)
            pixel[channel] = alpha == 0 ? 0 : u8(scale(pixel[channel], alpha));
    }
}

void ToDeviceForm(Image& image, GLenum format) {
    ScaleByAlpha(image, [](u32 value, u32 alpha) { return (value * alpha + 127) / 255; });
    if (format != GL_RGBA) {
        u8* const end = image.Row(image.Height());
        for (u8* pixel = image.Row(0); pixel != end; pixel += 4)
            std::swap(pixel[0], pixel[2]);
    }
    image.FlipVertically();
}

void Send(int x, int y, Image image, GLenum format) {
    ToDeviceForm(image, format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.Width(), image.Height(), format, GL_UNSIGNED_BYTE, image.Row(0));
}

void SetWrapping(GLenum axis, bool& current, bool wanted) {
    if (std::exchange(current, wanted) != wanted)
        glTexParameteri(GL_TEXTURE_2D, axis, wanted ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Where a pixel of a level `to` wide stands on the level above it, `from` wide: the first of the two pixels that it is
// read between, and how far towards the second. Each pixel's centre is taken to the same place on the larger level,
// so that a level of an odd size is read a little apart from two by two, as a device's filter reads it.
std::pair<int, f32> Between(int at, int from, int to) {
    const f32 place = std::max((f32(at) + 0.5f) * f32(from) / f32(to) - 0.5f, 0.0f);
    const int first = std::min(int(place), from - 1);
    return {first, place - f32(first)};
}

// A row of the next smaller level from the two rows of this one that it is read between.
void ShrinkRows(const u8* lower, const u8* upper, f32 towardsUpper, int width, u8* out, int outWidth) {
    for (int x = 0; x < outWidth; ++x) {
        const auto [first, towardsSecond] = Between(x, width, outWidth);
        const size_t left = size_t(first) * 4, right = size_t(std::min(first + 1, width - 1)) * 4;
        for (size_t channel = 0; channel < 4; ++channel) {
            const f32 below =
                f32(lower[left + channel]) * (1 - towardsSecond) + f32(lower[right + channel]) * towardsSecond;
            const f32 above =
                f32(upper[left + channel]) * (1 - towardsSecond) + f32(upper[right + channel]) * towardsSecond;
            out[size_t(x) * 4 + channel] = u8(below * (1 - towardsUpper) + above * towardsUpper + 0.5f);
        }
    }
}

GLint Storage(GLenum format) {
    return format == GL_RGBA ? GL_RGBA8 : GLint(format);
}

}  // namespace

GlDevice::GlTexture& GlDevice::Bind(Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.m_OnDevice || static_cast<GlTexture&>(*texture.m_OnDevice).residents.expired())
        texture.m_OnDevice = Upload(texture);
    auto& onDevice = static_cast<GlTexture&>(*texture.m_OnDevice);
    onDevice.lastDrawn = m_Residents->frame;
    glBindTexture(GL_TEXTURE_2D, onDevice.name);
    SetWrapping(GL_TEXTURE_WRAP_S, onDevice.repeatsX, texture.RepeatsX);
    SetWrapping(GL_TEXTURE_WRAP_T, onDevice.repeatsY, texture.RepeatsY);
    for (Texture::Patch& patch : texture.m_Patches) {
        m_PixelsSent += u64(patch.image.Width()) * u64(patch.image.Height());
        Send(patch.x, patch.y, std::move(patch.image), m_PixelFormat);
    }
    texture.m_Patches.clear();
    return onDevice;
}

// The storage is not fixed, so that the mipmaps take room only once a batch shrinks the picture. The filter is set
// before the picture arrives, or room would be made for them at once.
std::unique_ptr<GlDevice::GlTexture> GlDevice::Upload(Texture& texture) {
    if (texture.m_Loader)
        MakeRoom(size_t(texture.Width()) * size_t(texture.Height()) * 4);
    auto onDevice = std::make_unique<GlTexture>();
    onDevice->residents = m_Residents;
    onDevice->owner = &texture;
    onDevice->lastDrawn = m_Residents->frame;
    glGenTextures(1, &onDevice->name);
    glBindTexture(GL_TEXTURE_2D, onDevice->name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    std::optional<Image> source = texture.Source();
    if (source && source->IsEmpty())
        source.reset();
    Image image = source ? std::move(*source) : Image(texture.Width(), texture.Height());
    const auto [top, bottom] = image.OpaqueRows();
    onDevice->opaque = top == 0 && bottom == image.Height();
    if (source)
        texture.m_OpaqueRows = Vec2(image.Height() - bottom, image.Height() - top) / f32(image.Height());
    onDevice->levels =
        source ? std::min<int>(GlTexture::MostLevels, std::bit_width(u32(std::max(image.Width(), image.Height())))) : 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, onDevice->levels - 1);
    onDevice->bytes = size_t(image.Width()) * size_t(image.Height()) * 4;
    m_PixelsSent += u64(image.Width()) * u64(image.Height());
    ToDeviceForm(image, m_PixelFormat);
    glTexImage2D(GL_TEXTURE_2D, 0, Storage(m_PixelFormat), image.Width(), image.Height(), 0, m_PixelFormat,
                 GL_UNSIGNED_BYTE, image.Row(0));
    if (source)
        m_Residents->reloadable.push_back(onDevice.get());
    return onDevice;
}

void GlDevice::SetMipmapped(GlTexture& texture, bool mipmapped) {
    mipmapped &= texture.levels > 1;
    if (mipmapped && !std::exchange(texture.mipmapsMade, true)) {
        MakeRoom(texture.bytes / 3);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        MakeMipmaps(texture);
        texture.bytes = texture.bytes * 4 / 3;
    }
    if (std::exchange(texture.mipmapped, mipmapped) != mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlDevice::BindSheet(Texture& texture, u32 program) {
    GlTexture& onDevice = Bind(texture, 0);
    if (!onDevice.sheet.name)
        MakeSheet(onDevice);
    glBindTexture(GL_TEXTURE_2D, onDevice.sheet.name);
    glUniform4fv(glGetUniformLocation(program, "u_places"), GlTexture::MostLevels, &onDevice.sheet.places[0].x);
    glUniform1i(glGetUniformLocation(program, "u_lastLevel"), onDevice.levels - 1);
}

// The second level on the left, the others stacked at its right. Each level is copied from the mipmaps to the byte,
// and its edge pixels once more round it, so that filtering at its edge reads what it reads at the edge of the level.
void GlDevice::MakeSheet(GlTexture& texture) {
    SetMipmapped(texture, true);
    const glm::ivec2 full(texture.owner->Width(), texture.owner->Height());
    const auto size = [&](int level) { return glm::max(full >> level, glm::ivec2(1)); };
    std::array<glm::ivec2, GlTexture::MostLevels> corners{};
    corners[1] = {1, 1};
    glm::ivec2 sheet = size(1) + 2;
    for (int level = 2, y = 1; level < texture.levels; y += size(level++).y + 2) {
        corners[size_t(level)] = {size(1).x + 3, y};
        sheet = glm::max(sheet, corners[size_t(level)] + size(level) + 1);
    }
    for (int level = 1; level < texture.levels; ++level)
        texture.sheet.places[size_t(level)] =
            Vec4(Vec2(size(level)) / Vec2(sheet), Vec2(corners[size_t(level)]) / Vec2(sheet));

    const size_t bytes = size_t(sheet.x) * size_t(sheet.y) * 4;
    MakeRoom(bytes);
    texture.bytes += bytes;
    glGenTextures(1, &texture.sheet.name);
    glBindTexture(GL_TEXTURE_2D, texture.sheet.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // It arrives clear rather than being cleared on the device, and the levels are copied into it, not drawn (see
    // MakeMipmaps).
    glTexImage2D(GL_TEXTURE_2D, 0, Storage(m_PixelFormat), sheet.x, sheet.y, 0, m_PixelFormat, GL_UNSIGNED_BYTE,
                 nullptr);
    const std::span<u8> clear = ScratchRows(sheet.x);
    std::ranges::fill(clear, u8(0));
    for (int y = 0; y < sheet.y; ++y)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, sheet.x, 1, m_PixelFormat, GL_UNSIGNED_BYTE, clear.data());
    SetScissor({});  // A blit is scissored too.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_DrawFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.sheet.name, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ReadFramebuffer);
    for (int level = 1; level < texture.levels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, level);
        const glm::ivec2 to = corners[size_t(level)], extent = size(level), last = extent - 1;
        const auto copy = [&](glm::ivec2 from, glm::ivec2 part, glm::ivec2 at) {
            glBlitFramebuffer(from.x, from.y, from.x + part.x, from.y + part.y, at.x, at.y, at.x + part.x,
                              at.y + part.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        };
        copy({0, 0}, extent, to);
        // The border: the edges, then the corners.
        copy({0, 0}, {1, extent.y}, to - glm::ivec2(1, 0));
        copy({last.x, 0}, {1, extent.y}, to + glm::ivec2(extent.x, 0));
        copy({0, 0}, {extent.x, 1}, to - glm::ivec2(0, 1));
        copy({0, last.y}, {extent.x, 1}, to + glm::ivec2(0, extent.y));
        for (const glm::ivec2& corner : {glm::ivec2(0, 0), glm::ivec2(last.x, 0), glm::ivec2(0, last.y), last})
            copy(corner, {1, 1}, to + corner + glm::ivec2(corner.x ? 1 : -1, corner.y ? 1 : -1));
    }
    SetTarget(m_Target);
    glBindTexture(GL_TEXTURE_2D, texture.sheet.name);
}

// The mipmaps are worked out here and sent as pictures rather than drawn on the device: a software driver keeps a
// picture that it has once drawn into as one that it may still be drawing into, and waits for all its work whenever
// that picture is read again, once in every frame. Each level is read from the one above it, two rows at a time.
void GlDevice::MakeMipmaps(GlTexture& texture) {
    const glm::ivec2 full(texture.owner->Width(), texture.owner->Height());
    // Every level is there before any is read, or the picture is not yet whole and a level below the first cannot be
    // read back.
    for (int level = 1; level < texture.levels; ++level) {
        const glm::ivec2 extent = glm::max(full >> level, glm::ivec2(1));
        glTexImage2D(GL_TEXTURE_2D, level, Storage(m_PixelFormat), extent.x, extent.y, 0, m_PixelFormat,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    glm::ivec2 size = full;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ReadFramebuffer);
    for (int level = 1; level < texture.levels; ++level) {
        const glm::ivec2 next = glm::max(size / 2, glm::ivec2(1));
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, level - 1);
        const std::span<u8> rows = ScratchRows(size.x * 2);
        const std::span<u8> out = rows.subspan(size_t(size.x) * 8);
        for (int y = 0; y < next.y; ++y) {
            const auto [first, towardsUpper] = Between(y, size.y, next.y);
            const int count = std::min(2, size.y - first);
            glReadPixels(0, first, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            ShrinkRows(rows.data(), rows.data() + (count > 1 ? size_t(size.x) * 4 : 0), towardsUpper, size.x,
                       out.data(), next.x);
            // What is read back comes red first, whatever the device keeps.
            if (m_PixelFormat != GL_RGBA) {
                for (size_t pixel = 0; pixel < size_t(next.x) * 4; pixel += 4)
                    std::swap(out[pixel], out[pixel + 2]);
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, next.x, 1, m_PixelFormat, GL_UNSIGNED_BYTE, out.data());
        }
        size = next;
    }
}

// Room for `pixels` pixels and half as many again, kept from one picture to the next: it is asked for once, for the
// widest picture there can be.
std::span<u8> GlDevice::ScratchRows(int pixels) {
    const size_t most = size_t(Image::DefaultMaxSide) * 3 * 4;
    if (m_ScratchRows.size() < most)
        m_ScratchRows.resize(most);
    return std::span(m_ScratchRows).first(std::min(most, size_t(pixels) * 6));
}

Image GlDevice::Read(Texture& texture) {
    Attach(GL_READ_FRAMEBUFFER, m_ReadFramebuffer, &texture);
    return ReadAttached(texture.Width(), texture.Height());
}

Image GlDevice::ReadWindow(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return ReadAttached(width, height);
}

Image GlDevice::ReadAttached(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    image.FlipVertically();
    ScaleByAlpha(image, [](u32 value, u32 alpha) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
    return image;
}

void GlDevice::CollectGarbage() {
    ++m_Residents->frame;
    DeleteDeadTextures();
}

void GlDevice::DeleteDeadTextures() {
    std::vector<u32>& dead = m_Residents->dead;
    glDeleteTextures(GLsizei(dead.size()), dead.data());
    dead.clear();
}

// The least lately drawn first, until the new bytes fit, and at once, before the new picture is decoded. Those given up
// have not been drawn in this frame, so deleting them mid-frame leaves every batch as it was.
void GlDevice::MakeRoom(size_t bytes) {
    const u64 frame = m_Residents->frame;
    std::vector<GlTexture*>& reloadable = m_Residents->reloadable;
    bool released = false;
    for (size_t wanted = PictureBytes() + bytes; wanted > PictureBudget;) {
        const auto oldest = std::ranges::min_element(reloadable, {}, &GlTexture::lastDrawn);
        if (oldest == reloadable.end() || frame - (*oldest)->lastDrawn <= IdleFrames)
            break;
        wanted -= (*oldest)->bytes;
        (*oldest)->owner->m_OnDevice.reset();  // Takes it off the list.
        released = true;
    }
    if (released)
        DeleteDeadTextures();
}

size_t GlDevice::PictureBytes() const {
    size_t bytes = 0;
    for (const GlTexture* texture : m_Residents->reloadable)
        bytes += texture->bytes;
    return bytes;
}
