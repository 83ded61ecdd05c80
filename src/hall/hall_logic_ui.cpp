/*
 * Opens the hall and turns its pages. Init starts a routine that waits for the end of the frame
 * and then follows what the last table left behind: it shows the matches, joins another table at
 * once, or shows the recorded page. A turn closes the windows that live with a page, records the
 * new state and opens its window. While a join is passing the player through, the first page is
 * held back until that join fails.
 */
#include "hall/hall_logic_ui.h"

#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/hall_logic.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "player_data/ranks/role_rank.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "shop/pay/pay_logic_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/mail/ui_email_wnd.h"
#include "ui/tweens/tween.h"

namespace {

// A manager fetches its list the first time that it is asked.
void FetchPlayersLists() {
    // The results are dropped on purpose: the calls are made only to start the fetching before a
    // page needs the lists.
    PlayerRole& player = PlayerRole::Instance();
    player.TaskManager().GetTaskArray();
    player.ItemManager().GetAllItemMap();
    player.RelationManager().GetFriendMap();
    player.RankManager().GetRankInfo();
}

void ShowSurroundings() {
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    GlobalWindows::Instance().Head.PlayHeadTween();
    SceneObjMgr::Instance().SetWaterEffect(true);
    // The bar may be absent; the rest of the surroundings is shown all the same.
    if (const auto bar = HallLoginUI_Btns::Instance) {
        bar->SetMaskState();
        bar->GetNode().SetActive(true);
    }
}

}  // namespace

bool HallLogicUI::Init(ILogic& logic, const LogicParams& /*obj*/) {
    m_Logic = &dynamic_cast<HallLogic&>(logic);
    FetchPlayersLists();
    // The stage begins before the routine starts, since that opens windows belonging to it.
    // Shutdown has to end the same two lifetimes.
    WindowsManager::Instance().BeginStage(LivesWith::Hall | LivesWith::HallPage);
    Routines::Start(this, Open());
    return true;
}

void HallLogicUI::Shutdown() {
    GlobalHallUIMgr::CloseHead();
    // Emptied before the stage ends, so that a window closed by EndStage finds no pages to turn if
    // it tests the handle.
    HallRunTimeInfo::ShutDown(HallRunTimeInfo::Half::UI);
    WindowsManager::Instance().EndStage(LivesWith::Hall | LivesWith::HallPage);
    SceneObjMgr::Instance().SetWaterEffect(false);
}

Routine HallLogicUI::Open() {
    // The reset and the registration come before the wait, so that whatever asks for the hall's
    // pages in the meantime finds them on the main page.
    m_UIStatue.Init();
    HallRunTimeInfo::Init_UI(*this);
    co_await EndOfFrame();

    // Each wish is cleared as it is read, so it counts for one visit. The matches take precedence:
    // when both are set, NextJoinRoomType is not read and keeps its value.
    if (std::exchange(FishGameGoToMatch, false)) {
        ChangeHallWind(Hall_State::Hall_FreeRach);
        WindowsManager::Instance().Open<HallLoginUI_Contest>();
    } else if (const u8 next = std::exchange(NextJoinRoomType, NoRoom); next != NoRoom) {
        // False when a check refuses; the hall then opens as usual. When the request was sent,
        // ShowFirstPage is skipped and the loading view is not closed here.
        m_PassingThrough = m_Logic->JoinRoom(next);
    }
    // After the matches branch the recorded state is Hall_FreeRach, so the first page is theirs;
    // otherwise it is the main page that Init has set.
    if (!m_PassingThrough)
        ShowFirstPage();
}

void HallLogicUI::OnJoinFailed() {
    // A join started from the open hall can fail too, and must not turn the page under the player.
    // Clearing the flag as it is read makes the first page open once at most for each join that
    // passes through.
    if (std::exchange(m_PassingThrough, false))
        ShowFirstPage();
}

void HallLogicUI::ShowFirstPage() {
    // The state is recorded already, so opening its window is enough. The loading view is closed
    // after that, so that it covers the change.
    ChangeWind(GetWindStatue().m_state);
    LogicManager::Instance().InitCompletion();
    GlobalLoading::CloseLoading();
}

void HallLogicUI::ChangeHallWind(Hall_State statue, Callback<void()> callback) {
    // Closing must come first: the new window may itself live with HallPage and would be closed
    // again if it were opened before this.
    MyShutDown(statue);
    m_UIStatue.ChangeWindStatue(statue);
    ChangeWind(statue, std::move(callback));
}

void HallLogicUI::MyShutDown(Hall_State uiID) {
    GlobalHallUIMgr::ShutDownFriendSysWnd();
    // The shop is the one page window that stays open when the hall turns to its own page again.
    WindowsManager::Instance().CloseLivingWith(LivesWith::HallPage,
                                               uiID == Hall_State::Hall_Shop ? PayLogicUI::WindowPath : "");
}

void HallLogicUI::ChangeWind(Hall_State statue, Callback<void()> callback) {
    ShowSurroundings();
    switch (statue) {
        case Hall_State::Hall_Mian:
            return HallMainInit();
        case Hall_State::Hall_SelectRoom:
            WindowsManager::Instance().Open<HallLoginUI_Room>(this, [callback](HallLoginUI_Room&) { callback(); });
            // Set here and not in the callback, so the bar does not depend on when the carousel is
            // ready.
            return HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_SelectScene);
        case Hall_State::Hall_Activity:
            return HallActivity();
        case Hall_State::Hall_FreeRach:
            HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Contest);
            return WindowsManager::Instance().Open<HallMatch>();
        case Hall_State::Hall_Friend:
            return WindowsManager::Instance().Open<FriendWndUI>();
        case Hall_State::Hall_Rank:
            return WindowsManager::Instance().Open<HallLoginUI_Rank>();
        case Hall_State::Hall_SmallGames:
            return WindowsManager::Instance().Open<GameLogicMgr>();
        case Hall_State::Hall_Email:
            return WindowsManager::Instance().Open<UIEmailWnd>();
        case Hall_State::Hall_Task:
            return WindowsManager::Instance().Open<Logic_RenWu>();
        // States such as Hall_Shop, Hall_Bag and Hall_Sign end here, with only the surroundings
        // shown.
        default:
            return;
    }
}

void HallLogicUI::HallMainInit() {
    WindowsManager::Instance().Open<HallLogicUI_Main>(this, [](HallLogicUI_Main& page) {
        // Restarted on every turn to the main page, so that its parts slide in each time and not
        // only when the page is first built.
        for (const Ref<PositionTween>& slideIn : page.GetNode().GetAllInChildren<PositionTween>())
            slideIn->Restart();
    });
    HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Mian);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound2);
}

void HallLogicUI::HallActivity() {
    WindowsManager::Instance().Open<HallLoginUI_Activitywnd>();
}
