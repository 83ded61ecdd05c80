// The hall's button bar, and the windows that it leads to.
#include <gtest/gtest.h>

#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "net/protocol/commands/chat.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"

TEST(HallBar, Thresholds) {
    for (const auto& [bet, room] :
         {std::pair<u16, u8>{0, 0}, {30, 0}, {31, 1}, {299, 1}, {300, 2}, {999, 2}, {1000, 3}})
        EXPECT_EQ(HallLoginUI_Btns::QuickStartRoom(bet), room) << bet;
    EXPECT_EQ(HallLoginUI_Btns::ParseTime(3725), "01:02:05");
    EXPECT_EQ(GameLogicMgr::LimitReached(100, 100), "ohtertext243");
    EXPECT_EQ(GameLogicMgr::LimitReached(-100, 100), "ohtertext244");
    EXPECT_EQ(GameLogicMgr::LimitReached(-99, 100), "");
}

TEST(HallBar, BackFromEveryPageThenQuickStart) {
    Game game;
    ReachMainPage(game);
    EXPECT_TRUE(game.CanTap("ButtonItem/ButtonBag")) << "the trade switch is on";
    for (const char* entry :
         {"ButtonMatch", "ButtonEntertainment", "ButtonSlots", "OwnBag", "ButtonQuest", "activityBtn"}) {
        game.Tap(entry);
        game.RunFor(1);
        EXPECT_FALSE(game.IsOpen(HallLogicUI_Main::WindowPath)) << entry;
        game.Tap("Tween/BackButton");
        game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    }
    game.Tap("ButtonStart");
    game.RunUntil([] { return Me().IsSeated(); }, "a seat");
}

TEST(HallBar, FeedbackIsCutToWhatTheCommandHolds) {
    Game game;
    ReachMainPage(game);
    game.Tap("ButtonAnchor");
    game.RunFor(1);
    game.Tap("ButtonCustomerService");
    game.RunFor(1);
    game.Type("Feedback/input", std::string(300, 'a'));
    game.Tap("Feedback/commit");
    game.RunFor(1);
    EXPECT_EQ(game.Text("Feedback/input"), "");
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_SendFeedBack>().MessageInfo.size(), 256u);
}

TEST(HallBar, SignsUpForAMatchAndEntersIt) {
    Game game;
    ReachMainPage(game);
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    game.Tap("ButtonFreeMatch");
    game.RunFor(2);
    game.Tap("matchitem/false");
    game.Tap("matchitem/ture");
    game.RunUntil([] { return Me().IsInMatch(); }, "the match");
}
