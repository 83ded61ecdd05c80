// Civil dates without a zone, to the millisecond, in the years 1 to 9999. Arithmetic stops at those limits.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static TimeSpan FromMilliseconds(i64 milliseconds);
    static TimeSpan FromSeconds(f64 seconds);
    static TimeSpan FromMinutes(f64 minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(f64 hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(f64 days) { return FromSeconds(days * 86400); }

    i64 TotalMilliseconds() const { return m_Milliseconds; }
    f64 TotalSeconds() const { return static_cast<f64>(m_Milliseconds) / 1000; }
    f64 TotalMinutes() const { return TotalSeconds() / 60; }
    f64 TotalHours() const { return TotalSeconds() / 3600; }
    f64 TotalDays() const { return TotalSeconds() / 86400; }
    i64 WholeSeconds() const { return m_Milliseconds / 1000; }

    // The span as a clock would show it; every part has the sign of the whole.
    i32 Days() const { return static_cast<i32>(WholeSeconds() / 86400); }
    i32 Hours() const { return static_cast<i32>(WholeSeconds() / 3600 % 24); }
    i32 Minutes() const { return static_cast<i32>(WholeSeconds() / 60 % 60); }
    i32 Seconds() const { return static_cast<i32>(WholeSeconds() % 60); }

    TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(m_Milliseconds + other.m_Milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(m_Milliseconds - other.m_Milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    i64 m_Milliseconds = 0;
};

class DateTime {
public:
    // The zero date: 0001-01-01 00:00.
    constexpr DateTime() = default;

    // Nothing when the fields do not form a date: the 31st of April is not the 1st of May.
    static std::optional<DateTime> Make(i32 year, i32 month, i32 day, i32 hour = 0, i32 minute = 0, i32 second = 0);

    // "2024-3-9" or "2024/03/09", optionally followed by a blank or 'T' and "18:05", "18:05:30" or "18:05:30.250".
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime UnixEpoch();
    static DateTime Max();
    static i32 DaysInMonth(i32 year, i32 month);

    i32 Year() const;
    i32 Month() const;
    i32 Day() const;
    i32 Hour() const { return TimeOfDay().Hours(); }
    i32 Minute() const { return TimeOfDay().Minutes(); }
    i32 Second() const { return TimeOfDay().Seconds(); }
    i32 Millisecond() const { return static_cast<i32>(m_Milliseconds % 1000); }
    i32 DayOfWeek() const;  // Sunday is 0.
    i32 DayOfYear() const;  // From 1.

    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(f64 seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(f64 minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(f64 hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(f64 days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(i32 months) const;

    // Runs of y, M, d, H, h, m, s and f are replaced, padded to their length; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMilliseconds(m_Milliseconds - other.m_Milliseconds);
    }
    auto operator<=>(const DateTime&) const = default;

private:
    i64 m_Milliseconds = 0;  // Since the zero date.
};
