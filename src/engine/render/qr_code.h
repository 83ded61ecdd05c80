// A text as a QR code that a phone's camera reads: dark modules on white, with the quiet margin of four modules that
// readers need, drawn as large as whole pixels allow and centred in a square picture.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace QrCode {

// Empty, as is the texture, for an empty text or one too long for the largest code.
Image Draw(std::string_view text, int side = 256);
TexturePtr ToTexture(std::string_view text, int side = 256);

}  // namespace QrCode
