// Orders paid for with real money.
#pragma once

#include "net/protocol/net_cmd_base.h"
#include "net/protocol/packed_texts.h"

// One ASCII text: the store's order information.
using IOSRechargeInfo = PackedTexts;

struct CL_Cmd_Recharge : ToServer<CMD_CL_Recharge> {
    u32 ID{};  // The shop's article.
    bool IsPC{};
    WIRE_FIELDS(ID, IsPC)
};

struct LC_Cmd_Recharge : ToClient<CMD_LC_Recharge> {
    u32 ID{};
    bool Result{};
    WIRE_FIELDS(ID, Result)
};

struct LC_Cmd_GetOrderID : ToClient<CMD_LC_GetOrderID> {
    u32 OrderID{};
    u32 ShopID{};
    bool Result{};
    WIRE_FIELDS(OrderID, ShopID, Result)
};

struct CL_Cmd_IOSRecharge : ToServer<CMD_CL_IOSRecharge> {
    IOSRechargeInfo OrderInfo;
    WIRE_FIELDS(OrderInfo)
};
