// The car betting game.
#pragma once

#include "net/protocol/commands/betting.h"

using CarRoleInfo = BettingRoleInfo;
using CarUserGlobelInfo = BettingGoldInfo;

// Has no fields of its own, so the header is the whole message.
struct CL_Cmd_CarRoleJoinTable : ToServer<CMD_CL_CarRoleJoinTable> {};

// A snapshot of the table for a player who enters: the state, the bets, the banker, the waiting
// list, the VIP seats and the results. Everything after Result takes its room even when the answer
// is a refusal.
struct LC_Cmd_CarRoleJoinTable : ToClient<CMD_LC_CarRoleJoinTable> {
    bool Result{};
    u8 TableStates{};
    u8 TableStatesUpdateSec{};
    // Totals are u64 although a single bet is u32: two bets of 3,000,000,000 make 6,000,000,000,
    // which a u32 cannot hold.
    std::array<u64, FishDataInfo::MAX_Car_ClientSum> TableBetAreaGlobel{};
    CarRoleInfo TableBankerInfo;
    u8 TableBankerUseGameSum{};
    std::array<CarRoleInfo, FishDataInfo::MAX_Car_BankerShowSum> TableWriteBankerList{};
    std::array<CarRoleInfo, FishDataInfo::MAX_Car_VipSeat> VipSeatList{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    u8 TableResultIndex{};
    // This list, and not the declarations above, sets the order on the wire; the two must be kept
    // in step when a field is added.
    WIRE_FIELDS(Result, TableStates, TableStatesUpdateSec, TableBetAreaGlobel, TableBankerInfo, TableBankerUseGameSum,
                TableWriteBankerList, VipSeatList, TableGameSum, TableResultLog, TableResultIndex)
};

struct CL_Cmd_CarRoleLeaveTable : ToServer<CMD_CL_CarRoleLeaveTable> {};
struct CL_Cmd_CarRoleBetGlobel : BetRequest<CMD_CL_CarRoleBetGlobel> {};
struct LC_Cmd_CarRoleBetGlobel : BetReply<CMD_LC_CarRoleBetGlobel> {};
struct CL_Cmd_CarGetBankerList : ToServer<CMD_CL_CarGetBankerList> {};
// Has the same number of entries as TableWriteBankerList in the join reply, so both fill the same
// display.
struct LC_Cmd_CarGetBankerList : BankerListReply<CMD_LC_CarGetBankerList, FishDataInfo::MAX_Car_BankerShowSum> {};
// Tells only that the list changed; the entries themselves come with LC_Cmd_CarGetBankerList.
struct LC_Cmd_CarBankerListChange : ToClient<CMD_LC_CarBankerListChange> {};
struct LC_Cmd_CarBankerUserChange : BankerChange<CMD_LC_CarBankerUserChange> {};

// The rates are sent here and are not part of the join reply.
struct LC_Cmd_CarTableJoinBegin : ToClient<CMD_LC_CarTableJoinBegin> {
    std::array<u8, FishDataInfo::MAX_Car_ClientSum> TableAreaDataRate{};
    WIRE_FIELDS(TableAreaDataRate)
};

// Carries a total for every area, not just for those that changed.
struct LC_Cmd_CarTableUpdate : ToClient<CMD_LC_CarTableUpdate> {
    std::array<u64, FishDataInfo::MAX_Car_ClientSum> TableBetAreaGlobel{};
    WIRE_FIELDS(TableBetAreaGlobel)
};

struct LC_Cmd_CarTableJoinEnd : ToClient<CMD_LC_CarTableJoinEnd> {
    // Signed, unlike the other gold amounts of this game, so that a loss can be sent as a negative
    // number.
    i64 AddGlobelSum{};
    std::array<u64, FishDataInfo::MAX_Car_ClientSum> TableBetAreaGlobel{};
    u8 TableResultIndex{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    CarUserGlobelInfo BankerUserGlobelInfo;
    // Runs parallel to the banker list in size, but with 8 bytes a player, since names and faces
    // do not change with a round.
    std::array<CarUserGlobelInfo, FishDataInfo::MAX_Car_BankerShowSum> BankerListGlobelInfo{};
    std::array<CarUserGlobelInfo, FishDataInfo::MAX_Car_VipSeat> VipGlobelInfo{};
    // The result index precedes the game sum and the log here, while in the join reply it follows
    // them. Code that reads both by position must not assume one order.
    WIRE_FIELDS(AddGlobelSum, TableBetAreaGlobel, TableResultIndex, TableGameSum, TableResultLog, BankerUserGlobelInfo,
                BankerListGlobelInfo, VipGlobelInfo)
};

struct CL_Cmd_CarRoleJoinBankerList : ToServer<CMD_CL_CarRoleJoinBankerList> {};
struct LC_Cmd_CarRoleJoinBankerList : JoinBankerListReply<CMD_LC_CarRoleJoinBankerList> {};
struct CL_Cmd_CarRoleGetBankerFirstSeat : ToServer<CMD_CL_CarRoleGetBankerFirstSeat> {};
// Shares its layout with the replies to leaving the list and to giving up the banker's seat below.
struct LC_Cmd_CarRoleGetBankerFirstSeat : BankerResult<CMD_LC_CarRoleGetBankerFirstSeat> {};
struct CL_Cmd_CarRoleLeaveBankerList : ToServer<CMD_CL_CarRoleLeaveBankerList> {};
struct LC_Cmd_CarRoleLeaveBankerList : BankerResult<CMD_LC_CarRoleLeaveBankerList> {};
struct CL_Cmd_CarRoleCanelBankerSeat : ToServer<CMD_CL_CarRoleCanelBankerSeat> {};
struct LC_Cmd_CarRoleCanelBankerSeat : BankerResult<CMD_LC_CarRoleCanelBankerSeat> {};
struct LC_Cmd_CarBankerUserGlobelChange : BankerGoldChange<CMD_LC_CarBankerUserGlobelChange> {};
struct LC_Cmd_CarWriteBankerUserGlobelMsg : ToClient<CMD_LC_CarWriteBankerUserGlobelMsg> {};
struct CL_Cmd_CarRoleJoinVipSeat : JoinVipSeatRequest<CMD_CL_CarRoleJoinVipSeat> {};
struct LC_Cmd_CarRoleJoinVipSeat : JoinVipSeatReply<CMD_LC_CarRoleJoinVipSeat> {};
struct CL_Cmd_CarRoleLeaveVipSeat : ToServer<CMD_CL_CarRoleLeaveVipSeat> {};
struct LC_Cmd_CarRoleLeaveVipSeat : VipSeatLeft<CMD_LC_CarRoleLeaveVipSeat> {};
// Carries the player's full data but no seat index, so the seat has to be found through the user
// id.
struct LC_Cmd_CarRoleBeLeaveVipSeat : VipSeatLost<CMD_LC_CarRoleBeLeaveVipSeat> {};
struct CL_Cmd_CarGetNormalSeatInfo : SeatPageRequest<CMD_CL_CarGetNormalSeatInfo> {};
// The page size is a constant of this game; changing it changes the fixed size of the record.
struct LC_Cmd_CarGetNormalSeatInfo : SeatPageReply<CMD_LC_CarGetNormalSeatInfo, FishDataInfo::MAX_CarNORMAL_PAGESUM> {};
struct LC_Cmd_CarVipSeatGlobelChange : VipSeatBet<CMD_LC_CarVipSeatGlobelChange> {};
struct LC_Cmd_CarTableStopUpdate : ToClient<CMD_LC_CarTableStopUpdate> {};
struct LC_Cmd_CarVipGlobelChange : VipGoldChange<CMD_LC_CarVipGlobelChange> {};

// A bet on every area at once.
struct CL_Cmd_CarRoleBetGlobelByLog : ToServer<CMD_CL_CarRoleBetGlobelByLog> {
    // The position in the array is the area, so no index is sent, and an area without a bet holds
    // 0.
    std::array<u32, FishDataInfo::MAX_Car_ClientSum> betGlobel{};
    WIRE_FIELDS(betGlobel)
};

// One flag covers the whole set of bets, so the record cannot say that some areas were accepted
// and others refused.
struct LC_Cmd_CarRoleBetGlobelByLog : ToClient<CMD_LC_CarRoleBetGlobelByLog> {
    bool Result{};
    std::array<u32, FishDataInfo::MAX_Car_ClientSum> betGlobel{};
    WIRE_FIELDS(Result, betGlobel)
};
