// The car betting game: eight areas, and rates that the client does not know, so that the banker's cover always holds.
#pragma once

#include "net/protocol/commands/car.h"
#include "player/events/betting_events.h"
#include "player_data/minigames/betting_codes.h"
#include "player_data/minigames/betting_game.h"

// Describes the car game at compile time for the betting code that it shares with the wheel.
// BettingGame takes CarRules as its parameter and finds there the sizes, switches, message codes
// and the types of records, requests, replies and events. The table records get their fields and
// filling code from the Betting bases. CarRules holds no state: it has only types, constants and
// static functions, and RoleCar is the class to make an object of.
enum class CarTableStates : u8 {
    CTS_Begin = 1,       // Bets are open.
    CTS_End = 2,         // The result is shown.
    CTS_WriteBegin = 3,  // Only ever as a join reply says it.
};

// These are types of their own, not aliases. As aliases, the banker, queue, seat and log records
// of the car and the wheel would be the same types, and code that tells them apart by type could
// not.
struct CarTableUpdateInfo : BettingAreaTotals<FishDataInfo::MAX_Car_ClientSum> {};
struct CarBankerUserInfo : BettingBanker {};
struct CarWriteBankerList : BettingBankerQueue {};
struct CarVipSeatList : BettingVipSeats {};
struct CarGameLog : BettingGameLog {};

// DialRules offers the same names for the wheel, so a name that the shared game uses has to change
// in both structs together.
struct CarRules {
    // The same constant sizes CarTableUpdateInfo, so the totals and the rules agree on the number
    // of areas.
    static constexpr size_t Areas = FishDataInfo::MAX_Car_ClientSum;
    static constexpr bool HasLayout = false;
    // While this is false the car needs neither a HasMonthCard function nor a
    // RepeatWithoutMonthCard code; DialRules, where it is true, has both.
    static constexpr bool RepeatNeedsMonthCard = false;
    static constexpr CarTableStates Open = CarTableStates::CTS_Begin;
    static constexpr CarTableStates Closed = CarTableStates::CTS_End;

    using States = CarTableStates;
    using Totals = CarTableUpdateInfo;
    using Banker = CarBankerUserInfo;
    using Queue = CarWriteBankerList;
    using VipSeats = CarVipSeatList;
    using GameLog = CarGameLog;
    // Empty, because HasLayout is false; it still has to exist, since Rate names it in its
    // signature.
    struct Layout {};
    using Result = u8;

    using JoinRequest = CL_Cmd_CarRoleJoinTable;
    using LeaveRequest = CL_Cmd_CarRoleLeaveTable;
    using BetRequest = CL_Cmd_CarRoleBetGlobel;
    using BetByLogRequest = CL_Cmd_CarRoleBetGlobelByLog;
    using BankerListRequest = CL_Cmd_CarGetBankerList;
    using JoinBankerListRequest = CL_Cmd_CarRoleJoinBankerList;
    using FirstSeatRequest = CL_Cmd_CarRoleGetBankerFirstSeat;
    using LeaveBankerListRequest = CL_Cmd_CarRoleLeaveBankerList;
    using StepDownRequest = CL_Cmd_CarRoleCanelBankerSeat;
    using JoinVipRequest = CL_Cmd_CarRoleJoinVipSeat;
    using LeaveVipRequest = CL_Cmd_CarRoleLeaveVipSeat;
    using SeatPageRequest = CL_Cmd_CarGetNormalSeatInfo;
    // The server takes the leave-VIP request under this number, not under its record's.
    static constexpr NetCmdType LeaveVipSentAs = CMD_LC_CarRoleLeaveVipSeat;

