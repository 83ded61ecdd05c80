// The server's calendar clock, as last reported, and the time that the player has been online. Whatever shows a date
// or decides whether something is open asks here, not the device.
#pragma once

#include "base/date_time.h"
#include "base/singleton.h"

class SystemTime final : public Singleton<SystemTime> {
public:
    SystemTime();

    // The year counts from 2000. Fields that form no date are logged and change nothing.
    void SetSystemTime(u8 year, u8 month, u8 day, u8 hour, u8 minute, u8 second);

    DateTime GetSystemDateTime() const;

    // Seconds since 1970 in UTC.
    u32 GetSystemTimeTotalSecond() const { return GetTimeTotalSecond(GetSystemDateTime()); }
    static u32 GetTimeTotalSecond(DateTime time);
    DateTime GetDateTimeByTotalSec(i64 seconds) const;

    // The server's time at its last report, and the seconds since then.
    DateTime GetOnlineTime() const { return LogSystemTime; }
    u16 GetOnlineSec() const;

    u32 GetOnlineSecByDay() const;
    void SetOnlineSecByDay(u32 seconds);
    void ClearLogTimeByDay();

private:
    void Remember(DateTime serverTime);

    DateTime LogClientTime;
    DateTime LogSystemTime;
    u32 LogTimeStep = 0;
    u32 LogTimeStepByDay = 0;
};
