/*
 * Opens the friend chat's window, ties it to its events and switches it from one friend's
 * conversation to another's. OpenFor opens the window and raises ShowSend, on which ShowWnd builds
 * the heads and picks a friend. A pressed head and ShowWnd's choice both end in OnHead, which
 * swaps draft, history and waiting messages. m_FriendID says whose history is read and written, so
 * it is set before anything is loaded. m_DraftOwner is kept apart from it because the input box
 * still holds the former friend's text when m_FriendID has already moved on.
 */
#include "social/chat/send_msg_wnd_ui.h"

#include "base/containers.h"
#include "core/windows/windows_manager.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_relation.h"
#include "social/widget_setters.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(SendMsgWndUI);

std::span<const WidgetField<SendMsgWndUI>> SendMsgWndUI::DeclaredWidgets() {
    static constexpr auto widgets = WithChatArea<SendMsgWndUI>(std::array{
        WidgetAt<&SendMsgWndUI::m_HeadGrid>("Friends/HeadView/Item"),
        WidgetAt<&SendMsgWndUI::m_HeadClone>("Friends/HeadView/Clone"),
        WidgetAt<&SendMsgWndUI::mSelectHead>("Friends/HeadView/select"),
        WidgetAt<&SendMsgWndUI::m_FriendsState>("Friends/FriendsState"),
        WidgetAt<&SendMsgWndUI::m_Buttons>("Friends/Button"),
        WidgetAt<&SendMsgWndUI::m_NoFriends>("Friends/NoneMail"),
        WidgetAt<&SendMsgWndUI::m_NoFriendsLabel>("Friends/NoneMail/Label"),
        ClickAt<&SendMsgWndUI::Close>("Close"),
        HeldAt<&SendMsgWndUI::OnSendMsg>("Friends/Button/quick",
                                         "the box is emptied as the line goes, and an empty box sends nothing"),
    });
    return widgets;
}

RoleChar& SendMsgWndUI::Chat() {
    return PlayerRole::Instance().RoleChar();
}

// The static empty map lets callers loop and search without a check for null while there is no
// friend map.
const OrderedMap<u32, RelationRole>& SendMsgWndUI::Friends() {
    static const RoleRelation::Roles none;
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    return friends ? *friends : none;
}

const RelationRole* SendMsgWndUI::FriendOf(u32 userId) {
    return Find(Friends(), userId);
}

// ShowSend is raised from the callback because the window listens for it only after OnCreate. An
// empty friendId leaves the choice to InitHeadView.
void SendMsgWndUI::OpenFor(std::optional<u32> friendId) {
    WindowsManager::Instance().OpenWindow(
        WindowPath,
        {Forever(), [friendId](Node&) { EventsManager::UINotificationEvents(UIEvent::ShowSend, friendId); }});
}

void SendMsgWndUI::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateFriendsState, [this](u32 userId) { UpdateFriendsState(userId); });
    UIRegistrationEvent(UIEvent::UpdateChateInfo, [this] { UpdateChateInfo(); });
    UIRegistrationEvent(UIEvent::AddNewMsg, [this](const tagCharAddCharEvent& event) { AddNewMsg(event.pInfo); });
    UIRegistrationEvent(UIEvent::ShowSend, [this](const std::optional<u32>& chosen) { ShowWnd(chosen); });
    UIRegistrationEvent(UIEvent::SendSetHeader, [this](const FriendHeader& header) { SetHeader(header); });
    // Shown before the friends had arrived, the window lists them once they have.
    UIRegistrationEvent(UIEvent::UpdateListData, [this] {
        // All three conditions are needed: once heads are listed, a later update must not run
        // ShowWnd, which would clear the open conversation. m_FriendID is passed on so that a
        // friend asked for before the list arrived is still the one chosen.
        if (m_Shown && mFriendStateInfo.empty() && !Friends().empty())
            ShowWnd(m_FriendID != 0 ? std::optional<u32>(m_FriendID) : std::nullopt);
    });
    BindWidgets(*this);
    FindChatParts();
    if (m_InputContent)
        m_InputContent->Submitted.Add(this, [this] { OnSendMsg(); });
}

void SendMsgWndUI::Close() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void SendMsgWndUI::OnDestroy() {
    ChatWindow::OnDestroy();
    ResetChatArea();
}

void SendMsgWndUI::ShowWnd(std::optional<u32> friendId) {
    // The draft is stored before the box is emptied below, and the owner is then set to 0.
    // Otherwise the KeepDraft in OnHead would find the box empty and erase the draft just stored.
    // If friend 7's box holds "hello", it is kept under 7, and choosing 7 again puts it back.
    KeepDraft();
    m_DraftOwner = 0;
    m_Shown = true;
    InitHeadView(friendId.value_or(0));
    ClearMessages();
    if (m_InputContent)
        m_InputContent->SetText("");
    m_UserID = Me().GetUserID();
    // InitHeadView sets this as well, but not when it returns early for want of the grid or the
    // template.
    if (friendId)
        m_FriendID = *friendId;
    // Choosing the head loads the conversation.
    if (const Ref<Node> head = HeadOf(m_FriendID))
        return OnHead(*head);
    // Reached when m_FriendID has no head, as when the friends have not arrived. The conversation
    // is then loaded without a draft owner, so text typed now is not kept as a draft.
    LoadChatLogInfo();
    SwitchPlayerMessages();
    CheckIsHaveNewMsg();
}

// An empty box erases the stored draft, so that a line already sent or deleted does not come back
// with the friend.
void SendMsgWndUI::KeepDraft() {
    if (!m_DraftOwner || !m_InputContent)
        return;
    if (m_InputContent->Text().empty())
        m_Drafts.erase(m_DraftOwner);
    else
        m_Drafts[m_DraftOwner] = m_InputContent->Text();
}

// Pressing the head already chosen does nothing, which keeps the conversation and the text being
// typed.
void SendMsgWndUI::OnHead(Node& head) {
    if (mLastHeadObject && mLastHeadObject.Get() == &head)
        return;
    ClearMessages();
    if (mChatScrollView)
        mChatScrollView->ResetPosition();
    mLastHeadObject = &head;
    const std::optional<u32> userId = Parse<u32>(head.Name());
    if (!userId)
        return;
    if (mChatPanel)
        Spring::Start(*mChatPanel, {0, 0}).SetEnabled(false);
    IsSpringPanelNo = true;
    TotalHeight = 0;
    m_FriendID = *userId;
    // m_DraftOwner still names the former friend here, so the text goes to the right one. It may
    // change only after the box has been filled with the new friend's draft.
    KeepDraft();
    if (m_InputContent) {
        const std::string* draft = Find(m_Drafts, *userId);
        m_InputContent->SetText(draft ? *draft : "");
    }
    m_DraftOwner = *userId;
    if (mSelectHead) {
        mSelectHead->SetParent(&head);
        mSelectHead->SetPosition({0, 0, 0});
        mSelectHead->SetScale(1);
        mSelectHead->SetActive(true);
    }
    if (const Headinfo* info = Find(mFriendStateInfo, *userId))
        SocialWidgets::Activate(info->m_Parts.m_Waiting, false);
    LoadChatLogInfo();
    SwitchPlayerMessages();
    // This must come after the history is loaded: UpdateChateInfo recognises copies by the lines
    // held, and with none held it would show them a second time.
    CheckIsHaveNewMsg();
}
