// Textures on their way to and from a `GlDevice`. There they have premultiplied colours and their bottom row first.

#include <bit>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gl_device.h"

namespace {

// Further down, the sprites of an atlas would run into each other.
constexpr int MaxMipLevels = 4;

template <class Scale>
void ScaleByAlpha(Image& image, Scale scale) {
    u8* const end = image.Row(image.Height());
    for (u8* pixel = image.Row(0); pixel != end; pixel += 4) {
        const u32 alpha = pixel[3];
        for (int channel = 0; alpha != 255 && channel < 3; ++channel)
            pixel[channel] = alpha == 0 ? 0 : u8(scale(pixel[channel], alpha));
    }
}

void Send(int x, int y, Image image) {
    ScaleByAlpha(image, [](u32 value, u32 alpha) { return (value * alpha + 127) / 255; });
    image.FlipVertically();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
}

void SetWrapping(GLenum axis, bool& current, bool wanted) {
    if (std::exchange(current, wanted) != wanted)
        glTexParameteri(GL_TEXTURE_2D, axis, wanted ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

GlDevice::GlTexture& GlDevice::Bind(Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.m_OnDevice || static_cast<GlTexture&>(*texture.m_OnDevice).deadTextures.expired())
        texture.m_OnDevice = Upload(texture);
    auto& onDevice = static_cast<GlTexture&>(*texture.m_OnDevice);
    glBindTexture(GL_TEXTURE_2D, onDevice.name);
    SetWrapping(GL_TEXTURE_WRAP_S, onDevice.repeatsX, texture.RepeatsX);
    SetWrapping(GL_TEXTURE_WRAP_T, onDevice.repeatsY, texture.RepeatsY);
    for (Texture::Patch& patch : texture.m_Patches)
        Send(patch.x, patch.y, std::move(patch.image));
    texture.m_Patches.clear();
    return onDevice;
}

std::unique_ptr<GlDevice::GlTexture> GlDevice::Upload(Texture& texture) {
    auto onDevice = std::make_unique<GlTexture>();
    onDevice->deadTextures = m_DeadTextures;
    glGenTextures(1, &onDevice->name);
    glBindTexture(GL_TEXTURE_2D, onDevice->name);

    std::optional<Image> source = texture.Source();
    if (source && source->IsEmpty())
        source.reset();
    Image image = source ? std::move(*source) : Image(texture.Width(), texture.Height());
    onDevice->opaque = image.IsOpaque();
    const int levels =
        source ? std::min<int>(MaxMipLevels, std::bit_width(u32(std::max(image.Width(), image.Height())))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.Width(), image.Height());
    Send(0, 0, std::move(image));
    if (levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    onDevice->levels = levels;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return onDevice;
}

void GlDevice::SetMipmapped(GlTexture& texture, bool mipmapped) {
    mipmapped &= texture.levels > 1;
    if (std::exchange(texture.mipmapped, mipmapped) != mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

Image GlDevice::Read(Texture& texture) {
    Attach(GL_READ_FRAMEBUFFER, m_ReadFramebuffer, &texture);
    Image image(texture.Width(), texture.Height());
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Row(0));
    image.FlipVertically();
    ScaleByAlpha(image, [](u32 value, u32 alpha) { return std::min(255u, (value * 255 + alpha / 2) / alpha); });
    return image;
}

void GlDevice::CollectGarbage() {
    glDeleteTextures(GLsizei(m_DeadTextures->size()), m_DeadTextures->data());
    m_DeadTextures->clear();
}
