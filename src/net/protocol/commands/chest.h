// The chests that appear at the table.
#pragma once

#include "net/protocol/net_cmd_base.h"

// One opened box of a chest.
struct ChestOnceStates {
    u8 Index{};
    u8 RewardID{};
    u8 RewardOnlyID{};
    WIRE_FIELDS(Index, RewardID, RewardOnlyID)
};

// The client's own state of the chest on show; it does not travel.
struct tagChestInfo {
    u8 ChestOnlyID{};
    u8 ChestTypeID{};
    u8 OpenSum{};
    u32 ActionTime{};  // The millisecond tick at which the chest appeared.
    std::vector<ChestOnceStates> ChestArray;
};

// A chest appears, or is restored with the boxes already opened.
struct LC_Cmd_ActionChest : ToClient<CMD_LC_ActionChest> {
    bool IsReset{};
    u8 ChestOnlyID{};
    u8 ChestTypeID{};
    u8 ChestSum{};
    u8 OpenSum{};
    u32 EndSec{};
    Tail<ChestOnceStates> ChestArray;
    WIRE_FIELDS(IsReset, ChestOnlyID, ChestTypeID, ChestSum, OpenSum, EndSec, ChestArray)
};

struct LC_Cmd_ChestEnd : ToClient<CMD_LC_ChestEnd> {
    u8 ChestOnlyID{};
    WIRE_FIELDS(ChestOnlyID)
};

struct CL_Cmd_GetChestReward : ToServer<CMD_CL_GetChestReward> {
    u8 ChestOnlyID{};
    u8 ChestIndex{};
    WIRE_FIELDS(ChestOnlyID, ChestIndex)
};

struct LC_Cmd_GetChestReward : ToClient<CMD_LC_GetChestReward> {
    bool Result{};
    u8 ChestOnlyID{};
    ChestOnceStates ChestStates;
    WIRE_FIELDS(Result, ChestOnlyID, ChestStates)
};

struct CL_Cmd_CloseChest : ToServer<CMD_CL_CloseChest> {
    u8 ChestOnlyID{};
    WIRE_FIELDS(ChestOnlyID)
};

struct LC_Cmd_ResetChest : ToClient<CMD_LC_ResetChest> {};
