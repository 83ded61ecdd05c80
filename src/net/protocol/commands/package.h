// The opening of a package of rewards.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct LC_Cmd_OpenPackage : ToClient<CMD_LC_OpenPackage> {
    bool Result{};
    u8 RewardSum{};
    Tail<u16> RewardID;
    WIRE_FIELDS(Result, RewardSum, RewardID)
};
