/*
 * Keeps a stage of its own with a copy of the backdrop, a camera and the current fish, and draws
 * it into a texture. RenderSingleFish makes the texture and starts the drag routine on its first
 * call, then swaps the fish. From there FollowDrag turns the fish and redraws it in every frame,
 * as long as the camera has a target.
 */
#include "core/render/render_target.h"

#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/os/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/prefab.h"

namespace {

constexpr Vec3 StagePosition{10000, 0, 0};
constexpr Vec3 BackdropPosition{0, 0, 630};

// A fish stands as far off as it is long; two species need more room.
f32 DistanceOf(u8 fishType, f32 length) {
    const f32 room = fishType == 0 ? 30 : fishType == 22 ? 33 : 25;
    // A fish of length 40 stands at 40 / 20 * 25 = 50, or at 60 if its type is 0.
    return length / 20 * room;
}

void PutOnPreviewLayer(const Node& root) {
    root.Visit([](Node& node) { node.SetLayer(Layer::Preview); });
}

}  // namespace

RenderTarget::RenderTarget(const Node& background) : m_Stage(Node::Create("FishPreview")) {
    m_Stage->SetPosition(StagePosition);

    const Ref<Node> backdrop = background.Clone(m_Stage);
    backdrop->SetPosition(BackdropPosition);
    PutOnPreviewLayer(*backdrop);
    if (const Ref<Node> water = backdrop->TryFind("ef_water"))
        water->SetActive(false);
    if (const Ref<Animator> animator = backdrop->Get<Animator>())
        animator->Remove();

    m_RTCam = &m_Stage->Add<Camera>();
    // Draws nothing by itself; each picture is asked for with DrawOffScreen.
    m_RTCam->SetEnabled(false);
    m_RTCam->Layers = {Layer::Preview};
    m_RTCam->FieldOfView = 56.8f;
    m_RTCam->FixedAspect = 16.0f / 9;
    m_RTCam->Near = 0.3f;
    m_RTCam->Background = Color::FromBytes(49, 77, 121);
}

void RenderTarget::RenderSingleFish(u8 fishType) {
    // Cleared before RenderObj, whose RotateObj(0) would otherwise start the new fish at the old
    // turn.
    m_RotX = m_CurX = 0;
    if (!m_SingleRenderTex) {
        m_SingleRenderTex = Texture::Blank(WIDTH, HEIGHT);
        Routines::Start(m_Lifetime, FollowDrag());
    }
    DestroyOldObj();
    RenderObj(fishType, m_SingleRenderTex);
}

void RenderTarget::RenderObj(u8 fishType, TexturePtr target) {
    const FishModel fish = FindFish(fishType);
    // An unknown type leaves the camera without a target, which also keeps FollowDrag from
    // drawing.
    m_RTCam->Target = fish.Template ? std::move(target) : nullptr;
    if (!fish.Template)
        return;
    m_CurObj = fish.Template->Instantiate(m_Stage);
    PutOnPreviewLayer(*m_CurObj);
    m_CurObj->SetPosition({0, 0, DistanceOf(fishType, fish.Length)});
    RotateObj(0);
    Renderer::DrawOffScreen(*m_RTCam);
}

void RenderTarget::RotateObj(f32 degrees) {
    m_CurX = degrees;
    if (m_CurObj)
        m_CurObj->SetRotation(RotationFromEuler({0, m_RotX + degrees, -10}) * RotationFromEuler({0, 180, 0}));
}

void RenderTarget::DestroyOldObj() {
    if (m_CurObj)
        m_CurObj->Destroy();
}

void RenderTarget::Shutdown() {
    Routines::StopAll(m_Lifetime);
    m_SingleRenderTex.reset();
    if (m_Stage)
        m_Stage->Destroy();
}

Routine RenderTarget::FollowDrag() {
    std::optional<f32> firstX;
    while (m_RTCam) {
        if (!Input::IsPointerHeld()) {
            firstX.reset();
            // On release the drag's turn is folded into the settled one: pressed at 300 and let go
            // at 260, 40 degrees are added, and the next drag starts from there.
            m_RotX += std::exchange(m_CurX, 0);
        } else if (firstX) {
            RotateObj(*firstX - Input::PointerPosition().x);
        } else {
            firstX = Input::PointerPosition().x;
        }
        if (m_RTCam->Target)
            Renderer::DrawOffScreen(*m_RTCam);
        co_await EndOfFrame();
    }
}
