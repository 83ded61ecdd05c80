#include "social/chat/send_msg_wnd_ui.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_message.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(SendMsgWndUI);

// clang-format off
const ChatLayoutStyle SendMsgWndUI::Layout{
    .TimePosition = {275, 50},
    .AvatarPosition = {3.3f, 3.6f},
    .OwnHeadShift = {-30, 0},
    .OwnName = {-4.8f, 75},
    .OwnBubbleShift = {-35, 12},
    .OtherHead = Vec2(-13, -53),
    .OtherName = {88, 77},
    .OtherBubble = Vec2(75, 2),
    .OwnLabel = {-50, 10},
    .OtherLabel = {10, 10},
    .OwnPicture = {-50, 8},
    .OtherPicture = {10, 4},
    .RowHeight = 50,
    .BubbleMargin = 30,
    .BubbleReduction = 0,
    .VoiceOnEveryLine = false,
    .AlignOffset = 30,
    .AlignOwn = 20,
    .AlignOther = -20,
    .RowShift = 0,
    .LineGap = 66,
    .FirstScrollSetsBar = false,
};
// clang-format on

namespace {

constexpr std::string_view OnlineColor = "1EFF00FF";
constexpr std::string_view OfflineColor = "545454FF";
// More waiting messages than this show as "9+".
constexpr std::size_t CountedMessages = 8;

RoleChar& Chat() {
    return PlayerRole::Instance().RoleChar();
}

const RoleRelation::Roles& Friends() {
    static const RoleRelation::Roles none;
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    return friends ? *friends : none;
}

const RelationRole* FriendOf(u32 userId) {
    return Find(Friends(), userId);
}

// A line that the player has just sent, at the device's time.
ChatLine OwnLine(const std::string& text) {
    auto line = std::make_shared<ChatInfo>();
    line->m_IsMySelf = true;
    line->m_ChatStr = text;
    line->m_UserID = Me().GetUserID();
    line->m_DataTime = ChatMessage::LocalTimeText();
    return line;
}

}  // namespace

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
        if (m_Shown && mFriendStateInfo.empty() && !Friends().empty())
            ShowWnd(m_FriendID != 0 ? std::optional<u32>(m_FriendID) : std::nullopt);
    });
    FindChatParts();
    m_HeadGrid = GetNode().Find("Friends/HeadView/Item");
    m_HeadClone = GetNode().Find("Friends/HeadView/Clone");
    mSelectHead = GetNode().Find("Friends/HeadView/select");
    OnClick("Close", [] { WindowsManager::Instance().DestroyWindow(WindowPath); });
    OnClick("Friends/Button/quick", [this] { OnSendMsg(); });
    if (m_InputContent)
        m_InputContent->Submitted.Add(this, [this] { OnSendMsg(); });
}

void SendMsgWndUI::OnDestroy() {
    ChatWindow::OnDestroy();
    ResetChatArea();
}

void SendMsgWndUI::ShowWnd(std::optional<u32> friendId) {
    m_Shown = true;
    InitHeadView(friendId.value_or(0));
    ClearMessages();
    if (m_InputContent)
        m_InputContent->SetText("");
    m_UserID = Me().GetUserID();
    if (friendId)
        m_FriendID = *friendId;
    // Choosing the head loads the conversation.
    if (const Ref<Node> head = HeadOf(m_FriendID))
        return OnHead(*head);
    LoadChatLogInfo();
    SwitchPlayerMessages();
    CheckIsHaveNewMsg();
}

