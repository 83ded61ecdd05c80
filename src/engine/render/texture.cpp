/*
 * Builds textures around a loader that yields their pixels on request; a null loader marks a blank
 * one.
 */
#include "engine/render/texture.h"

#include <algorithm>

// Sizes below 1 are raised to 1.
Texture::Texture(int width, int height, Loader loader)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Loader(std::move(loader)) {}

TexturePtr Texture::FromImage(Image image) {
    const int width = image.Width();
    const int height = image.Height();
    // Returns a copy of the captured image, so the source can be read repeatedly.
    return FromLoader(width, height, [image = std::move(image)] { return image; });
}

TexturePtr Texture::FromLoader(int width, int height, Loader loader) {
    return std::make_shared<Texture>(width, height, std::move(loader));
}

TexturePtr Texture::Blank(int width, int height) {
    return FromLoader(width, height, nullptr);
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromImage(Image(1, 1, Color::White));
    return white;
}
