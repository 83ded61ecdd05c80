/*
 * Works out where a moment lies in a match schedule that repeats daily or weekly, either as a
 * single run or as several runs with gaps between. GetBeginTime finds the start of the current
 * period, and the helpers count minutes from there. The public methods pick the Sign or the Star
 * window and the rules for a single or a continuing schedule. Nothing is stored between calls;
 * each answer follows from the schedule's fields and the moment passed in.
 */
#include "config/tables/match_schedule.h"

#include <cmath>

#include "config/fish_config.h"

namespace {

constexpr i64 MinutesPerDay = 24 * 60;

// A stretch of a run, in minutes from its start.
struct Window {
    i64 Start;
    i64 Length;

    i64 End() const { return Start + Length; }
};

// Where a moment lies in a continuing schedule.
struct Position {
    i64 Run;
    i64 Minute;  // Within the run and the gap after it.
};

DateTime After(DateTime time, i64 minutes) {
    return FishConfig::GetMinDateTime(time.AddMinutes(static_cast<f64>(minutes)));
}

i64 PeriodMinutes(const tagMonthTime& schedule) {
    return schedule.BeginWeek == tagMonthTime::EveryDay ? MinutesPerDay : 7 * MinutesPerDay;
}

// A run of 30 minutes and a gap of 10 make a cycle of 40.
i64 CycleMinutes(const tagMonthTime& schedule) {
    return i64{schedule.AllLastMin} + schedule.WriteLastMin;
}

Position PositionAt(const tagMonthTime& schedule, DateTime now) {
    // The seconds are rounded first, a half to the even neighbour.
    const i64 minute = std::llrint(std::max((now - schedule.GetBeginTime(now)).TotalSeconds(), 0.0)) / 60;
    const i64 cycle = CycleMinutes(schedule);
    // Runs count from 0: with a cycle of 40, minute 95 is minute 15 of run 2. An empty cycle
    // cannot be divided by, so everything then lies in run 0.
    return cycle == 0 ? Position{0, minute} : Position{minute / cycle, minute % cycle};
}

bool IsRunning(const tagMonthTime& schedule, DateTime now) {
    if (!schedule.IsContinue)
        return now < After(schedule.GetBeginTime(now), schedule.AllLastMin);
    const Position position = PositionAt(schedule, now);
    // The gap after a run does not count as running, nor does anything after the last run.
    return position.Run < schedule.RunSum && position.Minute < schedule.AllLastMin;
}

// Whether the minute lies in the window, be the run over or not.
bool IsWithin(const tagMonthTime& schedule, Window window, DateTime now) {
    const i64 minute =
        schedule.IsContinue ? PositionAt(schedule, now).Minute : (now - schedule.GetBeginTime(now)).WholeSeconds() / 60;
    // The end is exclusive: a Start of 10 and a Length of 5 cover minutes 10 to 14.
    return minute >= window.Start && minute < window.End();
}

DateTime InNextPeriod(const tagMonthTime& schedule, Window window, DateTime now) {
    return After(schedule.GetBeginTime(now), window.Start + PeriodMinutes(schedule));
}

// A window that is still ahead in this period is skipped: only an open one counts.
DateTime NowOrNextOfSingle(const tagMonthTime& schedule, Window window, bool isOver, DateTime now) {
    if (!isOver && IsWithin(schedule, window, now))
        return After(schedule.GetBeginTime(now), window.Start);
    return InNextPeriod(schedule, window, now);
}

DateTime NowOrNextOfContinuing(const tagMonthTime& schedule, Window window, DateTime now) {
    const auto [run, minute] = PositionAt(schedule, now);
    const i64 cycle = CycleMinutes(schedule);
    if (run >= schedule.RunSum)
        return InNextPeriod(schedule, window, now);
    // Take a window from 5 to 10 in a cycle of 40. At minute 3 the answer is 2 minutes ahead, at
    // minute 7 it is 2 minutes back, where the open window began, and at minute 20 it is 25
    // minutes ahead, in the next cycle.
    if (minute < schedule.AllLastMin)
        return After(now, window.Start - minute + (minute < window.End() ? 0 : cycle));
    // With neither length nor gap there is no next run to count to, so the answer is a default
    // DateTime.
    if (cycle == 0)
        return {};
    if (run + 1 >= schedule.RunSum)
        return InNextPeriod(schedule, window, now);
    // In the gap, at minute 35 of 40, a window that starts at 5 is 10 minutes ahead.
    return After(now, cycle + window.Start - minute);
}

}  // namespace

