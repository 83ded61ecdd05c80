// The seats' frame, and the local player's auto fire and lock.
#include "core/screen_utility.h"
#include "engine/os/input.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/skills/skill_states.h"

// Departed players are freed first, while no cannon's code is running. The lock is checked after
// the touch and before the cannons update, so none of them aims at a fish that was lost in this
// frame.
void ScenePlayerMgr::Update(f32 delta) {
    m_Departed.clear();
    FollowTouch();
    if (LockedFishID != 0 && !CanHoldLock())
        LockedFishID = 0;
    SceneLogicUI::Instance->LockedFishUI().UpdateLockedUI();
    for (const auto& player : m_PlayerList)
        if (player)
            player->Launcher.Update(delta);
}

void ScenePlayerMgr::FollowTouch() {
    if (!Input::IsPointerHeld())
        return;
    ToFindFishID = true;
    if (SceneRuntime::HandleClickEvent)
        return;
    // Picks a fish in the first frame of a press only, not while the finger drags. A touch that
    // hits no fish gives 0 and keeps the old lock.
    if (Input::PointerWentDown() && m_bAutoLocked) {
        if (const u16 id = SceneRuntime::FishMgr().GetFishIDByScreenPoint(Input::PointerPosition())) {
            LockedFishID = id;
            SKILL_ACCELERATE::Resume();
        }
    }
    if (SKILL_ACCELERATE::IsPauseState)
        SKILL_ACCELERATE::Resume();
}

// Asked anew in each frame with a lock: the fish must exist, have started, be uncaught and on the
// screen, and lie within the angle that the local cannon can turn to.
bool ScenePlayerMgr::CanHoldLock() const {
    const Fish* fish = SceneRuntime::FishMgr().FindFishByID(LockedFishID);
    return fish && !fish->IsDelay() && !fish->Catched() && Utility::IsInScreen(fish->ScreenPos()) &&
           Utility::CheckLauncherAngle(fish->ScreenPos(), fish->ViewPos(),
                                       SceneRuntime::GetLauncherScrStartPos(m_MyClientSeat),
                                       SceneRuntime::GetLauncherViewStartPos(m_MyClientSeat));
}

void ScenePlayerMgr::SetAutoShot(bool bAutoShot) {
    m_bAutoShot = bAutoShot;
    if (MySelf())
        MySelf()->Launcher.SetAutoEffect(bAutoShot);
}

// Switching on picks no fish yet, that takes a touch. Switching off also lets go of the fish that
// is held.
void ScenePlayerMgr::SetLocked(bool bLocked) {
    m_bAutoLocked = bLocked;
    if (!bLocked)
        LockedFishID = 0;
}

void ScenePlayerMgr::StopAutoShotAndLocked() {
    m_bAutoShot = false;
    SetLocked(false);
}
