#pragma once

#include "config/server_time.h"

// One schedule of a match. Its period is a day or a week. A single schedule has one run at the start of each period; a
// continuing one has RunSum runs, each followed by a gap. The sign-up and play windows lie at fixed minutes of a run.
struct tagMonthTime {
    static constexpr u8 EveryDay = 8;

    u8 ID{};
    u8 BeginWeek{};  // 0 Sunday to 6 Saturday, or EveryDay.
    u8 BeginHour{};
    u8 BeginMin{};
    i32 AllLastMin{};    // The length of a run.
    i32 WriteLastMin{};  // The gap after it.
    i32 SignWriteMin{};  // The sign-up window's offset in the run, and its length.
    i32 SignLastMin{};
    i32 StarWriteMin{};  // The play window's offset in the run, and its length.
    i32 SratLastMin{};
    bool IsContinue{};
    u16 RunSum{};

    // The start of the period that `now` lies in.
    DateTime GetBeginTime(DateTime now = ServerNow()) const;
    bool IsInSignTime(DateTime now = ServerNow()) const;
    bool IsInStarTime(DateTime now = ServerNow()) const;
    // Whether this is the minute in which play is announced.
    bool IsBeginStar(DateTime now = ServerNow()) const;
    // Names the present run (ID in the high half, its index in the low); 0 between runs.
    u32 IsInMonthTime(DateTime now = ServerNow()) const;
    DateTime GetNowOrNextSignTime(DateTime now = ServerNow()) const;
    DateTime GetNowOrNextStarTime(DateTime now = ServerNow()) const;
    // The start of the latest play window that was over `minutesAgo` minutes ago.
    DateTime GetMaxNearEndMonthTime(i32 minutesAgo, DateTime now = ServerNow()) const;
};
