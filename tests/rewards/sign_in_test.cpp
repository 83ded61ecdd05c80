// The sign-in window, played as a player does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/windows/windows_manager.h"
#include "net/protocol/commands/check.h"
#include "player/roles/role_me.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/cover.h"
#include "ui/ui_root.h"
#include "ui/widgets/sprite.h"

// The streak runs in weeks of seven. With today unsigned the next day counts, so 3 gives 4 and a
// full 7 starts again at 1. With today signed the last day counts, so 7 stays 7, and 9 is two days
// into the second week.
TEST(SignIn, TodayIsTheDayAfterThoseSignedInARow) {
    for (const auto& [signedDays, signedToday, today] : {std::tuple<u8, bool, u8>{0, false, 1},
                                                         {3, false, 4},
                                                         {3, true, 3},
                                                         {6, false, 7},
                                                         {7, true, 7},
                                                         {7, false, 1},
                                                         {9, true, 2}})
        EXPECT_EQ(UISignWnd::TodayInWeek(signedDays, signedToday), today) << int{signedDays} << " " << signedToday;
}

TEST(SignIn, ANewPlayerSignsInForTheFirstDay) {
    Game game;
    OpenSignIn(game);
    EXPECT_EQ(game.Text("SignObjDay1/Day"), "Day 1");
    EXPECT_EQ(game.Text("SignObjDay1/Count"), "×2000");
    EXPECT_TRUE(game.IsShown("SignObjDay1/Today"));
    EXPECT_FALSE(game.IsShown("SignObjDay1/Signed"));

    // Tapped while day 1 is still open, so that a request sent for the wrong day would show in the
    // server's count.
    game.Tap("SignObjDay2");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_CheckNowDay), 0u) << "only today signs in";

    // Read before signing, as the reward is checked as a rise in the server's own figure.
    const i64 gold = game.Server().Player().role.dwGlobeNum;
    game.Tap("SignObjDay1");
    game.RunUntil([&] { return game.IsShown("SignObjDay1/Signed"); }, "the signed day");
    EXPECT_GT(game.Server().Player().role.dwGlobeNum, gold);
    EXPECT_FALSE(game.IsShown("SignObjDay1/Today"));
    EXPECT_FALSE(game.IsShown("SignObjDay2/Signed"));
    EXPECT_TRUE(game.IsShown("UISignWnd/Signed"));
    EXPECT_FALSE(game.IsShown("UISignWnd/SignBtn"));
    EXPECT_EQ(game.Text("UISignWnd/Month"), "Days signed this month: 1");
    // One command in all, which also confirms that the earlier tap on day 2 sent nothing late.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_CheckNowDay), 1u);
}

// The day's reward comes in a pop-up over the sign-in window: its prize and its button stand on its band, over none of
// the window's words, and the band's edges run clear of them.
TEST(SignIn, TheDaysRewardStandsOnItsBandOverNoneOfTheWindowsWords) {
    Game game;
    SignInToday(game);
    const Rect band = game.Find("mask/Sprite/Band")->Get<Widget>()->WorldRect();
    const Rect button = Drawn(game.Find("OnOKBtn"));
    EXPECT_TRUE(band.Contains(button));
    EXPECT_TRUE(band.Contains(Drawn(game.Find("propetybg"))));
    // Collects the covered words themselves, so that a failure names them. Hidden and blank labels
    // are passed over, as they put nothing on the screen.
    std::vector<std::string> under;
    WindowsManager::Instance().GetWindow(UISignWnd::WindowPath)->Visit([&](Node& node) {
        const Ref<Label> label = node.Get<Label>();
        if (label && node.IsActiveInTree() && !label->ShownText().empty() && WordsOf(*label).Overlaps(button))
            under.push_back(label->ShownText());
    });
    EXPECT_THAT(under, testing::IsEmpty());
    // Words wholly inside or wholly outside the band are fine. The check looks for those that its
    // edge runs through.
    EXPECT_THAT(WordsCutBy({band}, *WindowsManager::Instance().GetWindow(UISignWnd::WindowPath)), testing::IsEmpty())
        << "the band's edge runs across the window's footer";

    // The tip that says so lies on neither ribbon: the pop-up's, nor the dimmed one of the window behind.
    const Ref<Node> tip = game.Find("SystemTips_Dlg/Bg");
    // The tip must still be up at this point, or the overlap test below would have nothing to
    // measure. The assertion also guards the dereference that follows.
    ASSERT_TRUE(tip && tip->IsActiveInTree());
    std::vector<std::string> ribbons;
    // Starts from the root of the whole interface, because the ribbons belong to two windows. They
    // are recognised by their sprite name, and the paths collected tell which one the tip covers.
    UiRoot::Instance->GetNode().Visit([&](Node& node) {
        const Ref<Sprite> ribbon = node.Get<Sprite>();
        if (ribbon && ribbon->SpriteName() == "kit_title" && node.IsActiveInTree() &&
            ribbon->WorldRect().Overlaps(tip->Get<Widget>()->WorldRect()))
            ribbons.push_back(node.Path());
    });
    EXPECT_THAT(ribbons, testing::IsEmpty());
}
