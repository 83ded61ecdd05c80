#pragma once

#include <vector>

#include "base/containers.h"
#include "base/ordered_map.h"
#include "base/types.h"

// The hall's mini-games: three betting games with a player as the bank, and the slot game.

struct BankerGameConfig {
    u32 BeginWriteSec{};
    u32 EndWriteSec{};
    u32 UpdateSec{};
    u32 InitGlobelSum{};
    u32 JoinGlobelSum{};
    u32 MaxAddGlobel{};
    u32 JoinBankerGlobelSum{};
    u32 GetNextBankerNeedGlobel{};
    u32 BankerGameSum{};
    u32 VipNonBetSum{};
};

// The card game.
struct tagNiuNiuConfig : BankerGameConfig {
    u8 MaxRate{};
    std::vector<i32> BetGold;
    OrderedMap<u8, u8> NiuNiuLevelRate;

    // The payout of a hand, whose level is its high byte; 1 for a level that is not listed.
    u8 GetRateByBrandValue(u16 hand) const {
        const u8* rate = Find(NiuNiuLevelRate, static_cast<u8>(hand >> 8));
        return rate ? *rate : 1;
    }
    // A card's suit (1 to 4) and rank (from 1).
    static u8 GetBrandType(u8 card) { return static_cast<u8>(card % 4 + 1); }
    static u8 GetBrandValue(u8 card) { return static_cast<u8>(card / 4 + 1); }
};

// The wheel.
struct tagDialConfig : BankerGameConfig {
    u8 ChangeGlobelRate{};
    u32 MaxRate{};
    std::vector<u8> DialAreaData;
};

struct tagCarType {
    u8 TypeID{};
    u8 RateValue{};
    u32 RateF{};
};

struct tagCarValue {
    u8 ID{};
    u8 TypeID{};
};

// The car race.
struct tagCarConfig : BankerGameConfig {
    u8 ChangeGlobelRate{};
    u32 MaxRate{};
    OrderedMap<u8, tagCarType> CarTypeMap;
    std::vector<tagCarValue> CarValueVec;

    // The client does not evaluate a race: both are 0 for every result.
    static u8 GetResultID(u8 /*result*/) { return 0; }
    static u8 GetResultRate(u8 /*result*/) { return 0; }
};

struct tagMiNiGameConfig {
    tagNiuNiuConfig niuniuConfig;
    tagDialConfig dialConfig;
    tagCarConfig carConfig;
};

// The slot game.
struct tagSHZConfig {
    i64 JoinRoomGlobel{};
    std::vector<i32> bet_stage;
};
