#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/types.h"

// Limits, costs and times that hold for the whole game.

struct tagFishSystem {
    u32 AchievementRankSum{};
    u32 AnnouncementSum{};
    u16 FirstBindPhoneRewardID{};
    i64 MaxGobelSum{};
    u32 ChangeNickNameNeedItemID{};
    u32 ChangeNickNameNeedItemSum{};
    u32 ChangeGenderNeedItemID{};
    u32 ChangeGenderNeedItemSum{};
    u32 SendMessageItemID{};
    u16 SendMessageItemSum{};
    u16 EmailCashpointRewardID{};
    u32 BulletItemID{};
    u32 BulletToFishCoin{};
    u8 ViceLauncher{};
    u8 ServerState{};
    u8 VIPLevelShow{};  // From this level on, a player's arrival at a table is announced.
    u16 ShareRewardID{};
    i64 MiniGameLimitGold{};
    u8 VIPLevelOnlineRewardDouble{};
    u8 SignatureUselevel{};
    std::string Telephone;
    u32 TodaySum{};
};

// The time of day at which the game's day changes.
struct FishUpdateInfo {
    u8 UpdateHour{};
    u8 UpdateMin{};
};

// Relief gold for players who run low.
struct tagRoleProtect {
    u8 ProtectSum{};
    u8 ProtectCDMin{};
    u32 AddGlobel{};
    u32 MaxGlobelSum{};
    u32 OpenProtectGlobelSum{};  // Offered below this much gold.
    OrderedMap<u8, u8> TableMap;
};
