// The lottery at the table.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct CL_Cmd_GetLotteryReward : ToServer<CMD_CL_GetLotteryReward> {
    u8 LotteryID{};
    WIRE_FIELDS(LotteryID)
};

struct LC_Cmd_GetLotteryReward : ToClient<CMD_LC_GetLotteryReward> {
    u8 LotteryID{};
    u16 RewardID{};
    bool Result{};
    WIRE_FIELDS(LotteryID, RewardID, Result)
};

struct CL_Cmd_LotteryUIStates : ToServer<CMD_CL_LotteryUIStates> {
    u32 dwUserID{};
    bool IsOpen{};
    WIRE_FIELDS(dwUserID, IsOpen)
};

struct LC_Cmd_LotteryUIStates : ToClient<CMD_LC_LotteryUIStates> {
    u32 dwUserID{};
    bool IsOpen{};
    WIRE_FIELDS(dwUserID, IsOpen)
};
