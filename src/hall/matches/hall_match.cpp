/*
 * Sets the locks on the match page and answers presses on its three entrances. The free race's
 * lock and its press test the same level, HallLoginUI_Contest::FirstLevel, so the two have to
 * change together. The other two entrances share one handler, which just shows a tip.
 */
#include "hall/matches/hall_match.h"

#include "core/windows/windows_manager.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(HallMatch);

std::span<const WidgetField<HallMatch>> HallMatch::DeclaredWidgets() {
    static constexpr WidgetField<HallMatch> widgets[]{
        WidgetAt<&HallMatch::m_FreeRaceLock>("widget/FreeRace/Lock"),
        WidgetAt<&HallMatch::m_FullMatchLock>("widget/FullMatch/Lock"),
        WidgetAt<&HallMatch::m_GrandPrixLock>("widget/GrandPrix/Lock"),
        ClickAt<&HallMatch::FreeMatch>("widget/FreeRace"),
        ClickAt<&HallMatch::TellNotOpenYet>("widget/FullMatch"),
        ClickAt<&HallMatch::TellNotOpenYet>("widget/GrandPrix"),
    };
    return widgets;
}

void HallMatch::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_FullMatchLock->SetActive(true);
    m_GrandPrixLock->SetActive(false);
}

void HallMatch::OnShow() {
    // Set at each showing and not at creation, because the window is only hidden when closed and
    // the player's level may have risen since.
    m_FreeRaceLock->SetActive(Me().GetLevel() < HallLoginUI_Contest::FirstLevel);
    for (const Ref<Tween>& entrance : GetNode().GetAllInChildren<Tween>())
        entrance->Restart();
}

void HallMatch::FreeMatch() {
    // The lock is only a picture, so the press tests the level itself: level 2 gets the tip, level
    // 3 opens the contest window.
    if (Me().GetLevel() < HallLoginUI_Contest::FirstLevel)
        return ShowKeyTip("MatchButtonText16", 2);
    WindowsManager::Instance().Open<HallLoginUI_Contest>();
}

void HallMatch::TellNotOpenYet() {
    ShowKeyTip("MatchButtonText17", 2);
}
