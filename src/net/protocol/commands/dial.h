// The wheel betting game.
#pragma once

#include "net/protocol/commands/betting.h"

using DialRoleInfo = BettingRoleInfo;
using DialUserGlobelInfo = BettingGoldInfo;

// The request names no table or seat; its command number says all there is.
struct CL_Cmd_DialRoleJoinTable : ToServer<CMD_CL_DialRoleJoinTable> {};

// Brings an entering player up to date in one record. Besides the bets, banker and seats it
// repeats the area data and rates that LC_Cmd_DialTableJoinBegin sends, so someone who joins
// during a round has them without waiting for the next.
struct LC_Cmd_DialRoleJoinTable : ToClient<CMD_LC_DialRoleJoinTable> {
    bool Result{};
    u8 TableStates{};
    u8 TableStatesUpdateSec{};
    std::array<u64, FishDataInfo::MAX_Dial_ClientSum> TableBetAreaGlobel{};
    // Sized by MAX_Dial_GameSum, whereas the bets and the rates are sized by MAX_Dial_ClientSum;
    // an index into one array is not an index into the other.
    std::array<u8, FishDataInfo::MAX_Dial_GameSum> TableAreaData{};
    std::array<u8, FishDataInfo::MAX_Dial_ClientSum> TableAreaDataRate{};
    DialRoleInfo TableBankerInfo;
    u8 TableBankerUseGameSum{};
    std::array<DialRoleInfo, FishDataInfo::MAX_Dial_BankerShowSum> TableWriteBankerList{};
    std::array<DialRoleInfo, FishDataInfo::MAX_Dial_VipSeat> VipSeatList{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    // Two bytes, where the car game uses one, so the join replies of the two games cannot share
    // code that assumes a width.
    u16 TableResultIndex{};
    // Reordering fields of equal size here would still pass the length check, and the values would
    // silently land in the wrong fields.
    WIRE_FIELDS(Result, TableStates, TableStatesUpdateSec, TableBetAreaGlobel, TableAreaData, TableAreaDataRate,
                TableBankerInfo, TableBankerUseGameSum, TableWriteBankerList, VipSeatList, TableGameSum, TableResultLog,
                TableResultIndex)
};

struct CL_Cmd_DialRoleLeaveTable : ToServer<CMD_CL_DialRoleLeaveTable> {};
// Bets on a single area; CL_Cmd_DialRoleBetGlobelByLog covers all of them in one message.
struct CL_Cmd_DialRoleBetGlobel : BetRequest<CMD_CL_DialRoleBetGlobel> {};
struct LC_Cmd_DialRoleBetGlobel : BetReply<CMD_LC_DialRoleBetGlobel> {};
struct CL_Cmd_DialGetBankerList : ToServer<CMD_CL_DialGetBankerList> {};
// Uses the same entry count as the waiting list in the join reply; both change together with the
// constant.
struct LC_Cmd_DialGetBankerList : BankerListReply<CMD_LC_DialGetBankerList, FishDataInfo::MAX_Dial_BankerShowSum> {};
// An empty notice: a client that shows the list has to request it again to see the new order.
struct LC_Cmd_DialBankerListChange : ToClient<CMD_LC_DialBankerListChange> {};
struct LC_Cmd_DialBankerUserChange : BankerChange<CMD_LC_DialBankerUserChange> {};

// Replaces both arrays that the join reply delivered, so a client can store them through the same
// code.
struct LC_Cmd_DialTableJoinBegin : ToClient<CMD_LC_DialTableJoinBegin> {
    std::array<u8, FishDataInfo::MAX_Dial_GameSum> TableAreaData{};
    std::array<u8, FishDataInfo::MAX_Dial_ClientSum> TableAreaDataRate{};
    WIRE_FIELDS(TableAreaData, TableAreaDataRate)
};

// Holds the totals and no increments for single bets, so a client that missed one update is right
// again after the next.
struct LC_Cmd_DialTableUpdate : ToClient<CMD_LC_DialTableUpdate> {
    std::array<u64, FishDataInfo::MAX_Dial_ClientSum> TableBetAreaGlobel{};
    WIRE_FIELDS(TableBetAreaGlobel)
};

// Closes a round with the final bets, the result and the new gold of the banker, the waiting
// players and the VIP seats. The three gold parts use the short form without names.
struct LC_Cmd_DialTableJoinEnd : ToClient<CMD_LC_DialTableJoinEnd> {
    // The one signed amount in these records: a losing round gives a negative number.
    i64 AddGlobelSum{};
    std::array<u64, FishDataInfo::MAX_Dial_ClientSum> TableBetAreaGlobel{};
    u16 TableResultIndex{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    DialUserGlobelInfo BankerUserGlobelInfo;
    // The entries carry user ids, so they can be matched to known players by id instead of by
    // position.
    std::array<DialUserGlobelInfo, FishDataInfo::MAX_Dial_BankerShowSum> BankerListGlobelInfo{};
    std::array<DialUserGlobelInfo, FishDataInfo::MAX_Dial_VipSeat> VipGlobelInfo{};
    // Unlike in the join reply, the result index comes before the game sum and the log.
    WIRE_FIELDS(AddGlobelSum, TableBetAreaGlobel, TableResultIndex, TableGameSum, TableResultLog, BankerUserGlobelInfo,
                BankerListGlobelInfo, VipGlobelInfo)
};

struct CL_Cmd_DialRoleJoinBankerList : ToServer<CMD_CL_DialRoleJoinBankerList> {};
struct LC_Cmd_DialRoleJoinBankerList : JoinBankerListReply<CMD_LC_DialRoleJoinBankerList> {};
struct CL_Cmd_DialRoleGetBankerFirstSeat : ToServer<CMD_CL_DialRoleGetBankerFirstSeat> {};
// Only success or failure; a change of the list or of the banker arrives in messages of its own.
struct LC_Cmd_DialRoleGetBankerFirstSeat : BankerResult<CMD_LC_DialRoleGetBankerFirstSeat> {};
struct CL_Cmd_DialRoleLeaveBankerList : ToServer<CMD_CL_DialRoleLeaveBankerList> {};
struct LC_Cmd_DialRoleLeaveBankerList : BankerResult<CMD_LC_DialRoleLeaveBankerList> {};
struct CL_Cmd_DialRoleCanelBankerSeat : ToServer<CMD_CL_DialRoleCanelBankerSeat> {};
struct LC_Cmd_DialRoleCanelBankerSeat : BankerResult<CMD_LC_DialRoleCanelBankerSeat> {};
// Updates the gold of the banker by user id, without sending the name and face again.
struct LC_Cmd_DialBankerUserGlobelChange : BankerGoldChange<CMD_LC_DialBankerUserGlobelChange> {};
struct LC_Cmd_DialWriteBankerUserGlobelMsg : ToClient<CMD_LC_DialWriteBankerUserGlobelMsg> {};
struct CL_Cmd_DialRoleJoinVipSeat : JoinVipSeatRequest<CMD_CL_DialRoleJoinVipSeat> {};
struct LC_Cmd_DialRoleJoinVipSeat : JoinVipSeatReply<CMD_LC_DialRoleJoinVipSeat> {};
struct CL_Cmd_DialRoleLeaveVipSeat : ToServer<CMD_CL_DialRoleLeaveVipSeat> {};
// Gives the user id and the seat, enough to clear the seat without a search.
struct LC_Cmd_DialRoleLeaveVipSeat : VipSeatLeft<CMD_LC_DialRoleLeaveVipSeat> {};
// Sent with the player's full data in place of a seat index, so a handler has to look up the seat
// by user id.
struct LC_Cmd_DialRoleBeLeaveVipSeat : VipSeatLost<CMD_LC_DialRoleBeLeaveVipSeat> {};
// Asks for ordinary seats by page, as the reply has room for a fixed number of players.
struct CL_Cmd_DialGetNormalSeatInfo : SeatPageRequest<CMD_CL_DialGetNormalSeatInfo> {};
struct LC_Cmd_DialGetNormalSeatInfo
    : SeatPageReply<CMD_LC_DialGetNormalSeatInfo, FishDataInfo::MAX_DialNORMAL_PAGESUM> {};
struct LC_Cmd_DialVipSeatGlobelChange : VipSeatBet<CMD_LC_DialVipSeatGlobelChange> {};
struct LC_Cmd_DialTableStopUpdate : ToClient<CMD_LC_DialTableStopUpdate> {};
// Names the player by id, while LC_Cmd_DialVipSeatGlobelChange above names the seat.
struct LC_Cmd_DialVipGlobelChange : VipGoldChange<CMD_LC_DialVipGlobelChange> {};

// A bet on every area at once.
struct CL_Cmd_DialRoleBetGlobelByLog : ToServer<CMD_CL_DialRoleBetGlobelByLog> {
    // One amount per area in area order; zero stands for no bet, as nothing else marks an area as
    // skipped.
    std::array<u32, FishDataInfo::MAX_Dial_ClientSum> betGlobel{};
    WIRE_FIELDS(betGlobel)
};

// Returns the amounts along with a single result for all of them, so a client need not remember
// what it sent.
struct LC_Cmd_DialRoleBetGlobelByLog : ToClient<CMD_LC_DialRoleBetGlobelByLog> {
    bool Result{};
    std::array<u32, FishDataInfo::MAX_Dial_ClientSum> betGlobel{};
    WIRE_FIELDS(Result, betGlobel)
};
