// Rewards for time spent online.
#pragma once

#include "net/protocol/list_part.h"

struct CL_Cmd_GetOnlineReward : ToServer<CMD_CL_GetOnlineReward> {
    u8 ID{};
    WIRE_FIELDS(ID)
};

struct LC_Cmd_GetOnlineReward : ToClient<CMD_LC_GetOnlineReward> {
    u8 RewardID{};
    u32 States{};  // Bit ID - 1 is set once reward ID has been claimed.
    bool Result{};
    u32 OnlineSec{};
    WIRE_FIELDS(RewardID, States, Result, OnlineSec)
};

struct CL_Cmd_GetAllOnlineReward : ToServer<CMD_CL_GetAllOnlineReward> {};

// Reward ids.
struct LC_Cmd_GetAllOnlineReward : ListPart<CMD_LC_GetAllOnlineReward, u8> {};

// A reward's time has come by the client's clock. The client sends it, despite the number's name.
struct CL_Cmd_NoticeOnlineRewardComplete : ToServer<CMD_LC_NoticeOnlineRewardComplete> {
    u8 ID{};
    WIRE_FIELDS(ID)
};

struct CL_Cmd_GetOnlineSec : ToServer<CMD_CL_OnlineSec> {};

struct LC_Cmd_GetOnlineSec : ToClient<CMD_LC_OnlineSec> {
    u32 OnlineSec{};
    u8 ID{};
    WIRE_FIELDS(OnlineSec, ID)
};
