/*
 * Checks the player card by two routes: opened by a tap on a row of the ranking board, and filled
 * by hand with replies given straight to ShowUser. The first covers the way from the row's id to
 * the card, the second how single fields are read.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "core/windows/windows_manager.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "social/friends/ui_new_user_info_show_wnd.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"

namespace {

TEST(WebUserCard, ARankRowShowsThatPlayersCard) {
    Game game;
    ReachMainPage(game);
    game.Tap("ButtonRanking");
    game.RunUntilOpen(HallLoginUI_NewRank::WindowPath);
    game.RunUntil([] { return !HallLoginUI_NewRank::Instance->Rows().empty(); }, "the board's rows");
    // A copy, so the name and id stay at hand whatever becomes of the board's rows.
    const NewRankInfoModel first = HallLoginUI_NewRank::Instance->Rows()[0];
    ASSERT_TRUE(game.TryTapText(first.nickname));
    game.RunUntilOpen(UINewUserInfoShowWnd::WindowPath);
    game.RunUntil([&] { return game.Text("IDLabel") == "ID:" + first.id; }, "the card");
    EXPECT_FALSE(game.Text("NickNameLabel").empty());
    EXPECT_FALSE(game.Text("SignBgSprite/Label").empty());
    game.Tap("CloseWnd");
    game.RunUntilClosed(UINewUserInfoShowWnd::WindowPath);
}

TEST(WebUserCard, WhatIsMissingOrNotANumberLeavesItsPartAsItWas) {
    Game game;
    ReachMainPage(game);
    UINewUserInfoShowWnd::OpenFor("0");
    game.RunUntilOpen(UINewUserInfoShowWnd::WindowPath);
    // Lets the opening settle first, so that nothing it asked for lands on top of the replies
    // below.
    game.RunFor(0.5f);
    UINewUserInfoShowWnd& card = *UINewUserInfoShowWnd::Instance;
    struct Case {
        const char* reply;
        bool female;
        const char* id;
        const char* sign;
    };
    // The cases share one card, so each also shows what replaces the one before. Numbers are read
    // from text ("2") and from plain numbers (1). The third has no id, which empties the label
    // instead of leaving ID:7.
    for (const Case& c : {
             Case{R"({"main": {"xb": "2", "id": "55", "signtext": "Hi", "nickname": "Ann"}})", true, "ID:55", "Hi"},
             Case{R"({"main": {"xb": 1, "id": 7, "signtext": ""}})", false, "ID:7", "No Sign Text"},
             Case{R"({"main": {"xb": "female", "headid": "abc"}})", false, "", "No Sign Text"},
         }) {
        SCOPED_TRACE(c.reply);
        card.ShowUser(*Json::Parse(c.reply));
        EXPECT_EQ(game.IsShown("Sex/NvIcon"), c.female);
        EXPECT_EQ(game.IsShown("Sex/NanIcon"), !c.female);
        EXPECT_EQ(game.Text("IDLabel"), c.id);
        EXPECT_EQ(game.Text("SignBgSprite/Label"), c.sign);
    }
    // No "main": the card stays as it is.
    card.ShowUser(*Json::Parse(R"({"main": {"id": "9", "signtext": "Kept"}})"));
    // The reply before it set ID:9 and "Kept", so a card that was emptied would show here.
    card.ShowUser(*Json::Parse(R"({"other": 1})"));
    EXPECT_EQ(game.Text("IDLabel"), "ID:9");
    EXPECT_EQ(game.Text("SignBgSprite/Label"), "Kept");
}

}  // namespace
