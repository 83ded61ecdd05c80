// The online-time rewards: the pop-up of the next step and the list of all of them, played as a player does.
#include <gtest/gtest.h>

#include "net/protocol/commands/online_reward.h"
#include "player/roles/role_me.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "sandbox/sandbox.h"
#include "shop/pay/pay_logic_ui.h"
#include "tests/hall/rooms_test.h"

namespace {

constexpr std::string_view BarButton = "ContainerRight/Rewards/ButtonOnlineRewards";

// The online time is set to zero on the server before the tap, because the pop-up asks for it as
// it shows. The first step then has its whole minute to run, however long the logon took.
void OpenPopUp(Game& game) {
    ReachMainPage(game);
    game.Server().Player().role.OnlineSecond = 0;
    game.Tap(BarButton);
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
}

}  // namespace

TEST(OnlineRewards, CountdownsShowHoursMinutesAndSeconds) {
    // 3661 is one hour, one minute and one second. The pop-up splits off the hours, while the
    // list's row keeps counting minutes and shows 61:01. Neither cuts a long time short: 360000
    // seconds give 100 hours or 6000 minutes.
    for (const auto& [seconds, popUp, row] : {std::tuple<u32, const char*, const char*>{0, "00:00:00", "00:00"},
                                              {59, "00:00:59", "00:59"},
                                              {3661, "01:01:01", "61:01"},
                                              {360000, "100:00:00", "6000:00"}}) {
        EXPECT_EQ(OnlineRewardWnd::ParseTime(seconds), popUp) << seconds;
        EXPECT_EQ(UIOnlineTimeElement::ParseTime(seconds), row) << seconds;
    }
}

TEST(OnlineRewards, AStepIsReachedTodayUpToMidnightItself) {
    // The arguments are the seconds still to wait and the second of the day. 400 + 86000 is 86400,
    // midnight exactly, which still counts; one second more does not.
    EXPECT_TRUE(OnlineRewardWnd::IsReachableToday(400, 86000));
    EXPECT_FALSE(OnlineRewardWnd::IsReachableToday(401, 86000));
    EXPECT_TRUE(OnlineRewardWnd::IsReachableToday(0, 86399));
    // In 32 bits 4294967295 + 1 would come out as 0 and look reachable, so the sum must not be
    // taken in a u32.
    EXPECT_FALSE(OnlineRewardWnd::IsReachableToday(4'294'967'295u, 1)) << "no wrap";
}

TEST(OnlineRewards, TheFirstStepCountsDownAndIsClaimedThenTheNextIsShown) {
    Game game;
    ReachMainPage(game);
    game.Server().Player().role.OnlineSecond = 0;
    // Taken before the tap, since the client may have asked for the online time earlier; the check
    // below looks at the difference alone.
    const std::size_t asked = game.Server().Tap().received.Count(CMD_CL_OnlineSec);
    game.Tap(BarButton);
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_OnlineSec), asked + 1) << "the pop-up asks as it shows";
    EXPECT_EQ(game.Text("Comm/Scroll View/Grid/Item0/Count"), "X500");
    EXPECT_TRUE(game.IsShown("Btns/OK"));
    EXPECT_FALSE(game.IsShown("Btns/LB"));
    // The seconds are running, so only the hours and minutes are compared: the first step is less
    // than a minute away.
    const std::string early = game.Text("Comm/DJSTime");
    EXPECT_EQ(early.substr(0, 6), "00:00:") << early;
    EXPECT_EQ(game.Text("Comm/VipLabel"), "VIP players get every online reward twice. Become a VIP!");

    // The first step takes 60 seconds; the limit of 70 leaves some room for the messages.
    game.RunUntil([&] { return game.IsShown("Btns/LB"); }, "the claim button", 70);
    EXPECT_EQ(game.Text("Comm/DJSTime"), "Ready to claim!");
    EXPECT_FALSE(game.IsShown("Btns/OK"));

    const i64 gold = game.Server().Player().role.dwGlobeNum;
    game.Tap("Btns/LB");
    // The second step's amount in the same place shows that the claim was answered and that the
    // pop-up has moved on.
    game.RunUntil([&] { return game.Text("Comm/Scroll View/Grid/Item0/Count") == "X1000"; }, "the second step");
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, gold + 500);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetOnlineReward), 1u);
    EXPECT_TRUE(game.IsShown("Btns/OK"));

    game.Tap("Btns/OK");
    game.RunUntilClosed(OnlineRewardWnd::WindowPath);
    EXPECT_FALSE(OnlineRewardWnd::Instance());
}

