// Gifts between players.
#pragma once

#include "net/protocol/list_part.h"

// A gift received.
struct tagGiffClientInfo {
    u32 OnlyID{};
    u32 dwUserID{};
    u32 dwFaceID{};
    NickNameText NickName;
    u8 DiffTime{};
    WIRE_FIELDS(OnlyID, dwUserID, dwFaceID, NickName, DiffTime)
};

// Counts today's gifts to one player. SendSum is a byte, so it can show 255 at most.
struct tagNowDaySendGiffInfo {
    u32 dwUserID{};
    u8 SendSum{};
    WIRE_FIELDS(dwUserID, SendSum)
};

struct CL_Cmd_GetRoleGiff : ToServer<CMD_CL_GetRoleGiff> {};
struct LC_Cmd_GetRoleGiff : ListPart<CMD_LC_GetRoleGiff, tagGiffClientInfo> {};

// Collects one gift. The answer repeats GiffID, so the client can tell which gift in its list was
// dealt with.
struct CL_Cmd_GetRoleGiffReward : ToServer<CMD_CL_GetRoleGiffReward> {
    u32 GiffID{};
    WIRE_FIELDS(GiffID)
};

struct LC_Cmd_GetRoleGiffReward : ToClient<CMD_LC_GetRoleGiffReward> {
    u32 GiffID{};
    WIRE_FIELDS(GiffID)
};

// Names no gifts: the server picks them and lists the ids in its answer, which may come in parts.
struct CL_Cmd_GetAllRoleGiffReward : ToServer<CMD_CL_GetAllRoleGiffReward> {};

// Gift ids.
struct LC_Cmd_GetAllRoleGiffReward : ListPart<CMD_LC_GetAllRoleGiffReward, u32> {};

struct CL_Cmd_GetRoleNowDaySendGiff : ToServer<CMD_CL_GetRoleNowDaySendGiff> {};
struct LC_Cmd_GetRoleNowDaySendGiff : ListPart<CMD_LC_GetRoleNowDaySendGiff, tagNowDaySendGiffInfo> {};

// Gift ids.
struct LC_Cmd_DelRoleGiff : ListPart<CMD_LC_DelRoleGiff, u32> {};

struct CL_Cmd_AddRoleGiff : ToServer<CMD_CL_AddRoleGiff> {
    u32 dwDestUserID{};
    WIRE_FIELDS(dwDestUserID)
};

// Goes to the giver, and repeats the receiver's id so that several gifts sent in a row can be told
// apart.
struct LC_Cmd_AddRoleGiffResult : ToClient<CMD_LC_AddRoleGiffResult> {
    u32 dwDestUserID{};
    bool Result{};
    WIRE_FIELDS(dwDestUserID, Result)
};

// Goes to the receiver, with the same record as the full list, so the new gift can simply be added
// to it.
struct LC_Cmd_AddBeRoleGiff : ToClient<CMD_LC_AddBeRoleGiff> {
    tagGiffClientInfo GiffInfo;
    WIRE_FIELDS(GiffInfo)
};
