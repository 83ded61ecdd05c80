// Films one fish in front of the sea into a texture, far from the table, and lets the player turn it by dragging.
#pragma once

#include <memory>

#include "base/hook.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

class Camera;
class Prefab;

class RenderTarget {
public:
    static constexpr int WIDTH = 512;
    static constexpr int HEIGHT = 512;

    struct FishModel {
        std::shared_ptr<Prefab> Template;  // Empty for an unknown type.
        f32 Length = 0;
    };
    static inline Hook<FishModel(u8 fishType)> FindFish;

    // Takes a copy of the table's background picture, "NewBg".
    explicit RenderTarget(const Node& background);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget() { Shutdown(); }

    const TexturePtr& SingleRenderTex() const { return m_SingleRenderTex; }

    // Replaces the fish that is shown, and starts it unturned.
    void RenderSingleFish(u8 fishType);
    void RenderObj(u8 fishType, TexturePtr target);
    // By so many degrees from where the last drag left it.
    void RotateObj(f32 degrees);
    void DestroyOldObj();
    void Shutdown();

private:
    Routine FollowDrag();

    Lifetime m_Lifetime;
    Ref<Node> m_Stage;
    Ref<Camera> m_RTCam;
    Ref<Node> m_CurObj;
    TexturePtr m_SingleRenderTex;
    f32 m_RotX = 0;  // The settled turn, and that of the drag under way.
    f32 m_CurX = 0;
};
