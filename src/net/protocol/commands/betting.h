// What the three betting games (niuniu.h, dial.h, car.h) have in common: bets on areas, a list of players who wait to
// be the banker, VIP seats and pages of ordinary seats. "Globel" is gold.
#pragma once

#include "net/protocol/net_cmd_base.h"

// A player in a seat or on the banker list.
struct BettingRoleInfo {
    u32 dwUserID{};
    u32 GlobelSum{};
    u32 dwFaceID{};
    NickNameText NickName;
    WIRE_FIELDS(dwUserID, GlobelSum, dwFaceID, NickName)
};

// The short form of BettingRoleInfo: 8 bytes that update the gold of a player whose name and face
// are already known.
struct BettingGoldInfo {
    u32 dwUserID{};
    u32 dwGlobelSum{};
    WIRE_FIELDS(dwUserID, dwGlobelSum)
};

// The command number is a template argument, so each game gets a class of its own with the same
// layout.
template <NetCmdType Number>
struct BetRequest : ToServer<Number> {
    u8 Index{};  // The betting area.
    u32 AddGlobel{};
    WIRE_FIELDS(Index, AddGlobel)
};

// The amount comes before the area here, the reverse of BetRequest, so the two bodies are not
// interchangeable.
template <NetCmdType Number>
struct BetReply : ToClient<Number> {
    u32 AddGlobel{};
    u8 Index{};
    bool Result{};
    WIRE_FIELDS(AddGlobel, Index, Result)
};

// All Count entries are sent even when fewer players wait, and no field tells how many are filled.
// An entry left untouched has user id 0. Both ends must agree on Count, or the fixed sizes differ.
template <NetCmdType Number, size_t Count>
struct BankerListReply : ToClient<Number> {
    u32 dwMySeatIndex{};
    std::array<BettingRoleInfo, Count> TableWriteBankerList{};
    WIRE_FIELDS(dwMySeatIndex, TableWriteBankerList)
};

// Gives the new banker in full, whereas BankerGoldChange gives only an id and an amount.
template <NetCmdType Number>
struct BankerChange : ToClient<Number> {
    BettingRoleInfo BankerUserInfo;
    u8 GameSum{};
    WIRE_FIELDS(BankerUserInfo, GameSum)
};

template <NetCmdType Number>
struct JoinBankerListReply : ToClient<Number> {
    bool Result{};
    u32 SeatIndex{};
    WIRE_FIELDS(Result, SeatIndex)
};

// One flag serves as the answer to several banker requests; only the command number tells which
// one is meant.
template <NetCmdType Number>
struct BankerResult : ToClient<Number> {
    bool Result{};
    WIRE_FIELDS(Result)
};

template <NetCmdType Number>
struct BankerGoldChange : ToClient<Number> {
    u32 dwBankerUserID{};
    u32 dwBankerGlobelSum{};
    WIRE_FIELDS(dwBankerUserID, dwBankerGlobelSum)
};

template <NetCmdType Number>
struct JoinVipSeatRequest : ToServer<Number> {
    u8 VipSeatIndex{};
    WIRE_FIELDS(VipSeatIndex)
};

// The layout has no optional fields, so the player's data takes its full room even when Result is
// false.
template <NetCmdType Number>
struct JoinVipSeatReply : ToClient<Number> {
    bool Result{};
    u8 VipSeatIndex{};
    BettingRoleInfo DestUserInfo;
    WIRE_FIELDS(Result, VipSeatIndex, DestUserInfo)
};

// Identifies the player by id and names the seat; VipSeatLost instead carries the whole player and
// no seat.
template <NetCmdType Number>
struct VipSeatLeft : ToClient<Number> {
    u32 dwDestUserID{};
    u8 VipSeatIndex{};
    WIRE_FIELDS(dwDestUserID, VipSeatIndex)
};

template <NetCmdType Number>
struct VipSeatLost : ToClient<Number> {
    BettingRoleInfo DestRoleInfo;
    WIRE_FIELDS(DestRoleInfo)
};

template <NetCmdType Number>
struct SeatPageRequest : ToServer<Number> {
    u32 Page{};
    WIRE_FIELDS(Page)
};

// A page with fewer players still travels at full size, as Count is fixed and there is no count of
// filled entries.
template <NetCmdType Number, size_t Count>
struct SeatPageReply : ToClient<Number> {
    u32 Page{};
    u32 TotalRoleSum{};
    std::array<BettingRoleInfo, Count> Array{};
    WIRE_FIELDS(Page, TotalRoleSum, Array)
};

template <NetCmdType Number>
struct VipSeatBet : ToClient<Number> {
    // The seat and the area are neighbouring bytes: swapping them in WIRE_FIELDS keeps the size at
    // 6, so no length check would notice.
    u8 VipSeat{};
    u8 Index{};
    u32 GlobelSum{};
    WIRE_FIELDS(VipSeat, Index, GlobelSum)
};

// Keyed by user id and not by seat, unlike VipSeatBet.
template <NetCmdType Number>
struct VipGoldChange : ToClient<Number> {
    u32 VipUserID{};
    u32 VipGlobelSum{};
    WIRE_FIELDS(VipUserID, VipGlobelSum)
};
