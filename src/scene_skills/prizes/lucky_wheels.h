// What the two wheels of the boss's lucky box show. The server has decided the prize; they are built round it.
#pragma once

#include <optional>

#include "config/fish_config.h"

struct LuckyWheels {
    static constexpr std::size_t IconCount = 8;
    static constexpr std::size_t AmountCount = 12;
    static constexpr u32 CrystalItem = 2400;
    // Only a wheel with crystals on it shows amounts from here up.
    static constexpr u32 Million = 1'000'000;

    // With no prize the wheels stop on the empty segment, whose item is 0.
    LuckyWheels(const tagFallDown& config, std::optional<tagItemOnce> prize);

    const tagFallDownIcon& Won() const { return Icons[IconStop]; }

    std::vector<tagFallDownIcon> Icons;
    std::vector<u32> Amounts;
    std::size_t IconStop = 0;
    std::size_t AmountStop = 0;
};