void SendMsgWndUI::InitHeadView(u32 userid) {
    // A second showing builds the list anew, so that nobody is listed or counted twice.
    for (const auto& [id, head] : mFriendStateInfo) {
        if (head.m_HeadObject)
            head.m_HeadObject->Destroy();
    }
    mFriendStateInfo.clear();
    mLastHeadObject = nullptr;
    if (mSelectHead)
        mSelectHead->SetActive(false);
    if (!m_HeadGrid || !m_HeadClone)
        return;
    const Ref<Grid> grid = m_HeadGrid->Get<Grid>();
    std::vector<u32> waiting;
    bool first = true;
    for (const auto& [id, role] : Friends()) {
        const Ref<Node> head = m_HeadClone->Clone(m_HeadGrid);
        head->SetName(Format("{0}", id));
        head->SetScale(1);
        head->SetPosition({0, 0, 0});
        head->SetActive(true);
        OnClick(head, [this](Node& touched) { OnHead(touched); });
        const Headinfo& info = mFriendStateInfo[id] = Headinfo{id, head};

        if (const Ref<Sprite> avatar = head->Find<Sprite>("head")) {
            TexturePtr held;
            if (role.GetFaceID() >= GlobalHallUIMgr::BuiltInHeads)
                held = HeaderManager::Instance().GetPlayerHeader(id, role.GetFaceID(), HeaderOptType::HEADER_CHATS, id);
            avatar->SetPicture(held ? Picture(held) : BuiltInHead(role.GetFaceID()));
        }
        GameTools::SetSpriteName(head, "sex", role.GetGender() ? "atlas_girl2" : "atlas_boy2");
        ShowState(info);
        GameTools::SetLabelText(head, "name", role.GetNickName(), NameLength);
        GameTools::SetActive(head, "red", false);
        if (first)
            m_FriendID = id;
        first = false;

        const tagRoleCharArray* messages = Find(Chat().m_CharArrayList, id);
        if (CheckIsHaveNewMsg(id) && messages) {
            m_FriendID = id;
            GameTools::SetActive(head, "red", true);
            const std::size_t count = messages->Array.size();
            GameTools::SetLabelText(head, "red/Label", count > CountedMessages ? std::string("9+") : ToText(count));
            GameTools::SetActive(head, "red/jia", count > CountedMessages);
            waiting.push_back(id);
        }
        if (role.IsOnline()) {
            m_FriendID = id;
            head->SetSiblingIndex(0);
        }
    }
    const bool none = mFriendStateInfo.empty();
    GameTools::SetLabelText(GetNode(), "Friends/NoneMail/Label", StringTable::GetString("ohtertext19"));
    GameTools::SetActive(GetNode(), "Friends/NoneMail", none);
    GameTools::SetActive(GetNode(), "Friends/Button", !none);
    GameTools::SetActive(GetNode(), "Friends/chatbar", !none);  // Nothing to scroll.
    for (const u32 id : waiting) {
        mFriendStateInfo[id].m_HeadObject->SetSiblingIndex(0);
        m_FriendID = id;
    }
    if (userid != 0)
        m_FriendID = userid;
    if (grid)
        grid->Arrange();
    ShowOnlineCount();
}

void SendMsgWndUI::ShowState(const Headinfo& head) {
    const RelationRole* role = FriendOf(head.m_UserID);
    GameTools::SetSpriteColor(head.m_HeadObject, "state", role && role->IsOnline() ? OnlineColor : OfflineColor);
}

void SendMsgWndUI::ShowOnlineCount() {
    // Counted afresh, as a change of state may be told twice.
    OnlineFriends = 0;
    for (const auto& [id, head] : mFriendStateInfo) {
        if (const RelationRole* role = FriendOf(id); role && role->IsOnline())
            ++OnlineFriends;
    }
    GameTools::SetLabelText(GetNode(), "Friends/FriendsState",
                            StringTable::Fill("ChatText3", OnlineFriends, mFriendStateInfo.size()));
}

Ref<Node> SendMsgWndUI::HeadOf(u32 userId) const {
    const Headinfo* head = Find(mFriendStateInfo, userId);
    return head ? head->m_HeadObject : Ref<Node>();
}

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
    if (mSelectHead) {
        mSelectHead->SetParent(&head);
        mSelectHead->SetPosition({0, 0, 0});
        mSelectHead->SetScale(1);
        mSelectHead->SetActive(true);
    }
    GameTools::SetActive(&head, "red", false);
    LoadChatLogInfo();
    SwitchPlayerMessages();
    CheckIsHaveNewMsg();
}

bool SendMsgWndUI::CheckIsHaveNewMsg(u32 userid) {
    const RoleChar::LatestMessages* stored = Chat().GetCharList();
    return stored && stored->contains(userid);
}

void SendMsgWndUI::CheckIsHaveNewMsg() {
    if (!Chat().GetCharList())
        return;
    if (CheckIsHaveNewMsg(m_FriendID))
        Chat().LoadAllCharInfoByUserID(m_FriendID);
    else
        UpdateChateInfo();
}

void SendMsgWndUI::UpdateChateInfo() {
    const tagRoleCharArray* waiting = Find(Chat().m_CharArrayList, m_FriendID);
    if (!waiting)
        return;
    // The server keeps a message until it is fetched, even one that was shown as it came and so is in the history
    // already. Each of the friend's lines held here stands for one such copy, which is not shown again.
    std::vector<ChatLine> held;
    for (const std::vector<ChatLine>* lines : {&m_ChatLogList, &m_NOChatLogList}) {
        std::ranges::copy_if(*lines, std::back_inserter(held),
                             [&](const ChatLine& line) { return !line->m_IsMySelf && line->m_UserID == m_FriendID; });
    }
    const std::vector<tagRoleCharInfo> messages = waiting->Array;
    for (const tagRoleCharInfo& message : messages) {
        const std::string time = ChatMessage::LogTimeText(message.LogTime);
        const auto copy = std::ranges::find_if(held, [&](const ChatLine& line) {
            return line->m_ChatStr == std::string_view(message.MessageInfo) && line->m_DataTime == time;
        });
        if (copy != held.end())
            held.erase(copy);
        else
            AddMsg(message);
    }
    Chat().ClearCharInfo(m_FriendID);
}