    using JoinReply = LC_Cmd_CarRoleJoinTable;
    using BetReply = LC_Cmd_CarRoleBetGlobel;
    using BankerListReply = LC_Cmd_CarGetBankerList;
    using BankerListChange = LC_Cmd_CarBankerListChange;
    using BankerChange = LC_Cmd_CarBankerUserChange;
    using GameBegins = LC_Cmd_CarTableJoinBegin;
    using TableUpdate = LC_Cmd_CarTableUpdate;
    using GameEnds = LC_Cmd_CarTableJoinEnd;
    using JoinBankerListReply = LC_Cmd_CarRoleJoinBankerList;
    using FirstSeatReply = LC_Cmd_CarRoleGetBankerFirstSeat;
    using LeaveBankerListReply = LC_Cmd_CarRoleLeaveBankerList;
    using StepDownReply = LC_Cmd_CarRoleCanelBankerSeat;
    using BankerGoldChange = LC_Cmd_CarBankerUserGlobelChange;
    using QueueGoldMessage = LC_Cmd_CarWriteBankerUserGlobelMsg;
    using JoinVipReply = LC_Cmd_CarRoleJoinVipSeat;
    using LeaveVipReply = LC_Cmd_CarRoleLeaveVipSeat;
    using VipSeatLost = LC_Cmd_CarRoleBeLeaveVipSeat;
    using SeatPageReply = LC_Cmd_CarGetNormalSeatInfo;
    using VipSeatBet = LC_Cmd_CarVipSeatGlobelChange;
    using StopUpdate = LC_Cmd_CarTableStopUpdate;
    using VipGoldChange = LC_Cmd_CarVipGlobelChange;
    using BetByLogReply = LC_Cmd_CarRoleBetGlobelByLog;

    using JoinEvent = tagCarJoin;
    using BetEvent = tagCarAddGlobel;
    using UpdateEvent = tagCarTableInfoChange;
    using StatesEvent = tagCarStatesChange;
    using QueueEvent = tagCarUpdateWriteBankerList;
    using BankerEvent = tagCarBankerUserChange;
    using QueueGoldEvent = tagCarWriteBankerGlobelMsg;
    using VipEvent = tagCarVipSeatChangeEvent;
    using VipLostEvent = tagCarBeLeaveVipSeatEvent;
    using SeatPageEvent = tagCarGetNormalSeatInfoEvent;
    using VipBetEvent = tagCarVipGetGlobelEvent;
    using StopUpdateEvent = tagCarTableStopUpdate;
    using VipGoldEvent = tagCarVipGlobelChange;

    // The codes are matched to the fields of BettingCodes by position alone. Within each group the
    // success code comes first and its failures follow in rising order, but the numbers have gaps:
    // the bet codes go from Failed_1 to Failed_3 and from Failed_4 to Failed_6. A swapped pair of
    // the same type would still compile and would give the wrong message.
    static constexpr BettingCodes Codes{
        UOM_Car_JoinRoom_Sucess,          UOM_Car_JoinRoom_Failed_1,        UOM_Car_JoinRoom_Failed_2,
        UOM_Car_AddGlobel_Sucess,         UOM_Car_AddGlobel_Failed_1,       UOM_Car_AddGlobel_Failed_3,
        UOM_Car_AddGlobel_Failed_4,       UOM_Car_AddGlobel_Failed_6,       UOM_Car_AddGlobel_Failed_7,
        UOM_Car_AddGlobel_Failed_8,       UOM_Car_AddGlobel_Failed_9,       UOM_Car_AddBankerList_Sucess,
        UOM_Car_AddBankerList_Failed_1,   UOM_Car_AddBankerList_Failed_2,   UOM_Car_AddBankerList_Failed_3,
        UOM_Car_NextBankerSeat_Sucess,    UOM_Car_NextBankerSeat_Failed_1,  UOM_Car_NextBankerSeat_Failed_2,
        UOM_Car_NextBankerSeat_Failed_3,  UOM_Car_NextBankerSeat_Failed_4,  UOM_Car_LeaveBankerList_Sucess,
        UOM_Car_LeaveBankerList_Failed_1, UOM_Car_LeaveBankerList_Failed_2, UOM_Car_CanelBanker_Sucess,
        UOM_Car_CanelBanker_Failed_1,     UOM_Car_CanelBanker_Failed_2,     UOM_Car_JoinVip_Sucess,
        UOM_Car_JoinVip_Failed_1,         UOM_Car_JoinVip_Failed_2,         UOM_Car_JoinVip_Failed_3,
        UOM_Car_JoinVip_Failed_4,         UOM_Car_JoinVip_Failed_5,         UOM_Car_LeaveVip_Sucess,
        UOM_Car_LeaveVip_Failed_1,
    };

    // The reference leads into the FishConfig singleton, so nothing is copied.
    static const BankerGameConfig& Config();
    // The layout is ignored here. The area is narrowed to a byte before the lookup, which loses
    // nothing for areas 0 to 7.
    static u8 Rate(const Layout& layout, size_t area);
};

// Adds only a name for leaving the table; the rest is inherited, and role_car.cpp instantiates
// those members.
class RoleCar : public BettingGame<CarRules> {
public:
    void OnLeaveCarTable() { LeaveTable(); }
};
