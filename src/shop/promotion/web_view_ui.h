// The floating button of the promotion window. It follows the finger; let go, it slides to the nearest edge of the
// screen and turns to face inward.
#pragma once

#include <optional>

#include "base/vector_math.h"
#include "engine/scene/component.h"

class PositionTween;

class WebViewUI final : public Component {
public:
    static inline Ref<WebViewUI> Instance;

    // Where a button released at `at` comes to rest on a screen of `width` × `height` UI units, and how it turns;
    // nothing for a release on the border of the middle band, which leaves it where it is.
    struct Slide {
        Vec3 from, to, rotation;
    };
    static std::optional<Slide> SlideToEdge(Vec3 at, i32 width, i32 height);

    Ref<Node> SuspensionButton;

    void ShowSuspensionButton(bool show);
    void OnDrag(Node& node, Vec2 pixels);
    void OnDragEnd(Node& node);
    static void OnShowWebView();
    static void OnCloseWebView() {}
    static void SetViewWindow() {}

    void Bind(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // UI units per screen pixel.
    static f32 UnitsPerPixel();
};
