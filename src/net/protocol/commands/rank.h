// The weekly ranks and their rewards.
#pragma once

#include "net/protocol/list_part.h"

struct tagRankWeekRankClient {
    u8 RankID{};
    u8 RankIndex{};
    bool IsReward{};
    WIRE_FIELDS(RankID, RankIndex, IsReward)
};

struct CL_Cmd_GetRankReward : ToServer<CMD_CL_GetRankReward> {
    u8 RankID{};
    WIRE_FIELDS(RankID)
};

struct LC_Cmd_GetRankReward : ToClient<CMD_LC_GetRankReward> {
    u8 RankID{};
    WIRE_FIELDS(RankID)
};

struct CL_Cmd_GetRankInfo : ToServer<CMD_CL_GetRankInfo> {};
struct LC_Cmd_GetWeekRankInfo : ListPart<CMD_LC_GetWeekRankInfo, tagRankWeekRankClient> {};
