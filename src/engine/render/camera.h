// A point of view. It looks along its node's +z. It draws the nodes of its layers: far to near, or,
// when it is orthographic, in tree order. Screen points are pixels from the bottom left, viewport points run from
// 0 to 1, and the z of both is the distance in front of the camera.
#pragma once

#include <span>
#include <vector>

#include "base/callback.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

class ImageFilters;

struct Ray {
    Vec3 origin;
    Vec3 direction;  // Of length 1.
};

class Camera : public Component {
public:
    static constexpr bool CopiedWhole = true;

    // The shown camera that is marked as main, if any.
    static Ref<Camera> Main();
    // The cameras that are enabled on active nodes.
    static std::span<Camera* const> Shown();
    // The shown camera that draws a layer, the last to draw where several do, since what it draws lies on top; none
    // where no camera draws it.
    static Ref<Camera> ForLayer(Layer layer);

    bool Sees(Layer layer) const;
    Rect PixelRect() const;
    f32 Aspect() const;
    // As GL has it: view space looks along -z, and clip space runs from -1 to 1.
    Mat4 ProjectionMatrix() const;
    Mat4 CameraToWorld() const;
    Mat4 WorldToClip() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToViewport(Vec3 screen) const;
    Vec3 ViewportToScreen(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    // Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;

    bool IsMain = false;
    int Order = 0;  // Cameras draw in rising order, each over the last.
    std::vector<Layer> Layers{Layer::World, Layer::Fish, Layer::Background};

    bool Orthographic = false;
    f32 FieldOfView = 20;  // Vertical, in degrees.
    f32 HalfHeight = 1;    // Of an orthographic camera.
    f32 Near = 100;
    f32 Far = 5000;
    f32 FixedAspect = 0;  // 0: that of the pixel rectangle.
    Rect Viewport = UnitRect;

    Color Background = Color::Clear;  // Unless clear, the viewport is filled with it first.
    TexturePtr Target;                // A blank texture to draw into in place of the screen.
    // Roots whose drawables lie under all else that this camera sees below the windows, such as a sea under its fish.
    // When the camera is the first to draw on the screen, those shown are drawn and sent before the rest of the scene
    // is walked, and before the cameras with targets of their own draw, so that a software driver fills their pixels
    // meanwhile.
    std::vector<Ref<Node>> Backdrops;

    // Called in each frame once this camera has had its turn, with the means to copy and filter what is there.
    Callback<void(ImageFilters&)> ImageEffect;

protected:
    void OnShow() override;
    void OnHide() override;
};
