// Forging cannon rates; composing, breaking up and converting items.
#pragma once

#include "net/protocol/net_cmd_base.h"

// Asks the server to forge a cannon rate, to compose or break up items, or to convert an item to
// fish coins or gold bullets, and brings back one answer for each. Every answer leads with Result.
// Composing and breaking up repeat the item and its number, but the two conversions return the
// flag alone, so the client has to remember which item it asked about.
struct CL_Cmd_ForgeChangeRateValue : ToServer<CMD_CL_Forge> {
    u8 RateIndex{};
    u32 ItemNum{};
    WIRE_FIELDS(RateIndex, ItemNum)
};

// Two flags, because a valid request can still fail: Result true with Success false is an attempt
// that did not come off.
struct LC_Cmd_ForgeChangeRateValue : ToClient<CMD_LC_Forge> {
    bool Result{};   // The request was valid.
    bool Success{};  // The forging came off.
    u8 RateIndex{};
    u8 ReturnStoneNum{};
    WIRE_FIELDS(Result, Success, RateIndex, ReturnStoneNum)
};

struct CL_Cmd_DeCompose : ToServer<CMD_CL_DeCompose> {
    u32 ItemID{};
    u32 ItemNum{};
    WIRE_FIELDS(ItemID, ItemNum)
};

struct LC_Cmd_DeCompose : ToClient<CMD_LC_DeCompose> {
    bool Result{};
    u32 ItemID{};
    u32 ItemNum{};
    WIRE_FIELDS(Result, ItemID, ItemNum)
};

struct CL_Cmd_Compose : ToServer<CMD_CL_Compose> {
    u32 ItemID{};
    u32 ItemNum{};
    WIRE_FIELDS(ItemID, ItemNum)
};

struct LC_Cmd_Compose : ToClient<CMD_LC_Compose> {
    bool Result{};
    u32 ItemID{};
    u32 ItemNum{};
    WIRE_FIELDS(Result, ItemID, ItemNum)
};

struct CL_Cmd_ToFishCoin : ToServer<CMD_CL_ToFishCoin> {
    u32 ItemID{};
    WIRE_FIELDS(ItemID)
};

struct LC_Cmd_ToFishCoin : ToClient<CMD_LC_ToFishCoin> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct CL_Cmd_ToGoldBullet : ToServer<CMD_CL_ToGoldBullet> {
    u32 ItemID{};
    WIRE_FIELDS(ItemID)
};

struct LC_Cmd_ToGoldBullet : ToClient<CMD_LC_ToGoldBullet> {
    bool Result{};
    WIRE_FIELDS(Result)
};
