/*
 * Runs the frame around the friend page's three lists: it ties widgets and taps to members, turns
 * events into updates, and switches between tabs that share one pager and one notice. OnCreate
 * registers the events, and OnFirstFrame finds the widgets, sets m_Ready and opens the friends'
 * tab. From then on m_ListType decides which list an update or a page turn reaches. ShowPanel sets
 * it together with the active panel, so it has to run before a list is filled. OnDestroy ends the
 * rows.
 */
#include "social/friends/friend_wnd_ui.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/avatars/header_manager.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FriendWndUI);
// The table is static, so the span returned stays valid after the call. Paths are matched to
// members here alone; a renamed node in the window has to be changed here too.
std::span<const WidgetField<FriendWndUI>> FriendWndUI::DeclaredWidgets() {
    static constexpr WidgetField<FriendWndUI> widgets[]{
        WidgetAt<&FriendWndUI::m_FriendPanel>("UIFriendWnd/FishFriendPanel"),
        WidgetAt<&FriendWndUI::m_NearPanel>("UIFriendWnd/NearFriendPanel"),
        WidgetAt<&FriendWndUI::m_ApplyPanel>("UIFriendWnd/ApplyListPanel"),
        WidgetAt<&FriendWndUI::m_FriendGrid>("UIFriendWnd/FishFriendPanel/Scroll View/Grid"),
        WidgetAt<&FriendWndUI::m_FriendItem>("UIFriendWnd/FishFriendPanel/Scroll View/Item"),
        WidgetAt<&FriendWndUI::m_NearGrid>("UIFriendWnd/NearFriendPanel/Scroll View/Grid"),
        WidgetAt<&FriendWndUI::m_NearItem>("UIFriendWnd/NearFriendPanel/Scroll View/Item"),
        WidgetAt<&FriendWndUI::m_ApplyGrid>("UIFriendWnd/ApplyListPanel/Scroll View/Grid"),
        WidgetAt<&FriendWndUI::m_ApplyItem>("UIFriendWnd/ApplyListPanel/Scroll View/Item"),
        WidgetAt<&FriendWndUI::m_PageControl>("UIFriendWnd/Flip"),
        WidgetAt<&FriendWndUI::m_PageLabel>("UIFriendWnd/Flip/Flipindex"),
        WidgetAt<&FriendWndUI::m_ChatBtn>("UIFriendWnd/FishFriendPanel/Button/ChatBtn"),
        WidgetAt<&FriendWndUI::m_DeleteLabel>("UIFriendWnd/FishFriendPanel/Button/DeleteBtn/Label"),
        WidgetAt<&FriendWndUI::m_Notice>("UIFriendWnd/NoneMail"),
        WidgetAt<&FriendWndUI::m_NoticeLabel>("UIFriendWnd/NoneMail/Label"),
        WidgetAt<&FriendWndUI::m_ApplyRedDot>("UIFriendWnd/Button/FishFriendMessageToggle/RedDot"),
        WidgetAt<&FriendWndUI::m_ChatRedDot>("UIFriendWnd/FishFriendPanel/Button/ChatBtn/RedDot"),
        WidgetAt<&FriendWndUI::m_FriendsTab>("UIFriendWnd/Button/MyFishFriendToggle"),
        WidgetAt<&FriendWndUI::m_NearTab>("UIFriendWnd/Button/NearbyFishFriendToggle"),
        WidgetAt<&FriendWndUI::m_RequestsTab>("UIFriendWnd/Button/FishFriendMessageToggle"),
        ClickAt<&FriendWndUI::OnMyFriendMsg>("UIFriendWnd/Button/MyFishFriendToggle"),
        RepeatsAt<&FriendWndUI::OnNearFriendMsg>("UIFriendWnd/Button/NearbyFishFriendToggle",
                                                 "a query that changes nothing"),
        ClickAt<&FriendWndUI::OnApplyMsg>("UIFriendWnd/Button/FishFriendMessageToggle"),
        ClickAt<&FriendWndUI::OnBack>("UIFriendWnd/Flip/left"),
        RepeatsAt<&FriendWndUI::OnForward>(
            "UIFriendWnd/Flip/right", "a pager: each press turns one page, and asks only for the players it lacks"),
        ClickAt<&FriendWndUI::OnAddFriendMsg>("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn"),
        ClickAt<&FriendWndUI::OnChatMsg>("UIFriendWnd/FishFriendPanel/Button/ChatBtn"),
        ClickAt<&FriendWndUI::OnDeleteFriendMsg>("UIFriendWnd/FishFriendPanel/Button/DeleteBtn"),
        ClickAt<&FriendWndUI::CloseLikeBack>("Close"),
    };
    return widgets;
}

void FriendWndUI::OnCreate() {
    Instance = this;
    Str_DelBtn = StringTable::GetString("VD_DelBtn");
    Str_CancelDelBtn = StringTable::GetString("VD_CancelDelBtn");
    // Events that come before the widgets are found change nothing: the first frame shows everything as it is.
    UIRegistrationEvent(UIEvent::UpdateNearListData, [this](const tagQueryByIPEvent& event) {
        // The list is lent by address for this call only; UpdateNearListData copies the players it
        // keeps.
        if (m_Ready)
            UpdateNearListData(&event.list);
    });
    UIRegistrationEvent(UIEvent::UpdateFriendRed, [this] {
        if (m_Ready)
            UpdateReddot();
    });
    UIRegistrationEvent(UIEvent::SetFriendHeader, [this](const FriendHeader& header) {
        if (m_Ready)
            SetFriendHeader(header);
    });
    UIRegistrationEvent(UIEvent::UpdateListData, [this] {
        if (m_Ready)
            UpdateListData();
    });
    UIRegistrationEvent(UIEvent::DeleteFriend, [this](u32 userId) {
        if (m_Ready)
            DeleteFriend(userId);
    });
    UIRegistrationEvent(UIEvent::RefreshGiftBtn, [this](u32 userId) {
        if (m_Ready)
            RefreshGiftBtn(userId);
    });
    UIRegistrationEvent(UIEvent::UpdateApplyListData, [this] {
        if (m_Ready)
            UpdateApplyListData();
    });
}

