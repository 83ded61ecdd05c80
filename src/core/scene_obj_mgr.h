// The fixed objects of the start scene that every screen shares: cameras, the UI panel and the backgrounds.
#pragma once

#include "base/singleton.h"
#include "engine/render/camera.h"
#include "engine/resources/prefab.h"

// How the background moves: for a meteor, ice, lightning, the laser, a tornado, a bomb and a boss.
enum class BackAnimType {
    BACK_ANIM_TZ,
    BACK_ANIM_BD,
    BACK_ANIM_SD,
    BACK_ANIM_JG,
    BACK_ANIM_JF,
    BACK_ANIM_BOMB,
    BACK_ANIM_BOSS
};

class SceneObjMgr final : public Singleton<SceneObjMgr> {
public:
    void GlobalInit() { GetSceneObj(); }
    void GetSceneObj();

    Ref<Node> UIRoot() const { return m_UIRoot; }
    // Windows and UI effects go under this.
    Ref<Node> UIPanelTransform() const { return m_UIRootPanel; }
    Ref<Node> UIPanelLauncherPoint() const { return m_UIPanelLauncherPoint; }
    Ref<Node> UIPanelGoldEffectPoint() const { return m_UIPanelGoldEffectPoint; }
    Ref<Node> SceneBackground() const { return m_Background; }
    Ref<Node> SceneCameraGameObject() const { return m_SceneCamera ? &m_SceneCamera->GetNode() : nullptr; }
    Ref<Camera> UICamera() const { return m_UICamera; }
    Ref<Camera> GetMainCamera() const { return m_MainCamera; }

    void PlayBack(BackAnimType animation);
    void PlayShock() { PlayBack(BackAnimType::BACK_ANIM_BOSS); }

    // Shows the sea with one of its backgrounds, for a table or for the logon screen.
    void SwapBackgroundImage(bool atTable);
    void ReplaceBackImg(i32 index);
    // Shows or hides the hall's backdrop; either way the sea is hidden.
    void SetWaterEffect(bool state);
    void LoadInnerUpdateBackMat(bool showSea);

private:
    Ref<Node> m_UIRoot;
    Ref<Node> m_UIRootPanel;
    Ref<Node> m_UIPanelLauncherPoint;
    Ref<Node> m_UIPanelGoldEffectPoint;
    Ref<Node> m_Background;
    Ref<Node> m_HallBgObject;
    Ref<Camera> m_UICamera;
    Ref<Camera> m_SceneCamera;
    Ref<Camera> m_MainCamera;
};
