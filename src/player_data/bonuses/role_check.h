// Sign-in: once a game day, and for diamonds on a day of this month that was missed. The days signed lie in the
// player's record.
#pragma once

#include "base/types.h"

struct NetCmdBase;

class RoleCheck {
public:
    bool IsCheckByDay(u8 MonthDay) const;
    // The game day's number in its month.
    u8 GetNowDay() const;
    // By the calendar, not the game day. Sunday is 0.
    u8 GetTodayOfWeek() const;
    u8 GetMonthCheckDaySum() const;
    bool IsCanCheckNowDay() const { return !IsCheckByDay(GetNowDay()); }
    // How many days of the month were missed.
    u8 GetCanCheckOtherSum() const;

    // A request gives false when nothing was sent.
    bool CheckNowDay() { return SendCheckNowDay(); }
    bool SendCheckNowDay();
    // Signs the latest day that was missed.
    bool CheckOtherDay();
    bool SendCheckOtherDay(u8 DaySum);

    bool HandleCmd(const NetCmdBase& obj);
};
