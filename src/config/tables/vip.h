#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/types.h"

// VIP levels and month cards.

// The advantages of a level. The rates are bonuses in percent.
struct tagVipEffer {
    u8 LauncherReBoundNum{};
    u8 AddAlmsSum{};
    u32 AddAlmsRate{};
    u32 AddMonthScoreRate{};
    u32 AddReChargeRate{};
    u32 AddCatchFishRate{};
    u8 AddUseMedalSum{};
    u16 RewardID{};
    u32 GoldBulletNum{};
    u32 SilverBulletNum{};
    u32 BrozenBulletNum{};
    OrderedMap<u8, u8> CanUseLauncher;  // The keys are the cannon types that it unlocks.
    std::vector<std::string> VipDec;
};

struct tagVipOnce {
    u8 VipLevel{};
    u8 UpperVipLevel{};
    std::string VipTitle;
    std::string VipName;
    std::string VipDec;
    u32 NeedRechatgeRMBSum{};
    bool isCanGive{};
    u32 BuyClarionNum{};
    u32 GoldTableDayMin{};
    tagVipEffer CurrceyLevel;  // What this level adds.
    tagVipEffer TotalLevel;    // The counts, rates and cannons of this level and all before it.
};

struct tagRoleVipConfig {
    u8 DefaultLauncherReBoundNum{};
    u8 DefaultAlmsSum{};
    u8 DefaultUseMedalSum{};
    u8 MaxVipLevel{};
    OrderedMap<u8, tagVipOnce> VipMap;

    // The level that unlocks a cannon type; 0 when none does.
    u8 GetVipLevelBuLauncherType(u8 launcherType) const {
        for (const auto& [level, vip] : VipMap) {
            if (vip.CurrceyLevel.CanUseLauncher.contains(launcherType))
                return level;
        }
        return 0;
    }
};

struct tagMonthCard {
    u8 MonthCardID{};
    u32 UseLastMin{};
    u16 OnceDayRewardID{};
    bool IsCanAutoFire{};
    u32 AddLotteryRate{};
};

struct tagMonthCardConfig {
    OrderedMap<u8, tagMonthCard> MonthCardMap;
};
