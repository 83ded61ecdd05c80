#pragma once

#include <string>
#include <vector>

#include "config/tables/items.h"
#include "config/tables/match_schedule.h"

// The timed matches ("months", in the game's vocabulary) and the big match.

// The price and gain of buying more match gold.
struct tagMonthConvert {
    u8 ConvertSum{};  // The last purchase that these prices hold for.
    u32 LostGlobel{};
    u32 LostMedal{};
    u32 LostCurrey{};
    u32 AddMonthGlobel{};
};

struct tagMonthReward {
    u16 Index{};
    u16 RewardID{};
};

struct tagMonthConfig {
    u8 MonthID{};
    u32 SignGlobel{};
    u32 SignMadel{};
    u32 SignCurrey{};
    tagItemOnce SignItem;
    u32 InitMonthGlobel{};
    u8 TableTypeID{};
    u8 RankSum{};
    u32 MaxConvertSum{};
    u8 MinRateLimit{};
    u8 TypeID{};
    OrderedMap<u8, tagMonthConvert> m_ConvertMap;  // By the number of the purchase.
    OrderedMap<u8, tagMonthTime> m_MonthTime;
    OrderedMap<u8, tagMonthReward> m_MonthReward;     // By place.
    OrderedMap<u32, std::string> m_MonthChannelName;  // By the CRC of a channel's label.

    // The id of the first schedule whose window is open; 0 for none.
    u8 NowIsInSignTime(DateTime now = ServerNow()) const;
    u8 NowIsInStartTime(DateTime now = ServerNow()) const;
    bool NowIsBeginStar(DateTime now = ServerNow()) const;

    struct PlayWindow {
        DateTime BeginTime;
        DateTime EndTime;
    };
    // The play window that had ended last `minutesAgo` minutes ago; zero date-times without schedules.
    PlayWindow GetMaxNearEndMonthStarTime(i32 minutesAgo, DateTime now = ServerNow()) const;

    // The match's name for this build's channel label, or null. Builds carry the empty label, which has none.
    const std::string* GetMonthChannelName() const;
};

struct tagMonthStr {
    u8 MonthID{};
    std::string MonthName;
    std::string MonthDec;  // "/n" stands for a line break.
    std::string MonthIcon;
};

struct tagMonthMap {
    u8 BeginMonthLevel{};
    std::vector<tagMonthConfig> m_MonthVec;
    OrderedMap<u8, tagMonthStr> m_MonthStr;
    OrderedMap<u8, tagMonthConfig> m_MonthMap;
};

struct BigMonthRewards {
    u32 BeginRank{};
    u32 EndRank{};
    u16 RewardID{};
};

struct tagBigMonthConfig {
    f32 KillFishGetBrench{};
    u32 JoinDiamonds{};  // The price of an entry once the free ones are used.
    i16 FreeTimes{};
    i32 BulletCount{};
    std::vector<BigMonthRewards> DayRewards;
    std::vector<BigMonthRewards> WeekRewards;
};
