/*
 * Implements dates as a count of milliseconds since 0001-01-01, and uses the chrono calendar to
 * turn days into years, months and days. Make and Parse reject fields that form no date, while
 * arithmetic clamps its result instead. Every shift of a date ends in DateTime::operator+, which
 * keeps the count inside the calendar, so the getters need no checks of their own.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace {

namespace chrono = std::chrono;

constexpr i64 DayMs = 86'400'000;
constexpr i32 LastYear = 9999;
constexpr chrono::sys_days ZeroDay = chrono::year(1) / 1 / 1;
// The length of years 1 to 9999, measured to the start of year 10000; the last valid date is one
// millisecond less.
constexpr i64 CalendarMs = (chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - ZeroDay).count() * DayMs;

// Expects a count that is not negative, because the division rounds towards zero.
chrono::year_month_day CalendarDay(i64 milliseconds) {
    return ZeroDay + chrono::days(milliseconds / DayMs);
}

// Midnight at the start of a day that the calendar holds.
DateTime StartOf(chrono::sys_days day) {
    return DateTime() + TimeSpan::FromMilliseconds((day - ZeroDay).count() * DayMs);
}

bool InRange(i32 value, i32 first, i32 last) {
    return value >= first && value <= last;
}

std::optional<i32> Field(const DateTime& time, char letter, std::size_t length) {
    switch (letter) {
        case 'y':
            // One or two letters give the year within its century: 2025 becomes 25.
            return length <= 2 ? time.Year() % 100 : time.Year();
        case 'M':
            return time.Month();
        case 'd':
            return time.Day();
        case 'H':
            return time.Hour();
        case 'h':
            // The twelve-hour clock has no 0: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24
            // % 12 + 1 = 1.
            return (time.Hour() + 11) % 12 + 1;
        case 'm':
            return time.Minute();
        case 's':
            return time.Second();
        case 'f':
            // Leading digits of the fraction: 250 ms gives 2 for "f", 25 for "ff" and 250 for
            // "fff".
            return time.Millisecond() / (length == 1 ? 100 : length == 2 ? 10 : 1);
        default:
            return std::nullopt;
    }
}

}  // namespace

// No span is longer than the calendar, so sums of spans and dates cannot overflow.
TimeSpan TimeSpan::FromMilliseconds(i64 milliseconds) {
    TimeSpan span;
    span.m_Milliseconds = std::clamp(milliseconds, -CalendarMs, CalendarMs);
    return span;
}

TimeSpan TimeSpan::FromSeconds(f64 seconds) {
    // Rounds before truncating, because 1.005 * 1000 comes out just below 1005 and would lose a
    // millisecond.
    return FromMilliseconds(Truncate<i64>(std::round(seconds * 1000)));
}

std::optional<DateTime> DateTime::Make(i32 year, i32 month, i32 day, i32 hour, i32 minute, i32 second) {
    // DaysInMonth gives 0 for a bad year or month, so no day passes and this one test covers all
    // three fields.
    if (!InRange(day, 1, DaysInMonth(year, month)) || !InRange(hour, 0, 23) || !InRange(minute, 0, 59) ||
        !InRange(second, 0, 59))
        return std::nullopt;
    return StartOf(chrono::year(year) / month / day) +
           TimeSpan::FromMilliseconds(((hour * 60 + minute) * 60 + second) * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto halves = SplitWords(ReplaceAll(text, "T", " "));
    if (halves.empty() || halves.size() > 2)
        return std::nullopt;
    const auto date = Split(ReplaceAll(halves[0], "/", "-"), '-');
    // A date alone means midnight.
    const auto time = Split(halves.size() == 2 ? halves[1] : "0:0", ':');
    if (date.size() != 3 || time.size() < 2 || time.size() > 3)
        return std::nullopt;

    // A piece that is not a number becomes -1, which Make refuses in every field. The leading ::
    // is needed because DateTime::Parse hides the free function.
    const auto number = [](const std::string& piece) { return ::Parse<i32>(piece).value_or(-1); };
    const f64 seconds = time.size() == 3 ? ::Parse<f64>(time[2]).value_or(-1) : 0;
    const auto minute = Make(number(date[0]), number(date[1]), number(date[2]), number(time[0]), number(time[1]));
    if (!minute || seconds < 0 || seconds >= 60)
        return std::nullopt;
    // Seconds are added last to keep their fraction; 59.9996 rounds to 60,000 ms and so carries
    // into the next minute.
    return minute->AddSeconds(seconds);
}

DateTime DateTime::UnixEpoch() {
    return StartOf(chrono::sys_days());
}

DateTime DateTime::Max() {
    // One millisecond too many on purpose: operator+ clamps it to 9999-12-31 23:59:59.999.
    return DateTime() + TimeSpan::FromMilliseconds(CalendarMs);
}

i32 DateTime::DaysInMonth(i32 year, i32 month) {
    if (!InRange(year, 1, LastYear) || !InRange(month, 1, 12))
        return 0;
    return static_cast<i32>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

i32 DateTime::Year() const {
    return static_cast<i32>(CalendarDay(m_Milliseconds).year());
}

i32 DateTime::Month() const {
    return static_cast<i32>(static_cast<unsigned>(CalendarDay(m_Milliseconds).month()));
}

i32 DateTime::Day() const {
    return static_cast<i32>(static_cast<unsigned>(CalendarDay(m_Milliseconds).day()));
}

i32 DateTime::DayOfWeek() const {
    return static_cast<i32>(chrono::weekday(CalendarDay(m_Milliseconds)).c_encoding());
}

// Days() drops the time of day, so 1 January gives 0 + 1 at any hour.
i32 DateTime::DayOfYear() const {
    return (*this - StartOf(chrono::year(Year()) / 1 / 1)).Days() + 1;
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMilliseconds(m_Milliseconds % DayMs);
}

DateTime DateTime::AddMonths(i32 months) const {
    // Counts months from year 0, so 12 is January of year 1. From 31 January 2025, one month on is
    // 2025 * 12 + 0 + 1 = 24301, which is year 2025 and month 2, and the day drops to 28. The sum
    // is made in i64, so a huge argument cannot overflow before the clamp.
    const auto index =
        static_cast<i32>(std::clamp<i64>(Year() * 12 + Month() - 1 + i64{months}, 12, LastYear * 12 + 11));
    const i32 year = index / 12;
    const i32 month = index % 12 + 1;
    return StartOf(chrono::year(year) / month / std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated: "yyyy-MM" splits into "yyyy", "-" and "MM". At the end
        // of the pattern the search gives npos, and substr takes the rest.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const auto field = Field(*this, run[0], run.size());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The upper limit is the last millisecond of the calendar, since CalendarMs itself would
    // already fall in year 10000.
    sum.m_Milliseconds = std::clamp<i64>(m_Milliseconds + span.TotalMilliseconds(), 0, CalendarMs - 1);
    return sum;
}
