// The player's statistics and mini-game winnings.
#pragma once

#include "net/protocol/net_cmd_base.h"

// A player's statistics.
struct tagRoleGameData {
    // These five monthly counts come first on the wire, and the field list below repeats the order
    // of the declarations. Keep the two in step when adding a statistic.
    u32 RoleMonthSigupSum{};
    u32 RoleMonthRewardSum{};
    u32 RoleMonthFirstSum{};
    u32 RoleMonthSecondSum{};
    u32 RoleMonthThreeSum{};
    u32 RoleCatchFishTotalSum{};
    i64 RoleGetGlobelSum{};
    u32 NonMonthGameSec{};
    u32 TotalGameSec{};
    // The numbers at the end of these six names do not rise steadily: 33, 32, 30, then 37. That is
    // also their wire order, so sorting them would change the layout.
    u32 CatchFishSum_3{};
    u32 CatchFishSum_19{};
    u32 CatchFishSum_33{};
    u32 CatchFishSum_32{};
    u32 CatchFishSum_30{};
    u32 CatchFishSum_37{};
    u32 MaxCombSum{};
    i64 SHZGetGoldSum{};
    i64 NiuNiuGetGoldSum{};
    i64 JewelGetGoldSum{};
    i64 RpNorml{};
    i64 RpMoney{};
    WIRE_FIELDS(RoleMonthSigupSum, RoleMonthRewardSum, RoleMonthFirstSum, RoleMonthSecondSum, RoleMonthThreeSum,
                RoleCatchFishTotalSum, RoleGetGlobelSum, NonMonthGameSec, TotalGameSec, CatchFishSum_3, CatchFishSum_19,
                CatchFishSum_33, CatchFishSum_32, CatchFishSum_30, CatchFishSum_37, MaxCombSum, SHZGetGoldSum,
                NiuNiuGetGoldSum, JewelGetGoldSum, RpNorml, RpMoney)
};

struct CL_Cmd_GetGameData : ToServer<CMD_CL_GetGameData> {};

struct LC_Cmd_GendGameData : ToClient<CMD_LC_GendGameData> {
    tagRoleGameData GameData;
    WIRE_FIELDS(GameData)
};

// Updates a single mini-game figure without sending all 21 statistics again. gold is an i64, like
// the three mini-game totals in tagRoleGameData.
struct LC_Cmd_ChangeRoleMiniGameGold : ToClient<CMD_LC_ChangeRoleMiniGameGold> {
    u8 type{};
    i64 gold{};
    WIRE_FIELDS(type, gold)
};
