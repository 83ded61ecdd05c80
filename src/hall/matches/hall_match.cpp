#include "hall/matches/hall_match.h"

#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(HallMatch);

void HallMatch::OnCreate() {
    Instance = this;
    OnClick("widget/FreeRace", FreeMatch);
    for (const char* closed : {"widget/FullMatch", "widget/GrandPrix"})
        OnClick(closed, [] { ShowKeyTip("MatchButtonText17", 2); });
    GameTools::SetActive(GetNode(), "widget/FullMatch/Lock", true);
    GameTools::SetActive(GetNode(), "widget/GrandPrix/Lock", false);
}

void HallMatch::OnShow() {
    GameTools::SetActive(GetNode(), "widget/FreeRace/Lock", Me().GetLevel() < HallLoginUI_Contest::FirstLevel);
    for (const Ref<Tween>& entrance : GetNode().GetAllInChildren<Tween>())
        entrance->Restart();
}

void HallMatch::FreeMatch() {
    if (Me().GetLevel() < HallLoginUI_Contest::FirstLevel)
        return ShowKeyTip("MatchButtonText16", 2);
    WindowsManager::Instance().Open<HallLoginUI_Contest>();
}
