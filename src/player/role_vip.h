// What the local player's VIP level is worth. Every answer is looked up anew.
#pragma once

#include "base/types.h"

class RoleVip {
public:
    u8 GetLauncherReBoundNum() const;
    // Cash uses and relief payouts a day.
    u8 GetUseMedalSum() const;
    u32 AddAlmsSum() const;

    // Multipliers: 1 without a bonus.
    f32 AddMonthScoreRate() const;
    f32 AddReChargeRate() const;
    f32 AddCatchFishRate() const;
    f32 AddAlmsRate() const;
};
