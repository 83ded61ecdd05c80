// Draws QR codes into texture widgets. It lives on a node of its own that outlasts the windows, made at the first use
// and destroyed by the promotion window as it closes.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/scene/component.h"

class Sprite;

class QRcodeDraw final : public Component {
public:
    static constexpr std::string_view NodeName = "QRcodeDraw";
    // The part of an encoded picture that a widget shows: the frame round it is cut away.
    static constexpr int EncodedSide = 256;
    static constexpr int ShownCorner = 20;
    static constexpr int ShownSide = 215;

    static QRcodeDraw& GetSing();
    static void OnDel();

    // Nothing happens for an empty text; a text too long for a code leaves the widget empty.
    void ShowCode(const Ref<Sprite>& widget, std::string_view text);
    // A white picture with the code inside the frame that ShowCode cuts away; empty when the text has no code.
    static Image Encode(std::string_view text, int width, int height);

    std::string QRCodes;  // Not used.
    static inline Ref<QRcodeDraw> Instence;
    static inline Ref<Node> go;
};