DateTime tagMonthTime::GetBeginTime(DateTime now) const {
    i64 elapsed = (now.Hour() - BeginHour) * 60 + now.Minute() - BeginMin;
    if (BeginWeek != EveryDay)
        elapsed += (now.DayOfWeek() - BeginWeek) * MinutesPerDay;
    // Below zero, the start is still ahead in this day or week, so the previous one counts. For a
    // daily start at 20:30, 9:15 gives -675, then 765 minutes, which leads back to 20:30
    // yesterday.
    if (elapsed < 0)
        elapsed += PeriodMinutes(*this);
    return After(now, -elapsed);
}

bool tagMonthTime::IsInSignTime(DateTime now) const {
    return IsRunning(*this, now) && IsWithin(*this, {SignWriteMin, SignLastMin}, now);
}

bool tagMonthTime::IsInStarTime(DateTime now) const {
    return IsRunning(*this, now) && IsWithin(*this, {StarWriteMin, SratLastMin}, now);
}

bool tagMonthTime::IsBeginStar(DateTime now) const {
    // True for one minute only. A single schedule is measured from its very start, not from
    // StarWriteMin.
    return IsWithin(*this, {IsContinue ? StarWriteMin : 0, 1}, now);
}

u32 tagMonthTime::IsInMonthTime(DateTime now) const {
    if (!IsRunning(*this, now))
        return 0;
    // The ID fills the high bits and the run the low 16, so each run has its own number: ID 3 in
    // run 2 gives 196610.
    return u32{ID} << 16 | (IsContinue ? static_cast<u32>(PositionAt(*this, now).Run) : 0);
}

DateTime tagMonthTime::GetNowOrNextSignTime(DateTime now) const {
    const Window window{SignWriteMin, SignLastMin};
    if (IsContinue)
        return NowOrNextOfContinuing(*this, window, now);
    // At the exact end the schedule is not over yet here, while GetNowOrNextStarTime takes it as
    // over.
    return NowOrNextOfSingle(*this, window, now > After(GetBeginTime(now), AllLastMin), now);
}

DateTime tagMonthTime::GetNowOrNextStarTime(DateTime now) const {
    const Window window{StarWriteMin, SratLastMin};
    if (IsContinue)
        return NowOrNextOfContinuing(*this, window, now);
    return NowOrNextOfSingle(*this, window, !IsRunning(*this, now), now);
}

DateTime tagMonthTime::GetMaxNearEndMonthTime(i32 minutesAgo, DateTime now) const {
    const DateTime begin = GetBeginTime(now);
    const DateTime then = now.AddMinutes(-static_cast<f64>(minutesAgo));
    const i64 cycle = CycleMinutes(*this);
    const Window first{StarWriteMin, SratLastMin};
    // The last of 5 runs starts 4 cycles after the first. In a single schedule both windows are
    // the same, so one of the two tests below is met.
    const Window last{first.Start + (IsContinue ? (RunSum - 1) * cycle : 0), first.Length};

    // Until the first window of this period has passed, the last window of the period before is
    // the answer.
    if (then <= After(begin, first.End()))
        return After(begin, last.Start - PeriodMinutes(*this));
    if (then >= After(begin, last.End()))
        return After(begin, last.Start);
    // Between two different runs, so the cycle is not empty.
    const i64 run = std::llrint((then - begin).TotalMinutes()) / cycle;
    return After(begin, (run - 1) * cycle + first.Start);
}
