// The activities window, played as a player does.
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "net/protocol/commands/action.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/game_event.h"
#include "player/player_role.h"
#include "rewards/activities/activity_pages.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/sandbox.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/rewards_test.h"

namespace {

constexpr std::string_view FirstStep = "Panel/1/Scroll View/grid/clone/1";  // The buy button of step 1.

}  // namespace

TEST(Activities, AmountsAreWrittenInTensOfThousands) {
    // Below 10000 the amount is written in full; from there on it is divided by 10000 and gets a
    // W, with the fraction kept: 15000 / 10000 gives 1.5. A whole quotient shows no decimal point,
    // as 250000 gives 25.
    for (const auto& [amount, text] :
         {std::pair<u32, const char*>{9999, "X9999"}, {10000, "X1W"}, {15000, "X1.5W"}, {0, "X0"}, {250000, "X25W"}})
        EXPECT_EQ(ActivityAmountText(amount), text);
    // 256 is 1 << 8, so 256 | 1 is 257, which does not fit in eight bits. A mask narrowed to a u8
    // would keep the 1 and lose the ninth step.
    EXPECT_TRUE(IsStepClaimed(256 | 1, 256)) << "the ninth step and beyond are bits of an i32";
    EXPECT_FALSE(IsStepClaimed(1, 256));
}

TEST(Activities, AStepIsClaimedOnceReached) {
    Game game;
    ReachMainPage(game);
    game.Tap("activityBtn");
    game.RunUntilOpen(HallLoginUI_Activitywnd::WindowPath);
    game.RunFor(1);
    const Ref<HallLoginUI_Activitywnd> window = HallLoginUI_Activitywnd::Instance;
    EXPECT_EQ(window->Activities(), (std::vector<u8>{1, 2, 3, 4, 5}))
        << "the offers above 19 have windows of their own";
    EXPECT_EQ(window->ShownActivity(), 1);
    EXPECT_EQ(game.Text(FirstStep), "Claim");
    EXPECT_FALSE(game.CanTap(FirstStep)) << "a step not yet reached";
    EXPECT_FALSE(game.IsShown("Grid/1/red"));

    // The fish are caught with the window already open, so the button and the red mark have to
    // change without a new opening.
    CatchFish(game, 60);
    EXPECT_EQ(game.Text(FirstStep), "Claim");
    EXPECT_TRUE(game.CanTap(FirstStep));
    EXPECT_TRUE(game.IsShown("Grid/1/red"));
    game.Tap(FirstStep);
    // The claim travels to the server and back, so the new text is awaited instead of being read
    // straight after the tap.
    game.RunUntil([&] { return game.Text(FirstStep) == "Claimed"; }, "the claimed step");
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_GetActionReward>().OnceID, 1);
    EXPECT_FALSE(game.IsShown("Grid/1/red")) << "the next step is not reached";

    EXPECT_FALSE(game.CanTap(FirstStep)) << "a claimed step takes no more taps";
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetActionReward), 1u);

    game.Tap("Panel/1/Scroll View/grid/clone/item/clone/icon");
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    // The icon works as a toggle: a second press on it closes the information window that the
    // first one opened.
    game.Tap("Panel/1/Scroll View/grid/clone/item/clone/icon");
    game.RunUntilClosed(UIItemInformationWnd::WindowPath);

    game.Tap("Grid/2");
    game.RunFor(1);
    EXPECT_EQ(window->ShownActivity(), 2);
    EXPECT_EQ(game.Text("Panel/1/Title1"), "Prizes for all the gold that you win.");
}

TEST(Activities, TheNinthStepIsClaimedByItsOwnBit) {
    Game game;
    ReachMainPage(game);
    // 255 is 1 + 2 + 4 and so on up to 128, the bits of the eight steps before this one, so 256 is
    // the lowest bit left.
    CountBothSides(game, ET_UseSkill, sandbox::Deed::UseSkill, 300, 255);
    game.Tap("activityBtn");
    game.RunUntilOpen(HallLoginUI_Activitywnd::WindowPath);
    game.RunFor(1);
    game.Tap("Grid/3");
    game.RunFor(1);
    constexpr std::string_view LastStep = "Panel/1/Scroll View/grid/clone/256";
    // A tap goes to what stands on the screen, so the list is scrolled first to bring the last row
    // up.
    game.Scroll("Panel/1/Scroll View", -20);
    game.RunFor(1);
    EXPECT_EQ(game.Text(LastStep), "Claim");
    game.Tap(LastStep);
    game.RunUntil([&] { return game.Text(LastStep) == "Claimed"; }, "the claimed step");
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_GetActionReward>().OnceID, 256);
}

// An activity that is over loses its button and page once the server drops it, from inside the page's own refresh,
// and the window goes on with the first page left.
TEST(Activities, AnEndedActivityLeavesTheWindow) {
    Game game;
    ReachMainPage(game);
    game.Tap("activityBtn");
    game.RunUntilOpen(HallLoginUI_Activitywnd::WindowPath);
    game.RunFor(1);
    game.Tap("Grid/2");
    game.RunFor(1);
    const Ref<HallLoginUI_Activitywnd> window = HallLoginUI_Activitywnd::Instance;
    ASSERT_EQ(window->ShownActivity(), 2);

    // The reference changes the shared configuration in place, which is where the end of an
    // activity is read from. The entry has to exist, since at() throws for an unknown id.
    tagActionConfig& config = FishConfig::Instance().m_ActionInfo.m_ActionMap.at(2);
    config.BeginTime = {};
    config.LastHour = 1;  // Long over.
    const sandbox::Account& player = game.Server().Player();
    // The state change goes out first, while activity 2 is still the shown page, and the removal
    // follows it. In the other order the page would be gone before its state change arrived.
    game.Server().Send(player, MakeCommand<LC_Cmd_ChangeRoleActionStates>(u8{2}, true));
    game.Server().Send(player, MakeCommand<LC_Cmd_DelAction>(u8{2}));
    game.RunFor(1);

    EXPECT_EQ(window->Activities(), (std::vector<u8>{1, 3, 4, 5}));
    EXPECT_EQ(window->ShownActivity(), 1) << "the first page left is chosen";
    EXPECT_FALSE(game.IsShown("Grid/2"));
    EXPECT_TRUE(game.IsShown("Panel/1/Title1"));
    // The tap shows that the buttons left in the window still lead to their pages after one has
    // been taken out.
    game.Tap("Grid/3");
    game.RunFor(1);
    EXPECT_EQ(window->ShownActivity(), 3);
}
