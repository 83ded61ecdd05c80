// The articles of the medal exchange shop: which of them a stock entry names, and the size of each one's icon.
#include "base/containers.h"
#include "config/fish_config.h"
#include "shop/exchange/ui_exchange.h"

namespace {

const tagShopConfig* ExchangeShopConfig() {
    return Find(FishConfig::Instance().m_ShopInfo.ShopMap, UIExchange::ExchangeShop);
}

}  // namespace

Vec2 ExchangeIconSize(ShopItemType kind, u8 index) {
    if (kind == ShopItemType::SIT_Normal)
        return {70, 70};
    if (index == 18)
        return {40, 78};
    if (index == 17)
        return {72, 72};
    return {55, 70};
}

// An index past what an article's index can hold would name another article once narrowed, so it names none.
std::optional<u8> ExchangeArticle(u16 index) {
    const tagShopConfig* shop = ExchangeShopConfig();
    if (!shop || index > 255 || !shop->ShopItemMap.contains(static_cast<u8>(index)))
        return std::nullopt;
    return static_cast<u8>(index);
}
