// The friend chat's lines: the messages that the server kept and those that come, the player's own as sent, who said
// each, and the conversation's history on the device.
#include <algorithm>
#include <iterator>
#include <limits>

#include "base/containers.h"
#include "core/global_hall_ui_mgr.h"
#include "player/avatars/header_manager.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_message.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// A line that the player has just sent, at the device's time.
ChatLine OwnLine(const std::string& text) {
    // Name and face are left to the caller. ShowSender takes both from Me() for the player's own
    // lines, so a voice line can do without them.
    auto line = std::make_shared<ChatInfo>();
    line->m_IsMySelf = true;
    line->m_ChatStr = text;
    line->m_UserID = Me().GetUserID();
    line->m_DataTime = ChatMessage::LocalTimeText();
    return line;
}

}  // namespace

// Takes over the messages held for the chosen friend, passing over those already in the
// conversation. Each match uses up one held line, so repeated texts are counted properly: if three
// equal messages with the same time wait and the history has two, two are passed over and the
// third is added.
void SendMsgWndUI::UpdateChateInfo() {
    const tagRoleCharArray* waiting = Find(Chat().m_CharArrayList, m_FriendID);
    if (!waiting)
        return;
    // The server keeps a message until it is fetched, even one that was shown as it came and so is in the history
    // already. Each of the friend's lines held here stands for one such copy, which is not shown again.
    std::vector<ChatLine> held;
    // Both lists together make up the conversation. The candidates are gathered before the loop
    // because AddMsg extends the conversation: searched live, it would let the second of two equal
    // new messages match the first and be lost.
    for (const std::vector<ChatLine>* lines : {&m_ChatLogList, &m_NOChatLogList}) {
        std::ranges::copy_if(*lines, std::back_inserter(held),
                             [&](const ChatLine& line) { return !line->m_IsMySelf && line->m_UserID == m_FriendID; });
    }
    // A copy, so that the loop does not depend on the chat's own array while AddMsg runs.
    const std::vector<tagRoleCharInfo> messages = waiting->Array;
    for (const tagRoleCharInfo& message : messages) {
        const std::string time = ChatMessage::LogTimeText(message.LogTime);
        // A line keeps its time only as text, so the message's time is put through the same
        // LogTimeText that AddMsg uses before the two are compared.
        const auto copy = std::ranges::find_if(held, [&](const ChatLine& line) {
            return line->m_ChatStr == std::string_view(message.MessageInfo) && line->m_DataTime == time;
        });
        if (copy != held.end())
            held.erase(copy);
        else
            AddMsg(message);
    }
    // Done after the loop, and for the passed-over copies too, so that none of them is taken up at
    // the next call.
    Chat().ClearCharInfo(m_FriendID);
}

// A message from anyone but the chosen friend is not added here; OnHead looks for it when that
// friend is chosen. A sender without a head changes nothing in the window.
void SendMsgWndUI::AddNewMsg(const tagRoleCharInfo& message) {
    if (message.SrcUserID == m_FriendID) {
        AddMsg(message);
        Chat().ClearCharInfo(m_FriendID);
    } else if (const Headinfo* head = Find(mFriendStateInfo, message.SrcUserID)) {
        SocialWidgets::Activate(head->m_Parts.m_Waiting, true);
    }
}

// Called before a line is added, so the new line is never the one to go. With 20 lines it does
// nothing and the new one makes 21; with 21 it takes one away. It drops one line at most, so a
// longer history is not cut down to the limit.
void SendMsgWndUI::DropOldestIfFull() {
    if (m_ChatLogList.size() + m_NOChatLogList.size() <= KeptLines)
        return;
    // The lines of m_ChatLogList come before those of m_NOChatLogList, so the oldest is in the
    // second list only when the first is empty.
    if (!m_ChatLogList.empty())
        ClearMessages(m_ChatLogList.front());
    else
        m_NOChatLogList.erase(m_NOChatLogList.begin());
}

