/*
 * Answers questions about one match by putting the same `now` to its schedules in map order. The
 * sign-up and play lookups stop at the first open schedule and return its ID, so a schedule with
 * ID 0 would look like none.
 */
#include "config/tables/matches.h"

#include "base/containers.h"
#include "base/crc.h"

u8 tagMonthConfig::NowIsInSignTime(DateTime now) const {
    const auto* open = FindIf(m_MonthTime, [now](const auto& entry) { return entry.second.IsInSignTime(now); });
    return open ? open->second.ID : 0;
}

u8 tagMonthConfig::NowIsInStartTime(DateTime now) const {
    const auto* open = FindIf(m_MonthTime, [now](const auto& entry) { return entry.second.IsInStarTime(now); });
    return open ? open->second.ID : 0;
}

bool tagMonthConfig::NowIsBeginStar(DateTime now) const {
    return FindIf(m_MonthTime, [now](const auto& entry) { return entry.second.IsBeginStar(now); }) != nullptr;
}

tagMonthConfig::PlayWindow tagMonthConfig::GetMaxNearEndMonthStarTime(i32 minutesAgo, DateTime now) const {
    PlayWindow latest;
    for (const auto& [id, schedule] : m_MonthTime) {
        const DateTime begin = schedule.GetMaxNearEndMonthTime(minutesAgo, now);
        const DateTime end = begin.AddMinutes(schedule.SratLastMin);
        // The latest end wins, not the latest begin: of 10:00 to 12:00 and 11:00 to 11:30, the
        // first is kept.
        if (end > latest.EndTime)
            latest = {begin, end};
    }
    return latest;
}

const std::string* tagMonthConfig::GetMonthChannelName() const {
    return Find(m_MonthChannelName, Crc::Crc32OfText(""));
}
