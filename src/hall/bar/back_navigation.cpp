// Where the hall's back button leads: it closes the topmost thing and returns to the page that it was opened from.
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "shop/vip/vip_logic_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "social/mail/ui_email_record_wnd.h"
#include "social/mail/ui_email_wnd.h"

namespace {

bool IsOpen(std::string_view path) {
    return WindowsManager::Instance().IsOpenState(path);
}

// True when the window was on screen.
bool Close(std::string_view path) {
    // Asked before the window is destroyed, because afterwards the answer would be lost.
    const bool wasOpen = IsOpen(path);
    WindowsManager::Instance().DestroyWindow(path);
    return wasOpen;
}

}  // namespace

// Remembers the page about to open and, from the windows that are open now, what lies below it. It
// must therefore run before the page is turned. With none of these windows open the state becomes
// None, and ChckSelectRoomState leaves the press to the later steps of OnClickBack.
void HallLoginUI_Btns::SetLastState(Hall_State state) {
    LastHall_InformationState = state;
    if (IsOpen(HallLoginUI_Room::WindowPath))
        MatchOrSelectRoom = PageBelow::RoomList;
    else if (IsOpen(HallLoginUI_Contest::WindowPath) || IsOpen(HallMatch::WindowPath))
        MatchOrSelectRoom = PageBelow::Match;
    else if (IsOpen(GameLogicMgr::WindowPath))
        MatchOrSelectRoom = PageBelow::RelaxGames;
    else
        LastHall_InformationState = Hall_State::None;
}

// True means that the press is used up and OnClickBack stops. The shop is closed here first, since
// it may lie over the room list, the matches or the small games. The friends, the bag and the
// ranks go to the room list whatever MatchOrSelectRoom says.
bool HallLoginUI_Btns::ChckSelectRoomState() {
    switch (LastHall_InformationState) {
        case Hall_State::Hall_Shop:
            Close(PayLogicUI::WindowPath);
            return ReturnToPageBelow();
        case Hall_State::Hall_Information:
            return ReturnToPageBelow();
        case Hall_State::Hall_Friend:
        case Hall_State::Hall_Bag:
        case Hall_State::Hall_Rank:
            return ReturnToRoomList();
        case Hall_State::Hall_Activity:
        case Hall_State::Hall_FreeRach:
        case Hall_State::Hall_Sign:
            return true;
        default:
            return false;
    }
}

// Relies on what SetLastState noted when the page was opened. An unlisted value answers false, so
// the press goes on to the next step.
bool HallLoginUI_Btns::ReturnToPageBelow() {
    switch (MatchOrSelectRoom) {
        case PageBelow::RoomList:
            return ReturnToRoomList();
        case PageBelow::Match:
            TurnPage(Hall_State::Hall_FreeRach);
            return true;
        case PageBelow::RelaxGames:
            TurnPage(Hall_State::Hall_SmallGames);
            // The small games also need their own layout of the bar, set after the page is turned.
            SetBtnState(Hall_SmallGames);
            return true;
        default:
            return false;
    }
}

// Turning a page closes the friends, the bag, the ranks and the tasks, and sets that page's layout.
bool HallLoginUI_Btns::ReturnToRoomList() {
    TurnPage(Hall_State::Hall_SelectRoom);
    return true;
}

void HallLoginUI_Btns::GoToMainPage() {
    TurnPage(Hall_State::Hall_Mian);
}

void HallLoginUI_Btns::OnClickBack() {
    // The steps are tried in order and the first that answers true ends the press, so one press
    // goes back one step. Without the hall's pages nothing happens.
    const auto pages = HallRunTimeInfo::Login_UI();
    if (!pages || ChckSelectRoomState() || CloseFullPage() || CloseShopOrMail())
        return;
    if (IsOpen(UIBagWnd::WindowPath))
        return GoToMainPage();

    // Read before the contest window is closed, so that it tells which page stood when the button
    // was pressed.
    const Hall_State page = pages->GetWindStatue().m_state;
    // On the match page, closing the contest leads to the contest layout; on any other page, to
    // the main one.
    if (Close(HallLoginUI_Contest::WindowPath))
        return SetBtnStateShow(page == Hall_State::Hall_FreeRach ? HallBtn_Contest : HallBtn_Mian);
    if (page == Hall_State::Hall_Information)
        return LeaveInformationPage();
    // Also from a page whose window has closed itself, which would otherwise be a dead end.
    if (page != Hall_State::Hall_Mian)
        GoToMainPage();
    else
        SetBtnState(HallBtn_Mian);
    EventsManager::UINotificationEvents(UIEvent::DestroyRank);
}

void HallLoginUI_Btns::CloseLikeBack(std::string_view windowPath) {
    // With the bar present, the press follows the whole order of OnClickBack, so the pages and the
    // bar's layout change along with the window. Only without it is the named window destroyed
    // directly.
    if (const Ref<HallLoginUI_Btns> bar = Instance)
        return bar->OnClickBack();
    WindowsManager::Instance().DestroyWindow(windowPath);
}

bool HallLoginUI_Btns::CloseFullPage() {
    // The search window belongs to the friends page and would otherwise be left standing over the
    // main page.
    if (IsOpen(FriendWndUI::WindowPath))
        WindowsManager::Instance().DestroyWindow(SearchWndUI::WindowPath);
    if (IsOpen(GameLogicMgr::WindowPath) || IsOpen(HallLoginUI_Rank::WindowPath) || IsOpen(FriendWndUI::WindowPath) ||
        IsOpen(HallLoginUI_Activitywnd::WindowPath)) {
        GoToMainPage();
        return true;
    }
    return false;
}

bool HallLoginUI_Btns::CloseShopOrMail() {
    // The order runs from the top down: a record window is closed before the window it was opened
    // from. One press on the shop's records leads back to the diamonds page, and one on the mail's
    // records leaves the mail open.
    if (Close(UIShopRecordWnd::WindowPath)) {
        PlayTweenTopPosition();
        OpenShop(PayType::Diamond);
    } else if (Close(UIEmailRecordWnd::WindowPath)) {
        PlayTweenTopPosition();
    } else if (Close(UIEmailWnd::WindowPath)) {
        GoToMainPage();
    } else if (Close(PayLogicUI::WindowPath)) {
        // Looked at after the shop is gone, and before the main page is turned to.
        if (WindowsManager::Instance().IsOpenWindow(VIPLogicUI::WindowPath))
            WindowsManager::Instance().Open<VIPLogicUI>();  // Shows it again where the pay button hid it.
        GoToMainPage();
    } else {
        return false;
    }
    return true;
}

void HallLoginUI_Btns::LeaveInformationPage() {
    // Read and reset in one step, so the origin counts for one return only and a later visit does
    // not go back to an old list.
    const Hall_State from = std::exchange(BackHall_InformationState, Hall_State::None);
    // The ranks open as a window, so the main page is not turned to here.
    if (from == Hall_State::Hall_Rank) {
        WindowsManager::Instance().Open<HallLoginUI_NewRank>();
        return;
    }
    // The page is turned first, and the friends' ranks then open over it.
    GoToMainPage();
    if (from == Hall_State::Hall_FriendRank)
        OpenFriendRankList();
}
