/*
 * Looks up the start scene's shared nodes and cameras by name, then switches between the sea and
 * the hall by showing nodes and changing pictures. GetSceneObj has to run first, because the other
 * methods work on the references that it fills. Showing and painting pass over an object that was
 * not found, so a missing node costs its own effect and the rest still happens.
 */
#include "core/scene_obj_mgr.h"

#include "base/const_value.h"
#include "base/containers.h"
#include "base/utility.h"
#include "core/game_tools.h"
#include "core/render/moving_pictures.h"
#include "core/resolution.h"
#include "core/resources/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/picture_mesh.h"

namespace {

// By BackAnimType.
constexpr std::array<std::string_view, 7> BackgroundStates{
    "Base Layer.Anim_Meteorite", "Base Layer.Anim_Frozen",  "Base Layer.Anim_ChainLightning",
    "Base Layer.Anim_Default",   "Base Layer.Anim_Cyclone", "Base Layer.Paotaizhengdongbg",
    "Base Layer.Anim_Boss"};

void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

// The mesh changes only when the material was loaded, so a missing picture leaves the previous one
// in place.
void Paint(const Ref<PictureMesh>& mesh, const std::string& name, std::string_view folder) {
    const auto material = ResManager::Instance().LoadObject<Material>(name, folder);
    if (mesh && material)
        mesh->Paint = *material;
}

}  // namespace

void SceneObjMgr::GetSceneObj() {
    using GameTools::GetCommpent;
    m_MainCamera = Camera::Main();
    m_SceneCamera = GetCommpent<Camera>(Node::FindRoot("SceneCamera"), "");
    m_Background = Node::FindRoot("SceneBackground");
    m_HallBgObject = Node::FindRoot("HallBg/HallBg");
    m_UIRoot = Node::FindRoot("SceneUIRoot");
    m_UICamera = GetCommpent<Camera>(m_UIRoot, "UiCamera");
    m_UIRootPanel = Node::FindRoot("SceneUIRoot/ParentPanel");
    m_UIPanelGoldEffectPoint = Node::FindRoot("SceneUIRoot/ParentPanel/GoldEffectPoint");
    m_UIPanelLauncherPoint = Node::FindRoot("SceneUIRoot/ParentPanel/LauncherPoint");

    // The sea and the hall's picture lie under all that the main camera draws.
    if (m_MainCamera)
        m_MainCamera->Backdrops = {m_Background, Node::FindRoot("HallBg")};
    Resolution::CheckResolution();
    // Copied after the resolution check, so the UI camera gets the viewport that the main camera
    // has from then on. A later change to the main camera's viewport does not reach it by itself.
    if (m_UICamera && m_MainCamera)
        m_UICamera->Viewport = m_MainCamera->Viewport;
}

// The enum's value is the index into BackgroundStates, so the two lists must keep the same order:
// BACK_ANIM_JG is 3 and plays Anim_Default. A value without a state, or a background without an
// animator, plays nothing.
void SceneObjMgr::PlayBack(BackAnimType animation) {
    const auto* state = At(BackgroundStates, ToUnderlying(animation));
    const Ref<Animator> animator = GameTools::GetCommpent<Animator>(m_Background, "");
    if (state && animator)
        animator->Play(*state, 0.001f);
}

void SceneObjMgr::SwapBackgroundImage(bool atTable) {
    SetShown(SceneCameraGameObject(), atTable);
    GameTools::SetLocalScale(m_Background, "NewBg", {2, 1, 1});
    GameTools::SetCommpentActive<MoveTexture>(m_Background, "NewBg", true);
    // The effect is only ever switched on here; for the logon screen it keeps the state it had.
    if (atTable)
        GameTools::SetActive(m_Background, "FishBgEffect", true);
    GameTools::SetActive(m_Background, "BackgroundEffect", true);
    ReplaceBackImg(Utility::Range(0, i32{ConstValue::BackgroundNumber}));
    // Comes last, once the picture and the effects under the node are set.
    SetShown(m_Background, true);
}

// One number picks both pictures, so that they stay a pair: 3 paints BackImg3 on the background
// and JinJing3 on its effect. An index out of range changes neither.
void SceneObjMgr::ReplaceBackImg(i32 index) {
    if (index < 0 || index >= ConstValue::BackgroundNumber)
        return;
    const std::string number = std::to_string(index);
    Paint(GameTools::GetCommpent<PictureMesh>(m_Background, "NewBg"), "BackImg" + number, "SceneRes/BackImages/");
    Paint(GameTools::GetCommpent<PictureMesh>(m_Background, "FishBgEffect/0"), "JinJing" + number,
          "SceneRes/jinjingImages/");
}

void SceneObjMgr::SetWaterEffect(bool state) {
    GameTools::SetActive(m_UIRoot, "ParentPanel/WateEffect/Water", state);
    SetShown(m_HallBgObject, state);
    // The scene camera goes off for both values of the state, as SwapBackgroundImage(true) is what
    // turns it on.
    SetShown(SceneCameraGameObject(), false);
    SetShown(m_Background, false);
}

// Touches the background node alone; the scene camera and the hall's picture stay as they are.
void SceneObjMgr::LoadInnerUpdateBackMat(bool showSea) {
    SetShown(m_Background, showSea);
}