// The bubble over the gift says what the timer beside it says: the time left while it runs, and a claim once the step
// is ready, whether it became so with the window open or before.
TEST(OnlineRewards, TheBubbleSaysWhatTheTimerSays) {
    Game game;
    OpenPopUp(game);
    // Two looks a second apart show that the bubble follows the timer. Both texts are read with no
    // frame run between them, so the clock cannot tick in the middle of a comparison.
    for (int second = 0; second < 2; ++second) {
        ASSERT_TRUE(game.IsShown("Comm/QiPao/Words"));
        EXPECT_EQ(game.Text("Comm/QiPao/Words"), "Ready in " + game.Text("Comm/DJSTime"));
        game.RunFor(1);
    }
    game.RunUntil([&] { return game.IsShown("Btns/LB"); }, "the claim button", 70);
    EXPECT_TRUE(game.IsShown("Comm/QiPao/Words"));
    EXPECT_EQ(game.Text("Comm/QiPao/Words"), "Claim it now!");
    // The window is closed with the step unclaimed and opened again without resetting the online
    // time, which gives the second way: a step that was ready before the opening.
    game.Tap("Btns/Close");
    game.RunUntilClosed(OnlineRewardWnd::WindowPath);

    game.RunFor(1);
    game.Tap(BarButton);
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("Btns/LB"));
    EXPECT_TRUE(game.IsShown("Comm/QiPao/Words"));
    EXPECT_EQ(game.Text("Comm/QiPao/Words"), "Claim it now!");
}

TEST(OnlineRewards, AVipSeesDoubleAmountsAndANoteThatDoesNotOpenTheShop) {
    Game game;
    ReachMainPage(game);
    // The level is set on the server's account and on the client's own role, so that both sides
    // agree before the pop-up is opened.
    game.Server().Player().role.VipLevel = 3;
    Me().SetVipLevel(3);
    game.Tap(BarButton);
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
    // The first step's 500 is shown doubled for a VIP.
    EXPECT_EQ(game.Text("Comm/Scroll View/Grid/Item0/Count"), "X1000");
    EXPECT_EQ(game.Text("Comm/VipLabel"), "As a VIP you get this reward twice.");
    EXPECT_FALSE(game.CanTap("Comm/VipLabel"));
}

TEST(OnlineRewards, EveryStepClaimedShowsTheAllDoneText) {
    Game game;
    ReachMainPage(game);
    // One bit for each of the six steps, all set, and set before the window opens so that it finds
    // no step left to show.
    game.Server().Player().role.OnlineRewardStates = 0b111111;
    game.Tap(BarButton);
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(game.Text("Comm/Label"), "You have claimed every online reward today. Come back tomorrow!");
    EXPECT_EQ(game.Text("Comm/DJSTime"), "0");
    EXPECT_FALSE(game.IsShown("Btns/LB"));
    EXPECT_FALSE(game.IsShown("Comm/Scroll View/Grid/Item0"));
}

TEST(OnlineRewards, TheListReportsAFinishedCountdownAndClaimsEverythingDue) {
    Game game;
    OpenPopUp(game);
    game.Tap("AllBtn");
    game.RunUntilOpen(UIOnlineRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(game.Text("Scroll View/Grid/1/Title"), "Online for 1 min");
    EXPECT_EQ(game.Text("Scroll View/Grid/6/Num"), "X20000") << "the first item of a reward of two";
    EXPECT_FALSE(game.CanTap("OnkeyGetBtn")) << "nothing is due yet";
    EXPECT_FALSE(game.IsShown("LimitTimeReward"));

    // The list is left open for the whole countdown, so the row has to turn to its ready state by
    // itself.
    game.RunUntil([&] { return game.Text("Scroll View/Grid/1/Time") == "Ready to claim!"; }, "the first step", 75);
    EXPECT_TRUE(game.IsShown("Scroll View/Grid/1/GetBtn"));
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/2/GetBtn"));
    EXPECT_TRUE(game.CanTap("OnkeyGetBtn"));

    // One step is due at this moment, so claiming everything pays that step's 500 and nothing for
    // the steps still running.
    const i64 gold = game.Server().Player().role.dwGlobeNum;
    game.Tap("OnkeyGetBtn");
    game.RunUntil([&] { return game.Text("Scroll View/Grid/1/Time") == "Claimed"; }, "the claimed step");
    EXPECT_EQ(game.Server().Player().role.dwGlobeNum, gold + 500);
    // The button sends a single request of its own kind for all that is due, instead of one claim
    // per step.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetAllOnlineReward), 1u);
    EXPECT_FALSE(game.CanTap("OnkeyGetBtn"));
}

TEST(OnlineRewards, TheVipNoteMakesWayForTheShop) {
    Game game;
    OpenPopUp(game);
    // The player is no VIP here, so the note can be tapped; for a VIP the same label takes no
    // touch.
    game.Tap("Comm/VipLabel");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    // Nothing closes the pop-up by hand: it has to go by itself once the shop opens, or it would
    // cover the shop's tabs.
    game.RunUntilClosed(OnlineRewardWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_TRUE(game.CanTap("Tabs/Gold")) << "nothing lies over the shop";
}
