// The top of the UI tree. Below it the screen is 1280 x 720 units with the origin at the centre and y up. Adding the
// component to a root node scales that node, gives it a child "UiCamera" and starts the routing of the pointer.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

class UiRoot : public Component {
public:
    static constexpr f32 Width = 1280;
    static constexpr f32 Height = 720;

    static inline Ref<UiRoot> Instance;

    // Whether the phone's screen has a notch, and whether that is on the right; see `NotchGuard`.
    static inline bool LiuHaiMobile = false;
    static inline bool ScreenDirectionIsRight = false;

    Camera& GetCamera() const { return *m_Camera; }

    // Between screen pixels and the units of a node of the UI.
    Vec2 ScreenToLocal(const Node& node, Vec2 screen) const;
    Vec2 LocalToScreen(const Node& node, Vec2 local = Vec2(0)) const;

protected:
    void OnCreate() override;

private:
    Ref<Camera> m_Camera;
};

// Moves a node at the left or right edge of the screen inward while the notch is on its side.
class NotchGuard : public Component {
public:
    static constexpr bool CopiedWhole = true;

private:
    void OnUpdate(f32 delta) override;

    f32 m_Shift = 0;
};
