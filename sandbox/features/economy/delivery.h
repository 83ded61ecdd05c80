// What the operator knows of a player in the real world, and what the player has exchanged medals for.
#pragma once

#include "net/protocol/commands/entity.h"
#include "sandbox/rules/saved.h"

namespace sandbox {

struct Delivery {
    static constexpr const char* Key = "delivery";
    tagRoleAddressInfo details;
    // Real goods, and items; both newest first.
    std::vector<tagRoleExchangeInfo> goods;
    std::vector<tagRoleExchangeInfo> items;
    SAVED_FIELDS(details, goods, items)
};

}  // namespace sandbox
