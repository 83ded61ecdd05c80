// Buying, and the stock of the exchange shops.
#pragma once

#include "net/protocol/net_cmd_base.h"

// The stock of an article in an exchange shop.
struct tagExStock {
    u16 ShopID{};
    u16 ID{};
    u32 ItemID{};
    bool IsUnLimit{};
    i32 ExStock{};
    WIRE_FIELDS(ShopID, ID, ItemID, IsUnLimit, ExStock)
};

struct CL_Cmd_ShopItem : ToServer<CMD_CL_ShopItem> {
    u8 ShopID{};
    u8 ShopItemIndex{};
    u32 ItemSum{};
    WIRE_FIELDS(ShopID, ShopItemIndex, ItemSum)
};

struct LC_Cmd_ShopItemResult : ToClient<CMD_LC_ShopItemResult> {
    bool Result{};
    u8 ShopID{};
    WIRE_FIELDS(Result, ShopID)
};

struct CL_Cmd_ExchangeShopItemStock : ToServer<CMD_CL_QueryItem> {
    u8 ShopID{};
    u8 ItemIndex{};
    WIRE_FIELDS(ShopID, ItemIndex)
};

struct LC_Cmd_ExchangeShopItemStock : ToClient<CMD_LC_QueryItemResult> {
    u16 Sum{};
    Tail<tagExStock> Array;
    WIRE_FIELDS(Sum, Array)
};
