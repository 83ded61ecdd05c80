// The wheel betting game: a dial of 24 positions and twelve areas, whose layout and rates the server sends for each
// game. Its differences from the car game: the layout, rates from that layout, the month card that a repeat bet needs,
// the result line in the error log, a result of two bytes, and numbers 256 below the car's.
#pragma once

#include <string>

#include "net/protocol/commands/dial.h"
#include "player/events/betting_events.h"
#include "player_data/minigames/betting_codes.h"
#include "player_data/minigames/betting_game.h"

enum class DialTableStates : u8 {
    DTS_Begin = 1,       // Bets are open.
    DTS_End = 2,         // The result is shown.
    DTS_WriteBegin = 3,  // Only ever as a join reply says it.
};

struct DialTableUpdateInfo : BettingAreaTotals<FishDataInfo::MAX_Dial_ClientSum> {};
struct DialBankerUserInfo : BettingBanker {};
struct DialWriteBankerList : BettingBankerQueue {};
struct DialVipSeatList : BettingVipSeats {};
struct DialGameLog : BettingGameLog {};

// The dial for this game: a byte for each of its 24 positions, whose colour is the byte shifted right by two (0 red,
// 1 yellow, 2 green), and the payout rate of each area.
struct DialTableAreaData {
    std::array<u8, FishDataInfo::MAX_Dial_GameSum> TableAreaData{};
    std::array<u8, FishDataInfo::MAX_Dial_ClientSum> TableAreaDataRate{};

    void SetInfo(std::span<const u8> areaData, std::span<const u8> rates) {
        betting::CopyFirst(TableAreaDataRate, rates);
        betting::CopyFirst(TableAreaData, areaData);
    }
};

struct DialRules {
    static constexpr size_t Areas = FishDataInfo::MAX_Dial_ClientSum;
    static constexpr bool HasLayout = true;
    static constexpr bool RepeatNeedsMonthCard = true;
    static constexpr UserOperateMessage RepeatWithoutMonthCard = UOM_Dial_AddGlobel_Failed_10;
    static constexpr DialTableStates Open = DialTableStates::DTS_Begin;
    static constexpr DialTableStates Closed = DialTableStates::DTS_End;

    using States = DialTableStates;
    using Totals = DialTableUpdateInfo;
    using Banker = DialBankerUserInfo;
    using Queue = DialWriteBankerList;
    using VipSeats = DialVipSeatList;
    using GameLog = DialGameLog;
    using Layout = DialTableAreaData;
    using Result = u16;  // The winning position in the high byte, the winning animal in the low byte.

    using JoinRequest = CL_Cmd_DialRoleJoinTable;
    using LeaveRequest = CL_Cmd_DialRoleLeaveTable;
    using BetRequest = CL_Cmd_DialRoleBetGlobel;
    using BetByLogRequest = CL_Cmd_DialRoleBetGlobelByLog;
    using BankerListRequest = CL_Cmd_DialGetBankerList;
    using JoinBankerListRequest = CL_Cmd_DialRoleJoinBankerList;
    using FirstSeatRequest = CL_Cmd_DialRoleGetBankerFirstSeat;
    using LeaveBankerListRequest = CL_Cmd_DialRoleLeaveBankerList;
    using StepDownRequest = CL_Cmd_DialRoleCanelBankerSeat;
    using JoinVipRequest = CL_Cmd_DialRoleJoinVipSeat;
    using LeaveVipRequest = CL_Cmd_DialRoleLeaveVipSeat;
    using SeatPageRequest = CL_Cmd_DialGetNormalSeatInfo;
    // The server takes the leave-VIP request under this number, not under its record's.
    static constexpr NetCmdType LeaveVipSentAs = CMD_LC_DialRoleLeaveVipSeat;

