/*
 * Checks rules that work on configuration already held in memory, from match schedules to the
 * choice of a logon server. The schedule and shop tests build one record and ask it about moments
 * counted from a fixed Monday at 20:00. The last two tests write to shared state,
 * FishConfig::Instance() and the static server list, which outlives them.
 */
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "config/server_setting.h"
#include "config/server_string_handle.h"

namespace {

const DateTime Monday = DateTime::Make(2024, 5, 6, 20).value();

TEST(MatchSchedule, ContinuingRunsHaveGapsAndAnEnd) {
    const tagMonthTime schedule{.ID = 2,
                                .BeginWeek = tagMonthTime::EveryDay,
                                .BeginHour = 20,
                                .AllLastMin = 50,
                                .WriteLastMin = 10,
                                .SignLastMin = 10,
                                .StarWriteMin = 10,
                                .SratLastMin = 40,
                                .IsContinue = true,
                                .RunSum = 3};
    // Minutes count from Monday 20:00, and the three runs begin at 0, 60 and 120. Run holds the ID
    // in its upper 16 bits and the run, counted from 0, below: 0x20001 is ID 2, run 1. At 15 the
    // first sign-up has closed, so the next is at 60; at 175 it is at 1440, a day on. LastFinished
    // 130 - 1440 belongs to the third run of the day before, 120 + 10.
    const struct {
        i32 Minute;
        bool CanSignUp;
        u32 Run;
        i32 NextSignUp;
        i32 LastFinished;
    } cases[] = {
        {5, true, 0x20000, 0, 130 - 1440}, {15, false, 0x20000, 60, 130 - 1440}, {65, true, 0x20001, 60, 10},
        {115, false, 0, 120, 10},          {175, false, 0, 1440, 130},           {185, false, 0, 1440, 130},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Minute);
        const DateTime now = Monday.AddMinutes(expected.Minute).AddSeconds(20);
        EXPECT_EQ(schedule.IsInSignTime(now), expected.CanSignUp);
        EXPECT_EQ(schedule.IsInMonthTime(now), expected.Run);
        EXPECT_EQ(schedule.GetNowOrNextSignTime(now), Monday.AddMinutes(expected.NextSignUp));
        EXPECT_EQ(schedule.GetMaxNearEndMonthTime(0, now), Monday.AddMinutes(expected.LastFinished));
    }
    EXPECT_EQ(schedule.GetBeginTime(Monday.AddSeconds(-1)), Monday.AddDays(-1));
}

TEST(MatchSchedule, ASingleWeeklyRunSkipsAWindowStillAhead) {
    const tagMonthTime schedule{
        .BeginWeek = 1, .BeginHour = 20, .AllLastMin = 60, .SignWriteMin = 5, .SignLastMin = 10};
    EXPECT_EQ(schedule.GetBeginTime(Monday.AddDays(6)), Monday);
    EXPECT_EQ(schedule.GetNowOrNextSignTime(Monday), Monday.AddDays(7).AddMinutes(5));
    EXPECT_EQ(schedule.GetNowOrNextSignTime(Monday.AddMinutes(14)), Monday.AddMinutes(5));
    // The window opens at 5 and lasts 10 minutes; its end is not part of it, so 14 is inside and
    // 15 is not.
    EXPECT_FALSE(schedule.IsInSignTime(Monday.AddMinutes(15)));
}

TEST(Shop, ASalePeriodIncludesItsEnd) {
    const tagShopItemConfig article{.TimeVec = {{Monday, 24}}};
    EXPECT_FALSE(article.IsInTime(Monday.AddSeconds(-1)));
    EXPECT_TRUE(article.IsInTime(Monday.AddDays(1)));
    EXPECT_FALSE(article.IsInTime(Monday.AddDays(1).AddSeconds(1)));
}

TEST(BlockedWords, AreRefusedAndMasked) {
    using enum StringCheckType;
    const ErrorString words{{"bad"}};
    // Refused in turn as blank, too short, too long and holding a blocked word. Despite its name,
    // CheckStringIsError returns true for a text that passes.
    for (const char* text : {"   ", "a", "123456789", "so bad"})
        EXPECT_FALSE(words.CheckStringIsError(2, 8, text, SCT_Normal)) << text;
    // Length counts characters, not bytes: these two fit a limit of 2 although UTF-8 needs six
    // bytes for them.
    EXPECT_TRUE(words.CheckStringIsError(2, 2, "鱼王", SCT_Normal));
    EXPECT_TRUE(words.CheckStringIsError(4, 32, "user_01", SCT_AccountName));
    EXPECT_FALSE(words.CheckStringIsError(4, 32, "user-01", SCT_AccountName));
    EXPECT_EQ(words.ReplaceString("bad bad"), "*** bad");
}

TEST(ServerTexts, TheFirstPlaceholderOfAKindIsReplacedAndAMalformedOneIsLeft) {
    FishConfig::Instance().m_ItemInfo.m_ItemMap[7].ItemName = "Pearl";
    FishConfig::Instance().m_MatchInfo.m_MonthStr[2].MonthName = "Cup";
    // Identical copies of the first placeholder are replaced together, but a different one of the
    // same kind stays: item 8 is unknown and becomes a space, while item 7 after it is left.
    const std::pair<const char*, const char*> cases[] = {
        {"} {MonthName:MonthID=2}: {ItemName:ItemID=7}{ItemName:ItemID=7}", "} Cup: PearlPearl"},
        {"<{ItemName:ItemID=8}>{ItemName:ItemID=7}", "< >{ItemName:ItemID=7}"},
        {"{ItemName:ItemID=x}", "{ItemName:ItemID=x}"},
        {"{ItemName:ItemID=99999999999}", "{ItemName:ItemID=99999999999}"},
        {"} {ItemName:ItemID=7", "} {ItemName:ItemID=7"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ServerStringHandle::HandleServerString(text), expected);
}

TEST(LogonServers, EachIsTriedOnceAndAGoodOneComesBack) {
    EXPECT_FALSE(ServerSetting::GetLogonServer());
    ServerSetting::SetServerList({{.IP = "a"}, {.IP = "b"}, {.IP = "c"}});
    for (const char* address : {"a", "b", "c"})
        EXPECT_EQ(ServerSetting::GetLogonServer()->IP, address);
    // Marks c, the server handed out last, as good, so it is given again although each server has
    // had its turn.
    ServerSetting::SetLogonServerState(true);
    EXPECT_EQ(ServerSetting::GetLogonServer()->IP, "c");
    EXPECT_EQ(ServerSetting::PingIP(), "c");
    EXPECT_TRUE(ServerSetting::GetLogonServer());
}

}  // namespace
