/*
 * Checks how the month card writes a reward count and how its one button leads from buying to
 * claiming to claimed. The purchase goes through the desktop host's store; after it, the role's
 * card data changes first and the button's label is awaited separately. Claiming closes the
 * window, so the claimed state is checked by opening it again.
 */
#include <gtest/gtest.h>

#include "core/windows/windows_manager.h"
#include "net/protocol/commands/role.h"
#include "platform/host/desktop_host.h"
#include "player/player_role.h"
#include "player_data/shop/role_month_card.h"
#include "sandbox/sandbox.h"
#include "shop/vip/month_card_logic_ui.h"
#include "tests/shop/bag_test.h"
#include "ui/controls/button.h"

namespace {

using namespace bag_test;

// Below ten thousand the count stands as it is, so 5000 gives X5000. From there the remainder is
// dropped: 15000 holds one whole ten thousand and gives X10000.
TEST(MonthCardRules, CountsFromTenThousandOnInWholeTenThousands) {
    for (const auto& [count, text] : {std::pair{5000u, "X5000"}, {50000u, "X50000"}, {15000u, "X10000"}, {0u, "X0"}})
        EXPECT_EQ(MonthCardCountText(count), text) << count;
}

void OpenCard(Game& game) {
    game.Tap("ContainerLeft/Mothly/MonthlyBtn");
    game.RunUntilOpen(MonthCardLogicUI::WindowPath);
    game.RunFor(0.5f);
}

TEST(MonthCardWindow, IsBoughtThroughTheStoreThenClaimedOnceADay) {
    Game game;
    ReachMainPage(game);
    OpenCard(game);
    EXPECT_EQ(game.Text("rl/Buy/Label"), "Buy");
    EXPECT_TRUE(game.IsShown("rl/Buy/effect"));
    EXPECT_TRUE(game.IsShown("Scroll View/Grid/RewardIcon"));

    game.Tap("rl/Buy");
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 1u);
    // The newest request is the store's, and its first value is the product to buy.
    EXPECT_EQ(DesktopHost::Instance().Requests.back().Values.at(0).Text(), "com.qz.morvane.month");
    game.RunUntil([] { return PlayerRole::Instance().RoleMonthCard().IsInMonthCard(); }, "the card");
    game.RunUntil([&] { return game.Text("rl/Buy/Label") == "Claim"; }, "the claim");

    // Taken after the purchase, so that only the day's pay can raise it.
    const i64 before = Me().GetGlobel();
    game.Tap("rl/Buy");
    game.RunUntilClosed(MonthCardLogicUI::WindowPath);  // The pop-up of the day's pay takes its place.
    game.RunUntil([&] { return Me().GetGlobel() > before; }, "the day's pay");

    game.RunFor(4);
    OpenCard(game);
    EXPECT_EQ(game.Text("rl/Buy/Label"), "Claimed");
    EXPECT_FALSE(game.IsShown("rl/Buy/effect"));
    EXPECT_FALSE(MonthCardLogicUI::Instance->GetNode().Find<Button>("rl/Buy")->IsAvailable());
    const i64 after = Me().GetGlobel();
    // A claim that went through would add gold and close the window; unchanged gold and an open
    // window show that the press did nothing.
    game.Tap("rl/Buy");
    game.RunFor(1);
    EXPECT_EQ(Me().GetGlobel(), after);
    EXPECT_TRUE(game.IsOpen(MonthCardLogicUI::WindowPath));
}

// The window goes only with the answer, and the wait box shows only after a double click's second press.
TEST(MonthCardWindow, ADoubleClickClaimsTheDaysPayOnce) {
    Game game;
    ReachMainPage(game);
    OpenCard(game);
    game.Tap("rl/Buy");
    game.RunUntil([] { return PlayerRole::Instance().RoleMonthCard().IsInMonthCard(); }, "the card");
    game.RunUntil([&] { return game.Text("rl/Buy/Label") == "Claim"; }, "the claim");
    // Without the answer the window stays open, so the second press lands on the same button.
    game.Server().Tap().muted = {CMD_LC_GetMonthCardReward};
    game.DoubleTap("rl/Buy");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetMonthCardReward), 1u);
}

}  // namespace