// The widgets are bound before m_Ready lets events through, because the handlers work on them.
void FriendWndUI::OnFirstFrame() {
    BindWidgets(*this);
    MyIndex = 1;
    index = 1;
    // The results are not used here: the lists fetch them again when they are drawn, and accept
    // null.
    PlayerRole::Instance().RelationManager().GetFriendMap();
    PlayerRole::Instance().RoleRelationRequest().GetAllInfo();
    m_Ready = true;
    UpdateReddot();
    // OnMyFriendMsg returns early when its panel is active, so a panel that starts out visible
    // would never be filled. Hiding it first makes the call below do its work.
    if (m_FriendPanel)
        m_FriendPanel->SetActive(false);
    OnMyFriendMsg();
}

// As the hall's back button: in the hall the friends are a page, which goes with its window.
void FriendWndUI::CloseLikeBack() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

void FriendWndUI::OnDestroy() {
    ShutDown();
    // Cleared only while it still names this window, so that a newer one that has set itself in
    // OnCreate is not lost.
    if (Instance == this)
        Instance = {};
}

// Makes one panel active and the other two not, and sets the tabs to match. It leaves the notice
// and the pager as they were, so each list sets those for itself.
void FriendWndUI::ShowPanel(FriendListType type) {
    m_ListType = type;
    if (m_FriendPanel)
        m_FriendPanel->SetActive(type == FriendListType::MyFriendList);
    if (m_NearPanel)
        m_NearPanel->SetActive(type == FriendListType::NearList);
    if (m_ApplyPanel)
        m_ApplyPanel->SetActive(type == FriendListType::ApplyList);
    // Pairs each tab with its list, so type == of turns on just one: ApplyList gives off, off, on.
    const std::pair<const Ref<Toggle>&, FriendListType> tabs[]{{m_FriendsTab, FriendListType::MyFriendList},
                                                               {m_NearTab, FriendListType::NearList},
                                                               {m_RequestsTab, FriendListType::ApplyList}};
    for (const auto& [tab, of] : tabs) {
        if (tab)
            tab->SetOn(type == of);
    }
}

// All three lists write to this one notice, each with its own key, so a list that has rows must
// call HideNotice or the last tab's text would stay.
void FriendWndUI::ShowNotice(std::string_view key) {
    if (m_NoticeLabel)
        m_NoticeLabel->SetText(StringTable::GetString(key));
    if (m_Notice)
        m_Notice->SetActive(true);
}

void FriendWndUI::HideNotice() {
    if (m_Notice)
        m_Notice->SetActive(false);
}

void FriendWndUI::ShowPageControl(bool show) {
    if (m_PageControl)
        m_PageControl->SetActive(show);
}

// Stops at page 1, which keeps the page number valid for both lists. On the requests tab, which
// has no pages, it does nothing.
void FriendWndUI::OnBack() {
    if (m_ListType == FriendListType::MyFriendList && MyIndex > 1)
        ShowFriendPage(MyIndex - 1);
    else if (m_ListType == FriendListType::NearList && index > 1)
        ShowNearPage(index - 1);
}

void FriendWndUI::OnForward() {
    if (m_ListType == FriendListType::MyFriendList) {
        // Needed before the subtraction below, which would wrap round on an empty list.
        if (AllRelationInfo.empty())
            return;
        // The left side is the last page counted from 0. With 12 friends it is 11 / 6 = 1, so page
        // 1 can go on and page 2 cannot; a 13th friend makes it 2 and opens page 3.
        if ((AllRelationInfo.size() - 1) / PageRows >= MyIndex)
            ShowFriendPage(MyIndex + 1);
    } else if (m_ListType == FriendListType::NearList) {
        // The limit is the fixed NearPages, not the players loaded so far: a page may be turned to
        // before its players are there, and ShowNearPage then asks for them.
        if (index >= NearPages)
            return GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext144"), 1.5f);
        ShowNearPage(index + 1);
    }
}

// Copies both flags to the dots, so it can be run again at any time; it changes no state of its
// own.
void FriendWndUI::UpdateReddot() {
    const RoleStatesMessage& states = PlayerRole::Instance().RoleStatesMessage();
    if (m_ApplyRedDot)
        m_ApplyRedDot->SetActive(states.GetRelationStates());
    if (m_ChatRedDot)
        m_ChatRedDot->SetActive(states.GetCharSrates());
}

void FriendWndUI::OnAddFriendMsg() {
    WindowsManager::Instance().OpenWindow(SearchWndUI::WindowPath);
}

// Opening the chat counts as having seen the messages: the flag is cleared in the player's states,
// so a later UpdateReddot does not bring the dot back, and the dot is hidden here without waiting
// for an event.
void FriendWndUI::OnChatMsg() {
    PlayerRole::Instance().RelationManager().GetFriendMap();
    PlayerRole::Instance().RoleStatesMessage().SetCharStatesFalse();
    if (m_ChatRedDot)
        m_ChatRedDot->SetActive(false);
    SendMsgWndUI::OpenFor(std::nullopt);
}
