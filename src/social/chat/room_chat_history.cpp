// The table chat's history: the lines kept for the player logged on, whether the window is open or not, read from and
// written to the device, and the seat's bubble for each line that comes.
#include "core/scene_main.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/chat/role_char.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_message.h"
#include "social/chat/room_send_msg_wnd_ui.h"

namespace {

u32 MyId() {
    return Me().GetUserID();
}

}  // namespace

// Reads the file again only when the player has changed since the last read. It has to run before
// Append: SaveChatLogInfo writes the whole list, so one not yet read, or still another player's,
// would replace the stored history.
void RoomSendMsgWndUI::KeepHistoryOfPlayer() {
    if (ms_HistoryRead && userID == MyId())
        return;
    userID = MyId();
    ms_HistoryRead = true;
    TotalLogList = ChatLog::Read(ChatLogKind::Table, userID, ChatLog::TableOtherSide, ChatLog::TableLines);
}

ChatLine RoomSendMsgWndUI::MakeLine(const tagRoleCharInfo& pChat) {
    auto line = std::make_shared<ChatInfo>();
    line->m_ChatStr = pChat.MessageInfo;
    line->m_UserID = pChat.SrcUserID;
    // A sender not found at the table leaves the face id and the name at their defaults.
    if (const TableRole* sender = PlayerRole::Instance().TableManager().GetTableRole(pChat.SrcUserID)) {
        line->m_FaceID = sender->GetFaceID();
        line->m_Name = sender->GetNickName();
    }
    line->m_DataTime = ChatMessage::LogTimeText(pChat.LogTime);
    line->m_IsMySelf = pChat.SrcUserID == MyId();
    return line;
}

void RoomSendMsgWndUI::Append(const ChatLine& line) {
    // With 20 lines held, the next one pushes out the oldest, so the list stays at 20.
    if (TotalLogList.size() >= ChatLog::TableLines) {
        // This copy keeps the line alive past the erase and gives ClearMessages a pointer outside
        // the list it erases from.
        const ChatLine oldest = TotalLogList.front();
        TotalLogList.erase(TotalLogList.begin());
        if (Instance) {
            // ClearMessages takes a given line from the shown ones alone, so one still waiting is
            // removed here.
            std::erase(Instance->m_NOChatLogList, oldest);
            Instance->ClearMessages(oldest);
        }
    }
    TotalLogList.push_back(line);
}

bool RoomSendMsgWndUI::AddNewMsg(const tagRoleCharInfo& pChat) {
    NoticeRoom(pChat);
    // An open window keeps the line itself in AddMsg and shows it too; going on from there would
    // store it twice.
    if (Instance) {
        Instance->AddMsg(pChat);
        return true;
    }
    KeepHistoryOfPlayer();
    Append(MakeLine(pChat));
    SaveChatLogInfo();
    return true;
}

void RoomSendMsgWndUI::NoticeRoom(const tagRoleCharInfo& pChat) {
    // A voice message gets no bubble at the seat, and without a running scene the seats are not
    // asked for.
    if (ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup(pChat.MessageInfo)) || !SceneRuntime::SceneLogic())
        return;
    ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    if (const std::optional<ClientSeatId> seat = seats.GetPlayer(pChat.SrcUserID)) {
        if (ScenePlayer* player = seats.GetPlayer(*seat))
            player->Launcher.ShowChats(pChat.MessageInfo);
    }
}

void RoomSendMsgWndUI::AddMsg(const tagRoleCharInfo& pChat) {
    KeepHistoryOfPlayer();
    const ChatLine line = MakeLine(pChat);
    if (line->m_IsMySelf)
        isUpdateBar = true;
    Append(line);
    m_NOChatLogList.push_back(line);
    SaveChatLogInfo();
    SwitchPlayerMessages();
}

void RoomSendMsgWndUI::SaveChatLogInfo() {
    ChatLog::Write(ChatLogKind::Table, MyId(), ChatLog::TableOtherSide, TotalLogList);
}

void RoomSendMsgWndUI::LoadChatLogInfo() {
    // Compared before userID is overwritten, as afterwards the two ids would match for whoever is
    // logged on.
    const bool samePlayer = ms_HistoryRead && userID == MyId();
    userID = MyId();
    ms_HistoryRead = true;
    std::vector<ChatLine> lines =
        ChatLog::Read(ChatLogKind::Table, userID, ChatLog::TableOtherSide, ChatLog::TableLines);
    if (lines.empty()) {
        // A player with no history of their own starts without that of whoever was logged on before.
        if (!samePlayer)
            TotalLogList.clear();
        return;
    }
    // Both lists share the same line objects, which lets Append find a dropped line in the
    // window's lists by its pointer.
    TotalLogList = lines;
    m_NOChatLogList = std::move(lines);
}
