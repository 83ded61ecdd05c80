// The bar's menu: its fold-out groups, the ways to the shop, the settings, the fish map and the matches, and leaving.
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/exit_windows.h"
#include "global_ui/settings_wnd.h"
#include "hall/hall_logic_ui.h"
#include "player/roles/role_me.h"
#include "rewards/online/online_reward_wnd.h"
#include "scene_hud/bars/leave_table.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/fish_map.h"
#include "scene_hud/guide/guid.h"
#include "scene_hud/matches/scene_match_rank.h"

namespace {

// The leaving itself hangs on the button that is handed over, so putting the question changes
// nothing yet.
void AskToLeave(std::string_view questionKey, HintButton leave) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString(questionKey), std::move(leave), {});
}

// Sends the guide's task, as FollowStep does after the last step, and then marks the guide as
// finished.
void SkipGuide() {
    GUID::SendFishTask();
    GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, GUID::FinishedGUID);
}

}  // namespace

void SkillBar::BuildMenu() {
    m_Menu.Init(m_MenuGroup);
    m_ExSkills.Init(m_StormGroup);
    m_CannonSkills.Init(m_CannonSkillGroup, FoldOutGroup::mDelayTime * 1.5f);
    m_Bullets.Init(m_BulletGroup);
}

void SkillBar::ToggleMenu() {
    m_Menu.Toggle();
}

void SkillBar::ToggleExSkills() {
    m_ExSkills.Toggle();
}

void SkillBar::FoldExSkills() {
    m_ExSkills.Fold();
}

void SkillBar::ToggleCannonSkills() {
    m_CannonSkills.Toggle();
}

void SkillBar::ToggleBullets() {
    m_Bullets.Toggle();
}

// Level 3 is enough: a player of level 2 gets the tip, one of level 3 the question.
// FishGameGoToMatch is set in the leave button's callback, so asking alone does not set it.
void SkillBar::GoToMatches() {
    constexpr u16 LeastLevel = 3;
    if (Me().GetLevel() < LeastLevel)
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("MatchButtonText16"), 2);
    else
        AskToLeave("ohtertext24", LeaveButton([] { HallLogicUI::FishGameGoToMatch = true; }));
}

void SkillBar::OpenGoldShop() {
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}

void SkillBar::OpenOnlineReward() {
    WindowsManager::Instance().Open<OnlineRewardWnd>();
}

void SkillBar::OpenShop() {
    GlobalHallUIMgr::ShowPayWnd(PayType::CashPoint);
}

void SkillBar::OpenSettings() {
    WindowsManager::Instance().Open<SettingsWnd>();
}

void SkillBar::OpenFishMap() {
    WindowsManager::Instance().Open<FishMap>();
}

// While the guide is unfinished the player is asked first, and SkipGuide goes with the leave
// button. After the guide there is no question here: the settings window closes and LeaveStage
// follows at once.
void SkillBar::Exit() {
    if (!NewFishGUIDFinished)
        return AskToLeave("ohtertext270", LeaveButton(SkipGuide));
    WindowsManager::Instance().Close<SettingsWnd>();
    LeaveStage();
}

void SkillBar::LeaveMatch() {
    if (Me().IsInMatch())
        AskToLeave("Match_Leave_Warning", LeaveButton());
}

// The event goes out from the callback that receives the window, so the window is there before the
// ranking is announced.
void SkillBar::OpenMatchRanking() {
    WindowsManager::Instance().Open<SceneMatchRank>(
        this, [](SceneMatchRank&) { EventsManager::UINotificationEvents(UIEvent::OpenMatchRank); });
}
