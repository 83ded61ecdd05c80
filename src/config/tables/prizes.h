#pragma once

#include <vector>

#include "base/containers.h"
#include "base/ordered_map.h"
#include "base/types.h"

// The games of chance around the tables: chests, the lottery, the hall's lucky wheel and the boss's lucky box.

// Every `Chances` of a chest is a running total: its own weight plus those listed before it.
struct tagChestsRewardOnce {
    u8 OnceID{};
    u32 Chances{};
    u16 RewardID{};
};

struct tagChestsReward {
    u8 RewardID{};  // Its number within the chest, not an entry of the reward table.
    u32 Chances{};
    u32 MaxOnceChances{};
    OrderedMap<u8, tagChestsRewardOnce> RewardLog;
};

struct tagChestsAllReward {
    u8 SpecialRewardTypeID{};
    u8 SpecialRewardUseRp{};
    u8 OtherAddRp{};
    u32 MaxRewardChances{};
    OrderedMap<u8, tagChestsReward> RewardMap;
};

struct tagChestsCost {
    u8 MaxCostNum{};              // How often the chest can be opened.
    OrderedMap<u8, u32> CostMap;  // The price of each opening, counted from 1.
};

struct tagChestConfig {
    u8 ChestID{};
    u8 ExisteSec{};
    u16 ImmediateRewardid{};  // Shown at once with the chest; 0 for none.
    tagChestsCost CostInfo;
    tagChestsAllReward RewardInfo;
};

struct tagChestMap {
    OrderedMap<u8, tagChestConfig> ChestMap;
};

struct tagLotteryReward {
    u32 Rate{};
    u16 RewardID{};
};

// One level of the lottery.
struct tagLotteryOnce {
    u8 LotteryID{};
    u8 UpperLotteryID{};
    u32 NeedUseScore{};
    std::vector<tagLotteryReward> RewardVec;
    u32 TotalRate{};  // The last reward's rate: the document gives running totals.
};

struct tagLottery {
    u8 MaxLotteryFishSum{};  // Lottery fish to catch before any draw.
    OrderedMap<u8, tagLotteryOnce> LotteryMap;
    OrderedMap<u8, u32> FishScore;

    // 0 for a fish that is no lottery fish.
    u32 GetFishLotteryScore(u8 fishType) const {
        const u32* score = Find(FishScore, fishType);
        return score ? *score : 0;
    }
};

struct tagLuckyRoullete {
    u16 RewardID{};
    u8 Type{};  // 1 shows a win in the reward pop-up, anything else by the wheel's big-prize mark.
};

struct RoleLuackConfig {
    u16 ConustItem{};  // The money that a spin costs: 1 is coupons.
    u16 ConustNum{};
    OrderedMap<u16, tagLuckyRoullete> m_Lucky;
};

struct tagFallDownIcon {
    u32 itemID{};
    u32 rate{};
    u32 number{};  // The lucky box sets it on its own copies.
};

// What the two rings of the lucky box's wheel are drawn from.
struct tagFallDown {
    std::vector<tagFallDownIcon> icon;
    std::vector<u32> number;
};
