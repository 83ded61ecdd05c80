// What a reward gives, as the table's prize windows show it: its first item.
#pragma once

#include <optional>

#include "config/tables/items.h"

struct Prize {
    // Nothing for a reward that is unknown or empty, or whose item is not configured.
    static std::optional<Prize> Of(u16 rewardId);

    const tagItemConfig& Item;
    u32 Count = 0;
};