// A sender who is not a friend leaves the line without name or face. The conversation is written
// to the device with every message, so it does not depend on the window being closed in an orderly
// way.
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
    // If the chat does not take the message, the text stays in the box and no bubble or history
    // line is made.
    if (!Chat().SendMessaggChar(m_FriendID, text, SendMessageCharType::Text))
        return;
    // Set before AddMySelfNews, which calls SwitchPlayerMessages at once.
    isUpdateBar = true;
    const ChatLine line = OwnLine(text);
    line->m_Name = Me().GetNickName();
    line->m_FaceID = Me().GetFaceID();
    AddMySelfNews(line);
    m_InputContent->SetText("");
}

// A voice message takes the same path as a typed one but leaves the input box alone, so a line
// half typed survives it.
void SendMsgWndUI::UploadReccordFileCompleteHandler(int /*code*/, const std::string& /*filepath*/,
                                                    const std::string& fileid) {
    const std::string text = ChatMessage::VoiceMessageText(0, fileid);
    if (!Chat().SendMessaggChar(m_FriendID, text, SendMessageCharType::Voice))
        return;
    isUpdateBar = true;
    AddMySelfNews(OwnLine(text));
}

// The lines are appended to what is there, so ShowWnd and OnHead call ClearMessages first.
// m_FriendID must already name the new friend, since it selects the history.
void SendMsgWndUI::LoadChatLogInfo() {
    for (ChatLine& line :
         ChatLog::Read(ChatLogKind::Friend, Me().GetUserID(), m_FriendID, std::numeric_limits<std::size_t>::max()))
        m_NOChatLogList.push_back(std::move(line));
}

// The whole conversation is written each time, the lines of m_ChatLogList first, which keeps it in
// order. It goes under m_FriendID, so the lines in memory must belong to that friend whenever this
// runs.
void SendMsgWndUI::SaveChatLogInfo() {
    std::vector<ChatLine> lines = m_ChatLogList;
    lines.insert(lines.end(), m_NOChatLogList.begin(), m_NOChatLogList.end());
    ChatLog::Write(ChatLogKind::Friend, Me().GetUserID(), m_FriendID, lines);
}

bool SendMsgWndUI::CheckIsHaveNewMsg(u32 userid) {
    const RoleChar::LatestMessages* stored = Chat().GetCharList();
    return stored && stored->contains(userid);
}

// With no list yet there is nothing to decide. If the list names the chosen friend, that friend's
// messages are asked for; otherwise any already held are taken over now.
void SendMsgWndUI::CheckIsHaveNewMsg() {
    if (!Chat().GetCharList())
        return;
    if (CheckIsHaveNewMsg(m_FriendID))
        Chat().LoadAllCharInfoByUserID(m_FriendID);
    else
        UpdateChateInfo();
}

void SendMsgWndUI::UpdateChatInfoHeader(const TexturePtr& tex, u32 userID) {
    SetFirstHeadOf(userID, Picture(tex));
}

void SendMsgWndUI::ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) {
    name.SetText(line.m_IsMySelf ? Me().GetNickName() : line.m_Name);
    // A friend's history keeps no face, so the friend's own is taken.
    u32 face = line.m_IsMySelf ? Me().GetFaceID() : line.m_FaceID;
    // Face 0 stands for an unknown one here. A line from the history with face 0, from a friend
    // whose face is 5, is shown with 5; if the friend's face really is 0, the result is the same.
    if (const RelationRole* sender = FriendOf(line.m_UserID); !line.m_IsMySelf && face == 0 && sender)
        face = sender->GetFaceID();
    TexturePtr held;
    if (face >= GlobalHallUIMgr::BuiltInHeads)
        held =
            HeaderManager::Instance().GetPlayerHeader(line.m_UserID, face, HeaderOptType::HEADER_CHATS, line.m_UserID);
    avatar.SetPicture(held ? Picture(held) : BuiltInHead(face));
}
