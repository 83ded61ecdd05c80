// The daily sign-in.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct CL_Cmd_CheckNowDay : ToServer<CMD_CL_CheckNowDay> {};

struct LC_Cmd_CheckNowDay : ToClient<CMD_LC_CheckNowDay> {
    bool Result{};
    u16 DayRewardID{};
    u16 MonthRewardID{};
    WIRE_FIELDS(Result, DayRewardID, MonthRewardID)
};

// Makes up for an earlier day of the month.
struct CL_Cmd_CheckOtherDay : ToServer<CMD_CL_CheckOtherDay> {
    u8 Day{};
    WIRE_FIELDS(Day)
};

struct LC_Cmd_CheckOtherDay : ToClient<CMD_LC_CheckOtherDay> {
    bool Result{};
    u8 Day{};
    u16 DayRewardID{};
    u16 MonthRewardID{};
    WIRE_FIELDS(Result, Day, DayRewardID, MonthRewardID)
};
