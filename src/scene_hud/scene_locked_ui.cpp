/*
 * Keeps a marker over the locked fish and switches the cannon's lock effect along with it.
 * UpdateLockedUI takes the fish from the player manager while a skill locks, otherwise from the
 * bullet's own lock, and converts its screen position into the UI's world. The marker is created
 * on demand from the player manager's prefab.
 */
#include "scene_hud/scene_locked_ui.h"

#include "core/scene_obj_mgr.h"
#include "engine/resources/prefab.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"

namespace {

Vec3 ScreenToUI(Vec2 screen) {
    return {Vec2(SceneObjMgr::Instance().UICamera()->ScreenToWorld({screen, 0})), 0};
}

void SetLockedEffect(bool on) {
    if (ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf())
        me->Launcher.SetLockedEffect(on);
}

}  // namespace

void SceneLockedUI::Init() {
    const auto marker = SceneRuntime::PlayerMgr().LockedObj();
    // If the prefab is not there yet, nothing is made and the next call tries again.
    if (m_BaseWndObject || !marker)
        return;
    m_BaseWndObject = marker->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    m_BaseWndObject->SetWorldPosition(FishScreenToUIPos());
    Show(false);
}

Vec3 SceneLockedUI::FishScreenToUIPos() {
    // A fish without a screen position gives the screen's origin. Init hides the marker right
    // after placing it, so this does not show.
    return ScreenToUI(
        SceneRuntime::FishMgr().GetFishScreenPos(SceneRuntime::PlayerMgr().LockedFishID).value_or(Vec2(0)));
}

void SceneLockedUI::SetActive(bool state) {
    Init();
    mUIFishLockID = 0;
    mPaoLock = false;
    Show(state);
    SetLockedEffect(false);
}

void SceneLockedUI::SetGUIDPosition(Vec2 screen) {
    Init();
    if (m_BaseWndObject)
        m_BaseWndObject->SetWorldPosition(ScreenToUI(screen));
}

void SceneLockedUI::SetUIFishLockID(u16 fishId) {
    mUIFishLockID = fishId;
    mPaoLock = mPaoLock || fishId != 0;
}

void SceneLockedUI::UpdateLockedUI() {
    const ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    // A bullet's lock needs both the flag and a fish. Without them, and without a skill's lock,
    // marker and effect are left untouched.
    if (!seats.AutoLocked() && (!mPaoLock || mUIFishLockID == 0))
        return;

    const u16 fishId = seats.AutoLocked() ? seats.LockedFishID : mUIFishLockID;
    // A caught fish is still on screen while it dies, but nothing aims at it any more.
    const Fish* fish = SceneRuntime::FishMgr().FindFishByID(fishId);
    const std::optional<Vec2> screen =
        fish && !fish->Catched() ? SceneRuntime::FishMgr().GetFishScreenPos(fishId) : std::nullopt;
    // Losing the fish ends a bullet's lock until SetUIFishLockID names a fish again. A skill's
    // lock goes on, since its fish is read afresh on each call. Either way ShowLock below hides
    // the marker this time.
    if (screen)
        SetGUIDPosition(*screen);
    else if (!seats.AutoLocked())
        mPaoLock = false;
    ShowLock(screen.has_value());
}

void SceneLockedUI::ShowLock(bool locked) {
    Show(locked);
    SetLockedEffect(locked);
}
