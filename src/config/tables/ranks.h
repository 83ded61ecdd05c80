#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/types.h"

// What each place of a ranking pays, and the rows of the rank lists that the client downloads.

struct tagRankReward {
    u8 Index{};
    u16 RewardID{};
};

struct tagRankConfig {
    u8 RankID{};
    u8 RowCount{};
    OrderedMap<u8, tagRankReward> RewardMap;  // By place.
};

struct tagRankMap {
    u8 RewardWeekDay{};
    OrderedMap<u8, tagRankConfig> m_RankMap;
};

struct tagRankInfo {
    u32 dwUserID{};
    u8 bIndex{};
    u32 dwFaceID{};
    u8 TitleID{};
    bool Gender{};
    std::string NickName;
    i64 Param{};  // The ranked value.
    u8 VipLevel{};
    u32 SecParam{};
};

struct RankInfo {
    u8 RankID{};
    OrderedMap<u32, tagRankInfo> RankMap;  // By place.
};

struct tagMonthRank {
    u8 Index{};
    u32 UserID{};
    u32 FaceID{};
    std::string NickName;
    u32 Socres{};
    u32 VipSocres{};
};

// The final standings of one match.
struct tagMonthRankOnce {
    u8 MonthID{};
    OrderedMap<u8, tagMonthRank> m_RankInfo;  // By place.
};

struct tagMonthRankMap {
    OrderedMap<u8, tagMonthRankOnce> m_RankInfo;  // By match.
};
