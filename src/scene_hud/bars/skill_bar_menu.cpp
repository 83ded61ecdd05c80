#include "core/game_tools.h"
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

void AskToLeave(std::string_view questionKey, HintButton leave) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("", StringTable::GetString(questionKey), std::move(leave), {});
}

void GoToMatches() {
    constexpr u16 LeastLevel = 3;
    if (Me().GetLevel() < LeastLevel)
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("MatchButtonText16"), 2);
    else
        AskToLeave("ohtertext24", LeaveButton([] { HallLogicUI::FishGameGoToMatch = true; }));
}

void SkipGuide() {
    GUID::SendFishTask();
    GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, GUID::FinishedGUID);
}

}  // namespace

void SkillBar::BuildMenu() {
    const auto onRight = [this](std::string_view path, ClickHandler handler) {
        OnClick(m_Right, path, std::move(handler));
    };
    m_Menu.Init(m_MenuGroup);
    m_ExSkills.Init(m_StormGroup);
    m_CannonSkills.Init(m_CannonSkillGroup, FoldOutGroup::mDelayTime * 1.5f);
    m_Bullets.Init(m_BulletGroup);
    onRight("ButtonArrow", [this] { m_Menu.Toggle(); });
    onRight("ButtonRight", [this] { m_ExSkills.Toggle(); });
    onRight("Storms", [this] { m_ExSkills.Fold(); });
    onRight("ButtonSkill", [this] { m_CannonSkills.Toggle(); });
    OnClick(m_Left, "ButtonBullet", [this] { m_Bullets.Toggle(); });

    OnClick(m_Left, "ButtonMatch", [] { GoToMatches(); });
    onRight("GetGold", [] { GlobalHallUIMgr::ShowPayWnd(PayType::Gold); });
    onRight("OnlineReward", [] { WindowsManager::Instance().Open<OnlineRewardWnd>(); });
    onRight("OhterButton/Sprite/ButtonShop", [] { GlobalHallUIMgr::ShowPayWnd(PayType::CashPoint); });
    onRight("OhterButton/Sprite/ButtonSettings", [] { WindowsManager::Instance().Open<SettingsWnd>(); });
    onRight("OhterButton/Sprite/ButtonLllUstrations", [] { WindowsManager::Instance().Open<FishMap>(); });
    onRight("OhterButton/Sprite/ButtonExit", [this] { Exit(); });
    BuildMatchMenu();
}

void SkillBar::BuildMatchMenu() {
    OnClick("MatchPattern/BackHall", [] {
        if (Me().IsInMatch())
            AskToLeave("Match_Leave_Warning", LeaveButton());
    });
    OnClick("MatchPattern/Rank", [this] {
        WindowsManager::Instance().Open<SceneMatchRank>(
            this, [](SceneMatchRank&) { EventsManager::UINotificationEvents(UIEvent::OpenMatchRank); });
    });
}

void SkillBar::Exit() {
    if (!NewFishGUIDFinished)
        return AskToLeave("ohtertext270", LeaveButton(SkipGuide));
    WindowsManager::Instance().Close<SettingsWnd>();
    LeaveStage();
}
