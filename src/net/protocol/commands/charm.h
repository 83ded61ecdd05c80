// Charm items given to another player.
#pragma once

#include "net/protocol/net_cmd_base.h"

// Carries a gift of charm items: the client names the receiver, the item and the amount. One reply
// gives the result with the receiver's charm value, and another message describes the gift with
// both giver and receiver.
struct CL_Cmd_ChangeOtherUserCharm : ToServer<CMD_CL_ChangeOtherUserCharm> {
    u32 dwDestUserID{};
    u8 CharmIndex{};
    u32 ItemSum{};
    WIRE_FIELDS(dwDestUserID, CharmIndex, ItemSum)
};

struct LC_Cmd_ChangeRoleCharmResult : ToClient<CMD_LC_ChangeRoleCharmResult> {
    bool Result{};
    u32 dwDestUserID{};
    // Signed, so a charm value below zero can be sent.
    i32 dwDestUserCharmValue{};
    WIRE_FIELDS(Result, dwDestUserID, dwDestUserCharmValue)
};

struct LC_Cmd_TableRoleCharmInfo : ToClient<CMD_LC_TableRoleCharmInfo> {
    u32 SrcUserID{};
    u32 DestUserID{};
    u8 CharmIndex{};
    u32 ItemSum{};
    WIRE_FIELDS(SrcUserID, DestUserID, CharmIndex, ItemSum)
};
