// Buying from the configured shops, and selling back to the one that buys.
#pragma once

#include "base/hook.h"
#include "config/tables/shops.h"

struct NetCmdBase;
struct tagExStock;

class RoleShop {
public:
    // Its prices are paid to the player.
    static constexpr u8 SellBackShop = 5;

    static inline Hook<void(const tagExStock& stock)> StockReceived;

    // False when the purchase was refused and nothing was sent.
    bool ShopItem(u8 ShopID, u8 ItemIndex, u32 ItemSum) { return SendShopItem(ShopID, ItemIndex, ItemSum); }
    bool SendShopItem(u8 ShopID, u8 ItemIndex, u32 ItemSum);
    // Real prizes are only for a player who has shared the game.
    bool IsNeedShare(ShopItemType ItemType) const;
    // Offers the pack of diamonds that suits a purchase of this many articles.
    void RechargeInterface(u32 varSum);

    bool HandleCmd(const NetCmdBase& obj);

private:
    bool CheckPrice(const tagShopItemConfig& article, u32 count);
};
