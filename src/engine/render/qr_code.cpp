#include "engine/render/qr_code.h"

#include <memory>

#include <qrencode.h>

namespace {

// The empty margin round the code that the standard asks for, in modules.
constexpr int QuietModules = 4;

struct CodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

Image QrCode::Draw(std::string_view text, int side) {
    if (text.empty() || side <= 0)
        return {};
    // Eight-bit mode keeps UTF-8 as it is; the middle level of correction survives a smudged screen.
    const std::unique_ptr<QRcode, CodeDeleter> code{QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M)};
    if (!code)
        return {};
    const int modules = code->width;
    const int pixelsPerModule = side / (modules + 2 * QuietModules);
    if (pixelsPerModule == 0)
        return {};
    const int start = (side - modules * pixelsPerModule) / 2;
    Image image(side, side, Color::White);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if ((code->data[y * modules + x] & 1) == 0)
                continue;
            for (int i = 0; i < pixelsPerModule * pixelsPerModule; ++i)
                image.SetPixel(start + x * pixelsPerModule + i % pixelsPerModule,
                               start + y * pixelsPerModule + i / pixelsPerModule, Color::Black);
        }
    }
    return image;
}

TexturePtr QrCode::ToTexture(std::string_view text, int side) {
    Image image = Draw(text, side);
    return image.IsEmpty() ? nullptr : Texture::FromImage(std::move(image));
}
