// The friend chat's list of heads: a copy of the head template for each friend, its online state, and the mark of
// waiting messages with their count.
#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "player/avatars/header_manager.h"
#include "player/events/social_events.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/controls/slider.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr std::string_view OnlineColor = "1EFF00FF";
constexpr std::string_view OfflineColor = "545454FF";
// More waiting messages than this show as "9+".
constexpr std::size_t CountedMessages = 8;

}  // namespace

// The paths start at the head that AddHead hands to BindWidgets, not at the window. The count and
// the "red/jia" node lie under "red", so switching off that one node hides the whole mark.
std::span<const WidgetField<ChatHeadParts>> ChatHeadParts::DeclaredWidgets() {
    static constexpr WidgetField<ChatHeadParts> widgets[]{
        WidgetAt<&ChatHeadParts::m_Avatar>("head"),         WidgetAt<&ChatHeadParts::m_Gender>("sex"),
        WidgetAt<&ChatHeadParts::m_Name>("name"),           WidgetAt<&ChatHeadParts::m_State>("state"),
        WidgetAt<&ChatHeadParts::m_Waiting>("red"),         WidgetAt<&ChatHeadParts::m_WaitingCount>("red/Label"),
        WidgetAt<&ChatHeadParts::m_ManyWaiting>("red/jia"),
    };
    return widgets;
}

// The chosen friend is settled by overwriting m_FriendID. A userid other than 0 wins, then the
// last friend with waiting messages, then the last one online, then the first in the list. With
// friends 5, 7 and 9, where 7 is online and 5 and 9 have messages, 9 is chosen and the heads stand
// as 9, 5, 7. With no friends and userid 0, m_FriendID keeps its former value.
void SendMsgWndUI::InitHeadView(u32 userid) {
    // A second showing builds the list anew, so that nobody is listed or counted twice.
    for (const auto& [id, head] : mFriendStateInfo) {
        if (head.m_HeadObject)
            head.m_HeadObject->Destroy();
    }
    mFriendStateInfo.clear();
    // OnHead ignores the head it handled last, so this is emptied for the new head to be accepted
    // when ShowWnd chooses it.
    mLastHeadObject = nullptr;
    if (mSelectHead)
        mSelectHead->SetActive(false);
    if (!m_HeadGrid || !m_HeadClone)
        return;
    const Ref<Grid> grid = m_HeadGrid->Get<Grid>();
    // Collected here and moved to the front only after the loop. Moved within it, they would be
    // pushed down again by each online friend that follows.
    std::vector<u32> waiting;
    bool first = true;
    for (const auto& [id, role] : Friends()) {
        const Headinfo& info = AddHead(id, role);
        if (first)
            m_FriendID = id;
        first = false;

        // Both are needed: the list of latest messages tells that something waits, and this array
        // gives the number to show.
        const tagRoleCharArray* messages = Find(Chat().m_CharArrayList, id);
        if (CheckIsHaveNewMsg(id) && messages) {
            m_FriendID = id;
            ShowWaiting(info, messages->Array.size());
            waiting.push_back(id);
        }
        if (role.IsOnline()) {
            m_FriendID = id;
            info.m_HeadObject->SetSiblingIndex(0);
        }
    }
    // It goes by whether mFriendStateInfo is empty, so it has to follow the loop that fills it.
    ShowWhetherFriends();
    for (const u32 id : waiting) {
        mFriendStateInfo[id].m_HeadObject->SetSiblingIndex(0);
        m_FriendID = id;
    }
    if (userid != 0)
        m_FriendID = userid;
    // The grid is arranged once, after the last change of order.
    if (grid)
        grid->Arrange();
    ShowOnlineCount();
}