void SendMsgWndUI::AddNewMsg(const tagRoleCharInfo& message) {
    if (message.SrcUserID == m_FriendID) {
        AddMsg(message);
        Chat().ClearCharInfo(m_FriendID);
    } else if (const Ref<Node> head = HeadOf(message.SrcUserID)) {
        GameTools::SetActive(head, "red", true);
    }
}

void SendMsgWndUI::DropOldestIfFull() {
    if (m_ChatLogList.size() + m_NOChatLogList.size() <= KeptLines)
        return;
    if (!m_ChatLogList.empty())
        ClearMessages(m_ChatLogList.front());
    else
        m_NOChatLogList.erase(m_NOChatLogList.begin());
}

void SendMsgWndUI::AddMsg(const tagRoleCharInfo& pChat) {
    auto line = std::make_shared<ChatInfo>();
    line->m_ChatStr = pChat.MessageInfo;
    line->m_UserID = pChat.SrcUserID;
    line->m_DataTime = ChatMessage::LogTimeText(pChat.LogTime);
    if (const RelationRole* sender = FriendOf(pChat.SrcUserID)) {
        line->m_FaceID = sender->GetFaceID();
        line->m_Name = sender->GetNickName();
    }
    DropOldestIfFull();
    m_NOChatLogList.push_back(line);
    SaveChatLogInfo();
    SwitchPlayerMessages();
}

void SendMsgWndUI::AddMySelfNews(const ChatLine& item) {
    DropOldestIfFull();
    m_NOChatLogList.push_back(item);
    SaveChatLogInfo();
    SwitchPlayerMessages();
}

void SendMsgWndUI::OnSendMsg() {
    if (!m_InputContent || m_InputContent->Text().empty())
        return;
    const std::string text = m_InputContent->Text();
    if (!Chat().SendMessaggChar(m_FriendID, text, SendMessageCharType::Text))
        return;
    isUpdateBar = true;
    const ChatLine line = OwnLine(text);
    line->m_Name = Me().GetNickName();
    line->m_FaceID = Me().GetFaceID();
    AddMySelfNews(line);
    m_InputContent->SetText("");
}

void SendMsgWndUI::UploadReccordFileCompleteHandler(int /*code*/, const std::string& /*filepath*/,
                                                    const std::string& fileid) {
    const std::string text = ChatMessage::VoiceMessageText(0, fileid);
    if (!Chat().SendMessaggChar(m_FriendID, text, SendMessageCharType::Voice))
        return;
    isUpdateBar = true;
    AddMySelfNews(OwnLine(text));
}

void SendMsgWndUI::UpdateFriendsState(u32 userId) {
    const Headinfo* head = Find(mFriendStateInfo, userId);
    if (!head)
        return;
    ShowState(*head);
    ShowOnlineCount();
}

void SendMsgWndUI::SetHeader(const FriendHeader& header) {
    if (!header.tex)
        return;
    if (const Ref<Node> head = HeadOf(header.userID)) {
        if (const Ref<Sprite> avatar = head->TryFind<Sprite>("head"))
            avatar->SetPicture(Picture(header.tex));
    }
    if (header.userID != Me().GetUserID())
        UpdateChatInfoHeader(header.tex, header.userID);
}

void SendMsgWndUI::UpdateChatInfoHeader(const TexturePtr& tex, u32 userID) {
    SetFirstHeadOf(userID, Picture(tex));
}

void SendMsgWndUI::LoadChatLogInfo() {
    for (ChatLine& line :
         ChatLog::Read(ChatLogKind::Friend, Me().GetUserID(), m_FriendID, std::numeric_limits<std::size_t>::max()))
        m_NOChatLogList.push_back(std::move(line));
}

void SendMsgWndUI::SaveChatLogInfo() {
    std::vector<ChatLine> lines = m_ChatLogList;
    lines.insert(lines.end(), m_NOChatLogList.begin(), m_NOChatLogList.end());
    ChatLog::Write(ChatLogKind::Friend, Me().GetUserID(), m_FriendID, lines);
}

void SendMsgWndUI::ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) {
    name.SetText(line.m_IsMySelf ? Me().GetNickName() : line.m_Name);
    // A friend's history keeps no face, so the friend's own is taken.
    u32 face = line.m_IsMySelf ? Me().GetFaceID() : line.m_FaceID;
    if (const RelationRole* sender = FriendOf(line.m_UserID); !line.m_IsMySelf && face == 0 && sender)
        face = sender->GetFaceID();
    TexturePtr held;
    if (face >= GlobalHallUIMgr::BuiltInHeads)
        held =
            HeaderManager::Instance().GetPlayerHeader(line.m_UserID, face, HeaderOptType::HEADER_CHATS, line.m_UserID);
    avatar.SetPicture(held ? Picture(held) : BuiltInHead(face));
}
