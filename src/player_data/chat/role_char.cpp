/*
 * Sends private and table chat lines and keeps the private ones that arrive. m_CharList holds one
 * line for each sender as a preview, while m_CharArrayList queues the messages waiting from that
 * sender. Private messages update both, and events tell listeners to read them again. Table
 * messages are passed straight to a hook and are not stored.
 */
#include "player_data/chat/role_char.h"

#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/friends/role_relation.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleChar> Registration;

bool IsRelation(u32 userId) {
    return PlayerRole::Instance().RelationManager().IsExitesRelation(userId);
}

// The encoder cuts a text that is longer than its field.
bool SendLine(NetCmdType channel, u32 receiver, const std::string& text) {
    CL_Cmd_SendCharInfo request;
    // One command serves both kinds of chat; its type is what tells a private line from a table
    // line.
    request.SetCmdType(channel);
    request.MessageInfo.SrcUserID = Me().GetUserID();
    request.MessageInfo.DestUserID = receiver;
    request.MessageInfo.MessageInfo = text;
    return SendRequest(request);
}

}  // namespace

bool RoleChar::SendMessaggChar(u32 DestUserID, const std::string& MessageInfo, SendMessageCharType type) {
    if (!IsRelation(DestUserID))
        return Refuse(UOM_RoleChar_SendChar_Failed_1);
    // Only typed text is checked for length and content; other types go out unchecked.
    if (type == SendMessageCharType::Text && !IsAllowedText(MessageInfo, 1, FishDataInfo::MAX_ROLECHAR_LENGTH))
        return Refuse(UOM_RoleChar_SendChar_Failed_2);
    return SendLine(CMD_CL_SendCharInfo, DestUserID, MessageInfo);
}

bool RoleChar::SendRoomMessageChar(u32 userID, const std::string& MessageInfo, SendMessageCharType type) {
    const ErrorString& blocked = FishConfig::Instance().m_ErrorString;
    return SendLine(CMD_TABLE_CHAT, userID,
                    type == SendMessageCharType::Text ? blocked.ReplaceString(MessageInfo) : MessageInfo);
}

bool RoleChar::LoadAllCharInfoByUserID(u32 SrcUserID) {
    // Someone who is not a relation gives false with no message, unlike in SendMessaggChar.
    return IsRelation(SrcUserID) && SendRequest(MakeCommand<CL_Cmd_LoadCharListByUserID>(SrcUserID));
}

void RoleChar::ClearCharInfo(u32 DestUserID) {
    // Both stores are cleared together; otherwise a preview would remain for messages that are
    // gone.
    m_CharList.Held().erase(DestUserID);
    m_CharArrayList.erase(DestUserID);
}

bool RoleChar::HandleCmd(const NetCmdBase& obj) {
    if (const auto* line = obj.TryAs<LC_Cmd_SendCharInfo>())
        HandleAddCharInfo(line->MessageInfo);
    else if (const auto* ofOne = obj.TryAs<LC_Cmd_LoadCharListByUserID>())
        HandleLoadCharInfoByUserID(*ofOne);
    else if (const auto* latest = obj.TryAs<LC_Cmd_LoadAllCharInfo>())
        HandleLoadAllCharInfo(*latest);
    return true;
}

bool RoleChar::RoomHandleChats(const NetCmdBase& obj) {
    // As is used without a test, so the caller must pass nothing but a chat line here.
    TableMessageReceived(obj.As<LC_Cmd_SendCharInfo>().MessageInfo);
    return true;
}

void RoleChar::HandleLoadAllCharInfo(const LC_Cmd_LoadAllCharInfo& part) {
    // try_emplace leaves a line that is already held for the sender, so of several lines from one
    // sender the first stays.
    const auto keepFirst = [&](const tagRoleCharInfo& line) { m_CharList.Held().try_emplace(line.SrcUserID, line); };
    if (m_CharList.Receive(part, keepFirst))
        Raise<tagCharListChange>();
}

void RoleChar::HandleLoadCharInfoByUserID(const LC_Cmd_LoadCharListByUserID& part) {
    if (part.IsFirstPart())
        m_CharArrayList.clear();  // Every sender's: the server keeps a message until it has been fetched.
    for (const tagRoleCharInfo& message : RecordsOf(part))
        Enqueue(message);
    if (part.IsLastPart()) {
        // With the waiting messages fetched, the sender's preview is dropped. It goes before the
        // event, so listeners see the final state.
        m_CharList.Held().erase(part.SrcUserID);
        Raise<tagCharContextChange>(part.SrcUserID);
    }
}

void RoleChar::HandleAddCharInfo(const tagRoleCharInfo& message) {
    // Here the newest line replaces the preview, the opposite of keepFirst. Both stores are filled
    // before the event is raised.
    m_CharList.Held()[message.SrcUserID] = message;
    Enqueue(message);
    Raise<tagCharAddCharEvent>(message);
}

void RoleChar::Enqueue(const tagRoleCharInfo& message) {
    // The lookup creates an empty entry for a new sender, which is why SrcUserID is filled in
    // here.
    tagRoleCharArray& waiting = m_CharArrayList[message.SrcUserID];
    waiting.SrcUserID = message.SrcUserID;
    waiting.Array.push_back(message);
}

void RoleChar::OnClear() {
    m_CharList.Clear();
    m_CharArrayList.clear();
}

// OnClear empties both stores silently; this also raises both events, so open views don't keep
// showing old lines.
void RoleChar::ResetInfo() {
    OnClear();
    Raise<tagCharListChange>();
    Raise<tagCharContextChange>();
}
