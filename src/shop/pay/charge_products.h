// The gold packages that the operator's web service offers the shop, as its product list reads.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"

// One package of the product list.
struct ChargeProductDomain {
    u32 id = 0;
    u32 uuid = 0;
    std::string googleproductid;
    std::string iosproductid;
    f32 usd = 0;
    f32 rmb = 0;
    u32 gold = 0;
    u32 givegold = 0;
    u32 givegoldratio = 0;
    u32 firstgivegold = 0;
    u32 firstgivegoldratio = 0;
};

// The reply's data.
struct ChargeProductList {
    std::vector<ChargeProductDomain> detail;
};

// The reply's "detail": a member that is not a list reads as an empty list, and one that is not an object is left out,
// so a reply is taken whole or not at all.
ChargeProductList ReadChargeProductList(const Json& data);
// The gold a package shows: with the first-charge bonus, gold × (ratio + 100) / 100.
u64 ShownGold(u32 gold, bool isFirstCharge, u32 firstgivegoldratio);
// The price as the shop writes it: at most seven significant digits and no trailing zeros.
std::string PriceText(f32 usd);
