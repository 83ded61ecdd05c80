// RoleMonth's answers about when a match takes sign-ups and when it is played.
#include "player_data/matches/match_lookup.h"
#include "player_data/matches/role_month.h"

namespace {

// The operator publishes a round's standings this long after its end.
constexpr i32 MinutesToPublish = 10;

// Where a match's configuration keeps one kind of window.
struct WindowKind {
    // Gives the id of the schedule whose window is open at that moment, or 0. These member
    // pointers let the same functions serve sign-up and play.
    u8 (tagMonthConfig::*OpenSchedule)(DateTime now) const;
    DateTime (tagMonthTime::*NowOrNextStart)(DateTime now) const;
    i32 tagMonthTime::*Minutes;
};

constexpr WindowKind SignUp{&tagMonthConfig::NowIsInSignTime, &tagMonthTime::GetNowOrNextSignTime,
                            &tagMonthTime::SignLastMin};
constexpr WindowKind Play{&tagMonthConfig::NowIsInStartTime, &tagMonthTime::GetNowOrNextStarTime,
                          &tagMonthTime::SratLastMin};

// The schedule whose window is open, or null.
const tagMonthTime* FindOpen(const tagMonthConfig* match, const WindowKind& kind, DateTime now) {
    const u8 id = match ? (match->*kind.OpenSchedule)(now) : 0;
    // The id is 0 whenever match is null, so match is dereferenced only when it is set.
    return id != 0 ? Find(match->m_MonthTime, id) : nullptr;
}

// A schedule without such a window gives way to whichever follows it.
const tagMonthTime* FindLatestComing(const tagMonthConfig& match, const WindowKind& kind, DateTime now) {
    const tagMonthTime* chosen = nullptr;
    for (const auto& [id, schedule] : match.m_MonthTime) {
        // The first schedule is taken as it comes, and a later one replaces it by starting later.
        // Starts at 10:00, 18:00 and 14:00 end with 18:00. Null is returned only for a match with
        // no schedules.
        if (!chosen || chosen->*kind.Minutes == 0 ||
            (schedule.*kind.NowOrNextStart)(now) > (chosen->*kind.NowOrNextStart)(now))
            chosen = &schedule;
    }
    return chosen;
}

bool GetNowOrNextWindow(u8 matchId, const WindowKind& kind, DateTime& begin, DateTime& end) {
    // Cleared first, so that an unknown match leaves zero dates and not the caller's old values.
    begin = end = DateTime();
    const tagMonthConfig* match = FindMatch(matchId);
    if (!match)
        return false;
    // The clock is read once, so the search and the times agree even if a window opens or closes
    // meanwhile.
    const DateTime now = ServerNow();
    const tagMonthTime* open = FindOpen(match, kind, now);
    if (const tagMonthTime* schedule = open ? open : FindLatestComing(*match, kind, now)) {
        begin = (schedule->*kind.NowOrNextStart)(now);
        // A start of 18:00 with 30 minutes ends at 18:30.
        end = begin.AddMinutes(schedule->*kind.Minutes);
    }
    // True says that the match is configured. If it has no schedules, both dates are still zero.
    return true;
}

}  // namespace

bool RoleMonth::MonthIsInSignUp(u8 Month) const {
    return FindOpen(FindMatch(Month), SignUp, ServerNow()) != nullptr;
}

bool RoleMonth::MonthIsInStar(u8 Month) const {
    return FindOpen(FindMatch(Month), Play, ServerNow()) != nullptr;
}

bool RoleMonth::MonthIsBeginStar(u8 Month) const {
    const tagMonthConfig* match = FindMatch(Month);
    return match && match->NowIsBeginStar();
}

bool RoleMonth::MonthIsStop(u8 Month) const {
    // FindMatch comes first because an unknown match is in neither window and would otherwise
    // count as stopped.
    return FindMatch(Month) && !MonthIsInSignUp(Month) && !MonthIsInStar(Month);
}

bool RoleMonth::GetMonthNowOrNextSignTime(u8 Month, DateTime& DateBeginTime, DateTime& DateEndTime) const {
    return GetNowOrNextWindow(Month, SignUp, DateBeginTime, DateEndTime);
}

bool RoleMonth::GetMonthNowOrNextStarTime(u8 Month, DateTime& DateBeginTime, DateTime& DateEndTime) const {
    return GetNowOrNextWindow(Month, Play, DateBeginTime, DateEndTime);
}

DateTime RoleMonth::GetMonthGameEndTime(u8 MonthID) const {
    const DateTime now = ServerNow();
    const tagMonthTime* round = FindOpen(FindMatch(MonthID), Play, now);
    if (!round)
        return {};
    // The round is open, so this start is that of the present window and adding its length gives
    // the end.
    return FishConfig::GetMinDateTime(round->GetNowOrNextStarTime(now).AddMinutes(round->SratLastMin));
}

bool RoleMonth::GetMonthRankTime(u8 MonthID, DateTime& BeginTime, DateTime& EndTime) const {
    const tagMonthConfig* match = FindMatch(MonthID);
    if (!match)
        return false;
    // The outputs are written only once the match is found, whereas GetNowOrNextWindow clears them
    // at the start.
    const auto round = match->GetMaxNearEndMonthStarTime(MinutesToPublish);
    BeginTime = round.BeginTime;
    EndTime = round.EndTime;
    return true;
}
