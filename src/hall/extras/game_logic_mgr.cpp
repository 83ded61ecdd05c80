/*
 * Runs the hall's page of small games, from laying out its cards to starting the slot game.
 * Creation binds the widgets, picks which card stands in the slot game's place and asks early for
 * the statistics that a later press needs. That press passes the entry balance, the statistics and
 * the win and loss limit in turn before the loading window opens, and the window's callback then
 * joins the game. Closing goes through the bar's back, which restores the layout below.
 */
#include "hall/extras/game_logic_mgr.h"

#include "config/channel/platfrom_channel.h"
#include "config/fish_config.h"
#include "core/logic/logic_manager.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "minigames/slot/shz_loading.h"
#include "net/protocol/commands/shz.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/statistics/role_game_data.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(GameLogicMgr);

std::span<const WidgetField<GameLogicMgr>> GameLogicMgr::DeclaredWidgets() {
    // Static because the returned span only points at the table, which must outlive the call.
    static constexpr WidgetField<GameLogicMgr> widgets[]{
        WidgetAt<&GameLogicMgr::m_Games>("View/Grid"),
        WidgetAt<&GameLogicMgr::m_SlotGame>("View/Grid/SHZ"),
        WidgetAt<&GameLogicMgr::m_ClosedCard>("View/Grid/null5"),
        ClickAt<&GameLogicMgr::EventShowSHZWnd>("View/Grid/SHZ"),
        ClickAt<&HallLoginUI_Btns::CloseLikeBackOf<GameLogicMgr>>("mask"),
    };
    return widgets;
}

void GameLogicMgr::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    const bool hasSlots = PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::SHZ);
    // Exactly one of these two cards shows, and the grid is arranged only after both are switched.
    m_SlotGame->SetActive(hasSlots);
    m_ClosedCard->SetActive(!hasSlots);
    m_Games->Arrange();
    // Asked for now, so that the first press of a game does not find the statistics missing.
    PlayerRole::Instance().RoleGameData().GetRoleGameData();
}

void GameLogicMgr::OnShow() {
    f32 delay = 0;
    for (const Ref<ScaleTween>& popIn : m_Games->GetNode().GetAllInChildren<ScaleTween>()) {
        // The exchange hands over the current delay and stores the next, so the cards start at 0,
        // 0.1, 0.2 and so on, one after another. The count begins again each time the page shows.
        popIn->Delay = std::exchange(delay, delay + 0.1f);
        popIn->Start(Vec3(0), Vec3(1), 0.3f);
    }
}

// Returns the key of the tip to show, or an empty view while the balance lies strictly between the
// limits. With a limit of 1000, a balance of 1000 gives the first key, -1000 the second, and 999
// or -999 neither. With a limit of 0 or less, every balance gives one of the keys.
std::string_view GameLogicMgr::LimitReached(i64 balance, i64 limit) {
    if (balance >= limit)
        return "ohtertext243";
    return balance <= (limit > 0 ? -limit : limit) ? "ohtertext244" : "";
}

void GameLogicMgr::EventShowSHZWnd() {
    const FishConfig& config = FishConfig::Instance();
    // A balance equal to the entry amount is enough.
    if (Me().GetGlobel() < config.m_SHZ.JoinRoomGlobel)
        return ShowTip(KeyText("SHZText3", config.m_SHZ.JoinRoomGlobel), 3);
    const tagRoleGameData* statistics = PlayerRole::Instance().RoleGameData().GetRoleGameData();
    // While the statistics are missing the limit cannot be checked, so the press does nothing and
    // shows no tip.
    if (!statistics)
        return;
    if (const auto tip = LimitReached(statistics->SHZGetGoldSum, config.m_SystemConfig.MiniGameLimitGold); !tip.empty())
        return ShowKeyTip(tip, 5);
    // The loading window belongs to no stage, so that it outlives the hall as the slot game starts behind it.
    WindowsManager::Instance().OpenWindow(
        SHZ_Loading::WindowPath, {Forever(), [](Node&) {
                                      // Both steps wait for the loading window's callback, and the
                                      // join comes before the connect request is sent.
                                      LogicManager::Instance().JoinSHZ();
                                      SendRequest(CL_SHZ_Connect(),
                                                  {.Text = "ohtertext80", .TimeOutText = "ohtertext81", .Seconds = 10});
                                  }});
}