    using JoinReply = LC_Cmd_DialRoleJoinTable;
    using BetReply = LC_Cmd_DialRoleBetGlobel;
    using BankerListReply = LC_Cmd_DialGetBankerList;
    using BankerListChange = LC_Cmd_DialBankerListChange;
    using BankerChange = LC_Cmd_DialBankerUserChange;
    using GameBegins = LC_Cmd_DialTableJoinBegin;
    using TableUpdate = LC_Cmd_DialTableUpdate;
    using GameEnds = LC_Cmd_DialTableJoinEnd;
    using JoinBankerListReply = LC_Cmd_DialRoleJoinBankerList;
    using FirstSeatReply = LC_Cmd_DialRoleGetBankerFirstSeat;
    using LeaveBankerListReply = LC_Cmd_DialRoleLeaveBankerList;
    using StepDownReply = LC_Cmd_DialRoleCanelBankerSeat;
    using BankerGoldChange = LC_Cmd_DialBankerUserGlobelChange;
    using QueueGoldMessage = LC_Cmd_DialWriteBankerUserGlobelMsg;
    using JoinVipReply = LC_Cmd_DialRoleJoinVipSeat;
    using LeaveVipReply = LC_Cmd_DialRoleLeaveVipSeat;
    using VipSeatLost = LC_Cmd_DialRoleBeLeaveVipSeat;
    using SeatPageReply = LC_Cmd_DialGetNormalSeatInfo;
    using VipSeatBet = LC_Cmd_DialVipSeatGlobelChange;
    using StopUpdate = LC_Cmd_DialTableStopUpdate;
    using VipGoldChange = LC_Cmd_DialVipGlobelChange;
    using BetByLogReply = LC_Cmd_DialRoleBetGlobelByLog;

    using JoinEvent = tagDialJoin;
    using BetEvent = tagDialAddGlobel;
    using UpdateEvent = tagDialTableInfoChange;
    using StatesEvent = tagDialStatesChange;
    using QueueEvent = tagDialUpdateWriteBankerList;
    using BankerEvent = tagDialBankerUserChange;
    using QueueGoldEvent = tagDialWriteBankerGlobelMsg;
    using VipEvent = tagDialVipSeatChangeEvent;
    using VipLostEvent = tagDialBeLeaveVipSeatEvent;
    using SeatPageEvent = tagDialGetNormalSeatInfoEvent;
    using VipBetEvent = tagDialVipGetGlobelEvent;
    using StopUpdateEvent = tagDialTableStopUpdate;
    using VipGoldEvent = tagDialVipGlobelChange;

    static constexpr BettingCodes Codes{
        UOM_Dial_JoinRoom_Sucess,          UOM_Dial_JoinRoom_Failed_1,        UOM_Dial_JoinRoom_Failed_2,
        UOM_Dial_AddGlobel_Sucess,         UOM_Dial_AddGlobel_Failed_1,       UOM_Dial_AddGlobel_Failed_3,
        UOM_Dial_AddGlobel_Failed_4,       UOM_Dial_AddGlobel_Failed_6,       UOM_Dial_AddGlobel_Failed_7,
        UOM_Dial_AddGlobel_Failed_8,       UOM_Dial_AddGlobel_Failed_9,       UOM_Dial_AddBankerList_Sucess,
        UOM_Dial_AddBankerList_Failed_1,   UOM_Dial_AddBankerList_Failed_2,   UOM_Dial_AddBankerList_Failed_3,
        UOM_Dial_NextBankerSeat_Sucess,    UOM_Dial_NextBankerSeat_Failed_1,  UOM_Dial_NextBankerSeat_Failed_2,
        UOM_Dial_NextBankerSeat_Failed_3,  UOM_Dial_NextBankerSeat_Failed_4,  UOM_Dial_LeaveBankerList_Sucess,
        UOM_Dial_LeaveBankerList_Failed_1, UOM_Dial_LeaveBankerList_Failed_2, UOM_Dial_CanelBanker_Sucess,
        UOM_Dial_CanelBanker_Failed_1,     UOM_Dial_CanelBanker_Failed_2,     UOM_Dial_JoinVip_Sucess,
        UOM_Dial_JoinVip_Failed_1,         UOM_Dial_JoinVip_Failed_2,         UOM_Dial_JoinVip_Failed_3,
        UOM_Dial_JoinVip_Failed_4,         UOM_Dial_JoinVip_Failed_5,         UOM_Dial_LeaveVip_Sucess,
        UOM_Dial_LeaveVip_Failed_1,
    };

    static const BankerGameConfig& Config();
    static u8 Rate(const Layout& layout, size_t area);
    static bool HasMonthCard();
    // The game's result in the error log, where the operator's support reads it.
    static void WriteResultLine(const Layout& layout, u16 result);
};

class RoleDial : public BettingGame<DialRules> {
public:
    void OnLeaveDialTable() { LeaveTable(); }
};

// The line that a game's end writes to the error log, "熊猫红" and the like; empty when the result lies off the dial
// or names an animal that the configuration does not list.
std::string DialResultLine(const DialTableAreaData& layout, u16 result, std::span<const u8> animals);
