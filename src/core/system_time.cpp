/*
 * Follows the server's clock by noting its time next to the local time and adding their difference
 * to the local clock later. Online time is counted apart from that, from two tick marks, one for
 * the session and one for the day.
 */
#include "core/system_time.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/utility.h"

SystemTime::SystemTime() {
    Remember(Clock::Current().LocalNow());
}

// Also restarts both online counts.
void SystemTime::Remember(DateTime serverTime) {
    LogSystemTime = serverTime;
    LogClientTime = Clock::Current().LocalNow();
    LogTimeStep = LogTimeStepByDay = Utility::GetTickCount();
}

// The year counts from 2000, so 24 is 2024. An impossible date, such as month 13, is logged and
// the last good time stays in use.
void SystemTime::SetSystemTime(u8 year, u8 month, u8 day, u8 hour, u8 minute, u8 second) {
    if (const auto time = DateTime::Make(2000 + year, month, day, hour, minute, second))
        Remember(*time);
    else
        LogError("the server's time is no date: {}-{}-{} {}:{}:{}", 2000 + year, month, day, hour, minute, second);
}

DateTime SystemTime::GetSystemDateTime() const {
    // If the server said 12:00:05 at local 12:00:00, local 12:10:00 gives 12:10:05.
    return Clock::Current().LocalNow() + (LogSystemTime - LogClientTime);
}

// The times are local, so the epoch is moved by the zone as well: at two hours ahead, 02:00 on 1
// January 1970 is second 0.
u32 SystemTime::GetTimeTotalSecond(DateTime time) {
    const DateTime localEpoch = DateTime::UnixEpoch() + Clock::Current().ZoneOffset();
    return Saturate<u32>((time - localEpoch).WholeSeconds());
}

DateTime SystemTime::GetDateTimeByTotalSec(i64 seconds) const {
    const DateTime now = GetSystemDateTime();
    return now.AddSeconds(static_cast<f64>(seconds) - GetTimeTotalSecond(now));
}

// Stops at 65535, a little over 18 hours, instead of wrapping.
u16 SystemTime::GetOnlineSec() const {
    return Saturate<u16>((Utility::GetTickCount() - LogTimeStep) / 1000);
}

u32 SystemTime::GetOnlineSecByDay() const {
    return (Utility::GetTickCount() - LogTimeStepByDay) / 1000;
}

void SystemTime::SetOnlineSecByDay(u32 seconds) {
    const u32 now = Utility::GetTickCount();
    // Moves the mark back so that the count reads as asked: at tick 100000, 30 seconds puts it at
    // 70000. It cannot go below 0, so soon after the ticks began the count reads less.
    LogTimeStepByDay = now < seconds * 1000 ? 0 : now - seconds * 1000;
}

void SystemTime::ClearLogTimeByDay() {
    LogTimeStepByDay = Utility::GetTickCount();
}