// The copy is named after the friend's id in decimal, and OnHead parses that name to learn whose
// head was pressed, so the name must stay a bare number. The reference returned points into
// mFriendStateInfo, and InitHeadView uses it only until it adds the next head.
const Headinfo& SendMsgWndUI::AddHead(u32 id, const RelationRole& role) {
    const Ref<Node> head = m_HeadClone->Clone(m_HeadGrid);
    head->SetName(Format("{0}", id));
    head->SetScale(1);
    head->SetPosition({0, 0, 0});
    head->SetActive(true);
    // Its first press fetches the friend's waiting lines, which the server then drops: not a harmless repeat.
    ::OnClick(this, head, {}, HeldPress("the chat opened on the first press, where its head does nothing"),
              [this](Node& touched) { OnHead(touched); });
    // The record goes into the map first and is bound there, so that the widgets land in the kept
    // record and not in a temporary one.
    Headinfo& info = mFriendStateInfo[id] = Headinfo{id, head, {}};
    BindWidgets(info.m_Parts, *head);
    const ChatHeadParts& parts = info.m_Parts;

    // Only faces from BuiltInHeads upwards are asked of the HeaderManager. If it holds none, a
    // built-in head fills the place, and SetHeader can replace it later.
    if (parts.m_Avatar) {
        TexturePtr held;
        if (role.GetFaceID() >= GlobalHallUIMgr::BuiltInHeads)
            held = HeaderManager::Instance().GetPlayerHeader(id, role.GetFaceID(), HeaderOptType::HEADER_CHATS, id);
        parts.m_Avatar->SetPicture(held ? Picture(held) : BuiltInHead(role.GetFaceID()));
    }
    if (parts.m_Gender)
        parts.m_Gender->SetSprite(role.GetGender() ? "atlas_girl2" : "atlas_boy2");
    ShowState(info);
    SocialWidgets::SetText(parts.m_Name, role.GetNickName(), NameLength);
    SocialWidgets::Activate(parts.m_Waiting, false);
    return info;
}

// Eight messages show "8" with m_ManyWaiting off; nine show "9+" with it on.
void SendMsgWndUI::ShowWaiting(const Headinfo& head, std::size_t count) {
    const ChatHeadParts& parts = head.m_Parts;
    SocialWidgets::Activate(parts.m_Waiting, true);
    SocialWidgets::SetText(parts.m_WaitingCount, count > CountedMessages ? std::string("9+") : ToText(count));
    SocialWidgets::Activate(parts.m_ManyWaiting, count > CountedMessages);
}

void SendMsgWndUI::ShowWhetherFriends() {
    const bool none = mFriendStateInfo.empty();
    SocialWidgets::SetText(m_NoFriendsLabel, StringTable::GetString("ohtertext19"));
    SocialWidgets::Activate(m_NoFriends, none);
    SocialWidgets::Activate(m_Buttons, !none);
    if (mChatBar)
        mChatBar->GetNode().SetActive(!none);  // Nothing to scroll.
}

// The state is read from the friend's present record, not from anything kept in the head. Someone
// who is no longer a friend gets the offline colour.
void SendMsgWndUI::ShowState(const Headinfo& head) {
    const RelationRole* role = FriendOf(head.m_UserID);
    if (const auto color = Color::FromHex(role && role->IsOnline() ? OnlineColor : OfflineColor);
        color && head.m_Parts.m_State)
        head.m_Parts.m_State->SetColor(*color);
}

// A head whose friend has gone from the relations still counts in the total but not as online.
// Three heads with two friends online fill the text with 2 and 3.
void SendMsgWndUI::ShowOnlineCount() {
    // Counted afresh, as a change of state may be told twice.
    OnlineFriends = 0;
    for (const auto& [id, head] : mFriendStateInfo) {
        if (const RelationRole* role = FriendOf(id); role && role->IsOnline())
            ++OnlineFriends;
    }
    SocialWidgets::SetText(m_FriendsState, StringTable::Fill("ChatText3", OnlineFriends, mFriendStateInfo.size()));
}

Ref<Node> SendMsgWndUI::HeadOf(u32 userId) const {
    const Headinfo* head = Find(mFriendStateInfo, userId);
    return head ? head->m_HeadObject : Ref<Node>();
}

// Someone without a head is ignored: this never adds to the list.
void SendMsgWndUI::UpdateFriendsState(u32 userId) {
    const Headinfo* head = Find(mFriendStateInfo, userId);
    if (!head)
        return;
    ShowState(*head);
    ShowOnlineCount();
}

// An empty texture leaves the present picture alone. The head in the list and the bubbles are
// updated separately, and the bubbles only for others than the player.
void SendMsgWndUI::SetHeader(const FriendHeader& header) {
    if (!header.tex)
        return;
    if (const Headinfo* head = Find(mFriendStateInfo, header.userID); head && head->m_Parts.m_Avatar)
        head->m_Parts.m_Avatar->SetPicture(Picture(header.tex));
    if (header.userID != Me().GetUserID())
        UpdateChatInfoHeader(header.tex, header.userID);
}
