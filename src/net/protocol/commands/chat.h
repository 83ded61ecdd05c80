// Private chat, and the player's feedback.
#pragma once

#include "net/protocol/list_part.h"

// One line of chat.
struct tagRoleCharInfo {
    u32 SrcUserID{};
    u32 DestUserID{};
    ChatText MessageInfo;
    i64 LogTime{};
    WIRE_FIELDS(SrcUserID, DestUserID, MessageInfo, LogTime)
};

struct CL_Cmd_LoadAllCharInfo : ToServer<CMD_CL_LoadAllCharInfo> {};
struct LC_Cmd_LoadAllCharInfo : ListPart<CMD_LC_LoadAllCharInfo, tagRoleCharInfo> {};

struct CL_Cmd_LoadCharListByUserID : ToServer<CMD_CL_LoadCharListByUserID> {
    u32 SrcUserID{};
    WIRE_FIELDS(SrcUserID)
};

// The lines exchanged with one player.
struct LC_Cmd_LoadCharListByUserID : ListPart<CMD_LC_LoadCharListByUserID, tagRoleCharInfo> {
    u32 SrcUserID{};
    WIRE_FIELDS(SrcUserID, States, Sum, Array)
};

// Sent as CMD_TABLE_CHAT, this and its answer are the table's chat.
struct CL_Cmd_SendCharInfo : ToServer<CMD_CL_SendCharInfo> {
    tagRoleCharInfo MessageInfo;
    WIRE_FIELDS(MessageInfo)
};

struct LC_Cmd_SendCharInfo : ToClient<CMD_LC_SendCharInfo> {
    tagRoleCharInfo MessageInfo;
    WIRE_FIELDS(MessageInfo)
};

struct CL_Cmd_SendFeedBack : ToServer<CMD_CL_SendFeedBack> {
    ChatText MessageInfo;
    WIRE_FIELDS(MessageInfo)
};
