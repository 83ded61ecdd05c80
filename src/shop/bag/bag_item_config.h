// What a cell of the bag holds: an item of the bag with what the sell-back shop pays for it, or an article of the bag's
// shop. The bag, the give window and the forge pass these records between them.
#pragma once

#include <optional>

#include "config/tables/items.h"
#include "config/tables/shops.h"

struct BagItemConfig {
    tagItemConfig itemInfo;
    std::optional<tagShopItemConfig> SellInfo;  // The sell-back shop's article for this item, if it buys it.
    std::optional<tagShopItemStr> SellStrInfo;  // Its texts.
    u32 itemNum{};                              // The count the cell shows.
};

struct ShopItemConfig {
    ShopItemConfig(tagShopItemConfig config, tagShopItemStr str)
        : shopItemConfig(std::move(config)), shopItemStr(std::move(str)) {}

    tagShopItemConfig shopItemConfig;
    tagShopItemStr shopItemStr;
};
