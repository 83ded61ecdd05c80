/*
 * Turns the product list's JSON into typed packages and works out the two figures that a gold row
 * shows: its gold and its price.
 */
#include "shop/pay/charge_products.h"

#include <fmt/format.h>

ChargeProductList ReadChargeProductList(const Json& data) {
    ChargeProductList list;
    for (const Json& item : data["detail"].Items()) {
        if (!item.IsObject())
            continue;
        list.detail.push_back({.id = item["id"].Number<u32>(),
                               .uuid = item["uuid"].Number<u32>(),
                               .googleproductid = item["googleproductid"].Text(),
                               .iosproductid = item["iosproductid"].Text(),
                               .usd = item["usd"].Number<f32>(),
                               .rmb = item["rmb"].Number<f32>(),
                               .gold = item["gold"].Number<u32>(),
                               .givegold = item["givegold"].Number<u32>(),
                               .givegoldratio = item["givegoldratio"].Number<u32>(),
                               .firstgivegold = item["firstgivegold"].Number<u32>(),
                               .firstgivegoldratio = item["firstgivegoldratio"].Number<u32>()});
    }
    return list;
}

u64 ShownGold(u32 gold, bool isFirstCharge, u32 firstgivegoldratio) {
    // Widening to u64 before the multiplication keeps a large package from overflowing, and
    // dividing last keeps the precision: 99 gold at ratio 50 gives 99 × 150 / 100 = 148, the
    // fraction dropped.
    return isFirstCharge ? u64{gold} * (u64{firstgivegoldratio} + 100) / 100 : gold;
}

std::string PriceText(f32 usd) {
    // Seven digits hide the rounding of f32: 4.99 is held as about 4.9899998 and still prints as
    // 4.99.
    return fmt::format("{:.7g}", usd);
}
