#pragma once

#include <vector>

#include "config/tables/items.h"

// The table that turns a reward id into items, and the small tables that say when a reward is due.

struct tagRewardOnce {
    u16 RewardID{};
    std::vector<tagItemOnce> RewardItemVec;
};

struct tagRewardMap {
    u16 MonthCardRewardID{};  // What the month-card window shows.
    OrderedMap<u16, tagRewardOnce> RewardMap;
};

struct LevelRewardMap {
    OrderedMap<u16, u16> m_LevelRewardMap;
};

// Sign-in. Both maps lead from a count of days to a reward.
struct RoleCheckConfig {
    u32 CheckOtherUser{};  // Diamonds to make up for a missed day.
    u8 MaxCheckDaySum{};
    OrderedMap<u8, u16> CheckDayReward;
    OrderedMap<u8, u16> MonthCheckReward;
};

struct tagOnceOnlienReward {
    u8 ID{};  // 1 to 32: bit ID - 1 of the player's state.
    u16 OnlineMin{};
    u16 RewardID{};
};

struct tagOnlineReward {
    OrderedMap<u8, tagOnceOnlienReward> m_OnlineRewardMap;
};

// A kind of exchange code.
struct tagExChange {
    u8 ID{};
    u32 TypeID{};
    u32 ChannelID{};  // The CRC of the one channel's label that offers it; 0 for every channel.
    u16 RewardID{};
};

struct tagExChangeMap {
    OrderedMap<u8, tagExChange> m_ExChangeMap;
};
