// The card betting game.
#pragma once

#include "net/protocol/commands/betting.h"

using NiuNiuRoleInfo = BettingRoleInfo;
using NiuNiuUserGlobelInfo = BettingGoldInfo;

struct CL_Cmd_RoleJoinTable : ToServer<CMD_CL_RoleJoinTable> {};

struct LC_Cmd_RoleJoinTable : ToClient<CMD_LC_RoleJoinTable> {
    bool Result{};
    u8 TableStates{};
    u8 TableStatesUpdateSec{};
    std::array<u64, FishDataInfo::MAX_NIUNIU_ClientSum> TableBetAreaGlobel{};
    std::array<u8, 25> TableBrandArray{};
    std::array<u16, 5> TableBrandResult{};
    NiuNiuRoleInfo TableBankerInfo;
    u8 TableBankerUseGameSum{};
    std::array<NiuNiuRoleInfo, FishDataInfo::MAX_NIUNIU_BankerShowSum> TableWriteBankerList{};
    std::array<NiuNiuRoleInfo, FishDataInfo::MAX_NIUNIU_VipSeat> VipSeatList{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    WIRE_FIELDS(Result, TableStates, TableStatesUpdateSec, TableBetAreaGlobel, TableBrandArray, TableBrandResult,
                TableBankerInfo, TableBankerUseGameSum, TableWriteBankerList, VipSeatList, TableGameSum, TableResultLog)
};

struct CL_Cmd_RoleLeaveTable : ToServer<CMD_CL_RoleLeaveTable> {};
struct CL_Cmd_RoleBetGlobel : BetRequest<CMD_CL_RoleBetGlobel> {};
struct LC_Cmd_RoleBetGlobel : BetReply<CMD_LC_RoleBetGlobel> {};
struct CL_Cmd_GetBankerList : ToServer<CMD_CL_GetBankerList> {};
struct LC_Cmd_GetBankerList : BankerListReply<CMD_LC_GetBankerList, FishDataInfo::MAX_NIUNIU_BankerShowSum> {};
struct LC_Cmd_BankerListChange : ToClient<CMD_LC_BankerListChange> {};
struct LC_Cmd_BankerUserChange : BankerChange<CMD_LC_BankerUserChange> {};
struct LC_Cmd_TableJoinBegin : ToClient<CMD_LC_TableJoinBegin> {};

struct LC_Cmd_TableUpdate : ToClient<CMD_LC_TableUpdate> {
    std::array<u64, FishDataInfo::MAX_NIUNIU_ClientSum> TableBetAreaGlobel{};
    WIRE_FIELDS(TableBetAreaGlobel)
};

struct LC_Cmd_TableJoinEnd : ToClient<CMD_LC_TableJoinEnd> {
    i64 AddGlobelSum{};
    std::array<u64, FishDataInfo::MAX_NIUNIU_ClientSum> TableBetAreaGlobel{};
    std::array<u8, 25> TableBrandArray{};
    std::array<u16, 5> TableBrandResult{};
    u8 TableGameSum{};
    u32 TableResultLog{};
    NiuNiuUserGlobelInfo BankerUserGlobelInfo;
    std::array<NiuNiuUserGlobelInfo, FishDataInfo::MAX_NIUNIU_BankerShowSum> BankerListGlobelInfo{};
    std::array<NiuNiuUserGlobelInfo, FishDataInfo::MAX_NIUNIU_VipSeat> VipGlobelInfo{};
    WIRE_FIELDS(AddGlobelSum, TableBetAreaGlobel, TableBrandArray, TableBrandResult, TableGameSum, TableResultLog,
                BankerUserGlobelInfo, BankerListGlobelInfo, VipGlobelInfo)
};

struct CL_Cmd_RoleJoinBankerList : ToServer<CMD_CL_RoleJoinBankerList> {};
struct LC_Cmd_RoleJoinBankerList : JoinBankerListReply<CMD_LC_RoleJoinBankerList> {};
struct CL_Cmd_RoleGetBankerFirstSeat : ToServer<CMD_CL_RoleGetBankerFirstSeat> {};
struct LC_Cmd_RoleGetBankerFirstSeat : BankerResult<CMD_LC_RoleGetBankerFirstSeat> {};
struct CL_Cmd_RoleLeaveBankerList : ToServer<CMD_CL_RoleLeaveBankerList> {};
struct LC_Cmd_RoleLeaveBankerList : BankerResult<CMD_LC_RoleLeaveBankerList> {};
struct CL_Cmd_RoleCanelBankerSeat : ToServer<CMD_CL_RoleCanelBankerSeat> {};
struct LC_Cmd_RoleCanelBankerSeat : BankerResult<CMD_LC_RoleCanelBankerSeat> {};
struct LC_Cmd_BankerUserGlobelChange : BankerGoldChange<CMD_LC_BankerUserGlobelChange> {};
struct LC_Cmd_WriteBankerUserGlobelMsg : ToClient<CMD_LC_WriteBankerUserGlobelMsg> {};
struct CL_Cmd_RoleJoinVipSeat : JoinVipSeatRequest<CMD_CL_RoleJoinVipSeat> {};
struct LC_Cmd_RoleJoinVipSeat : JoinVipSeatReply<CMD_LC_RoleJoinVipSeat> {};
struct CL_Cmd_RoleLeaveVipSeat : ToServer<CMD_CL_RoleLeaveVipSeat> {};
struct LC_Cmd_RoleLeaveVipSeat : VipSeatLeft<CMD_LC_RoleLeaveVipSeat> {};
struct LC_Cmd_RoleBeLeaveVipSeat : VipSeatLost<CMD_LC_RoleBeLeaveVipSeat> {};
struct CL_Cmd_GetNormalSeatInfo : SeatPageRequest<CMD_CL_GetNormalSeatInfo> {};
struct LC_Cmd_GetNormalSeatInfo : SeatPageReply<CMD_LC_GetNormalSeatInfo, FishDataInfo::MAX_NORMAL_PAGESUM> {};
struct LC_Cmd_VipSeatGlobelChange : VipSeatBet<CMD_LC_VipSeatGlobelChange> {};
struct LC_Cmd_TableStopUpdate : ToClient<CMD_LC_TableStopUpdate> {};
struct LC_Cmd_VipGlobelChange : VipGoldChange<CMD_LC_VipGlobelChange> {};
