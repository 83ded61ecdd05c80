/*
 * Turns a text into a QR picture and puts its visible part on a sprite. ShowCode has Encode draw
 * the code into a framed square, then crops the frame away before making the texture. GetSing
 * makes the persistent node on demand and OnDel destroys it, both through the static references.
 */
#include "rewards/promotion/qr_code_draw.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/picture.h"
#include "engine/render/qr_code.h"
#include "engine/render/texture.h"
#include "engine/scene/bindings.h"
#include "engine/scene/node.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(QRcodeDraw);

QRcodeDraw& QRcodeDraw::GetSing() {
    if (!Instence) {
        go = Node::Create(std::string(NodeName));
        go->SetPersistent();
        Instence = &go->Add<QRcodeDraw>();
    }
    return *Instence;
}

void QRcodeDraw::OnDel() {
    if (go)
        go->Destroy();
}

Image QRcodeDraw::Encode(std::string_view text, int width, int height) {
    // The code is drawn inside the part that is shown, so that cutting the frame away never cuts a module.
    const int inner = std::min(width, height) - 2 * ShownCorner - 1;
    // For a 256 by 256 picture inner is 256 - 40 - 1 = 215, just ShownSide, so the code covers at
    // most pixels 20 to 234, which is what ShowCode crops out.
    const Image code = QrCode::Draw(text, std::min(inner, ShownSide));
    if (code.IsEmpty())
        return {};
    Image picture(width, height, Color::White);
    for (int y = 0; y < code.Height(); ++y)
        for (int x = 0; x < code.Width(); ++x)
            picture.SetPixel(ShownCorner + x, ShownCorner + y, code.Pixel(x, y));
    return picture;
}

void QRcodeDraw::ShowCode(const Ref<Sprite>& widget, std::string_view text) {
    if (text.empty())
        return;
    const Image picture = Encode(text, EncodedSide, EncodedSide);
    if (picture.IsEmpty()) {
        LogError("promotion: a link of {} bytes is too long for a QR code", text.size());
        return;
    }
    widget->SetPicture(Picture(Texture::FromImage(picture.Cropped(ShownCorner, ShownCorner, ShownSide, ShownSide))));
    widget->SetSize(Vec2(ShownSide, ShownSide));
}
