/*
 * Checks the rule that picks an offer's claimable step, then plays the one-coin offer, the
 * first-charge gift and the cannon offer from purchase to claim. Each window test reaches the main
 * page, sets the VIP level and waits for the activities before it opens an offer. Gold is noted
 * before a purchase or claim and compared with an exact sum or a lower bound afterwards. A
 * purchase made in one offer also opens the first-charge gift, which is why the first window test
 * goes on to claim it.
 */
#include "shop/offers/offer_windows.h"

#include <gtest/gtest.h>

#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/host/desktop_host.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "shop/pay/pay_logic_ui.h"
#include "tests/shop/bag_test.h"

namespace {

using namespace bag_test;

// Step 1 is reached at a value of 1 and step 2 at 5. A reward number of 0 means no reward, so the
// pay read from this configuration is zero.
tagActionConfig TwoSteps() {
    tagActionConfig config;
    config.EventMap[1] = {.ID = 1, .FinishValue = 1, .RewardID = 0, .Common = ""};
    config.EventMap[2] = {.ID = 2, .FinishValue = 5, .RewardID = 0, .Common = ""};
    return config;
}

TEST(OfferRules, AStepMayBeClaimedOnceReachedAndNotBefore) {
    const tagActionConfig config = TwoSteps();
    struct Case {
        i32 value, states;
        std::optional<i32> step;
    };
    // The states are bits, the lowest for step 1 and the next for step 2. With value 5 and states
    // 1, step 1 is claimed and step 2 reached, which gives 2; with states 3 both are claimed, and
    // even a value of 9 gives none.
    for (const Case& c :
         {Case{0, 0, std::nullopt}, Case{1, 0, 1}, Case{1, 1, std::nullopt}, Case{5, 1, 2}, Case{9, 3, std::nullopt}})
        EXPECT_EQ(ClaimableStep(config, {101, c.value, c.states}), c.step) << c.value << " " << c.states;
    EXPECT_EQ(ClaimableStep(tagActionConfig{}, {101, 9, 0}), std::nullopt);
    // A missing configuration is allowed and reads as zero.
    EXPECT_EQ(OneTimeOfferPay(nullptr).Gold, "0");
    EXPECT_EQ(OneTimeOfferPay(&config).Diamonds, "0");  // Its steps have no reward.
}

void RunUntilActivities(Game& game) {
    // The array is null until the activities have come from the server.
    game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "the activities");
    game.RunFor(0.5f);
}

TEST(OfferWindows, TheOneCoinOfferIsBoughtAndClaimedAndLeadsToTheFirstChargeGift) {
    Game game;
    ReachMainPage(game);
    // The waits below compare gold for equality, so a level's reward arriving in between would
    // overshoot the sum and the wait would never be met.
    SetVip(game, 9);  // No level to reach, and so no level's reward to count.
    RunUntilActivities(game);
    game.Tap("ContainerRight/OneOffer/OneOfferBtn");
    game.RunUntilOpen(FirstScour::WindowPath);
    EXPECT_EQ(game.Text("FirstScour/gold"), "X30000");
    EXPECT_EQ(game.Text("FirstScour/diamonds"), "X20");
    EXPECT_FALSE(game.IsShown("FirstScour/Get"));

    game.Tap("FirstScour/Buy");
    game.RunUntil([&] { return game.IsShown("FirstScour/Get"); }, "the claim");
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 1u);
    // Read after the purchase and before the claim, so the 30000 is the claim's alone.
    const i64 gold = Me().GetGlobel();
    game.Tap("FirstScour/Get");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 30000; }, "the offer's gold");
    game.RunUntilClosed(FirstScour::WindowPath);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("ContainerRight/OneOffer"));

    // The purchase was the first, so the first-charge gift is there to claim; closing it leads to the shop.
    WindowsManager::Instance().Open<FirstScour>();
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsOpen(FirstScour::WindowPath));  // Claimed already.
    // The flag is static and belongs to no single window, so it is set by hand before opening; the
    // next test shows that closing the window clears it.
    UIFirstPunchWnd::IsPCOpen = true;
    WindowsManager::Instance().Open<UIFirstPunchWnd>();
    game.RunUntilOpen(UIFirstPunchWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Bg/BtnRecharge/Label"), "Claim");
    EXPECT_TRUE(game.IsShown("Scroll View/Rewards/904"));
    game.Tap("Bg/BtnRecharge");
    game.RunUntilClosed(UIFirstPunchWnd::WindowPath);
    // Counted from before the offer's claim, so both pays are in the sum: 30000 and 120000 make
    // 150000. This is a lower bound, so other gold does no harm.
    game.RunUntil([&] { return Me().GetGlobel() >= gold + 30000 + 120000; }, "the gift's gold");
}

TEST(OfferWindows, TheFirstChargeGiftSellsUntilThePurchaseAndItsCloseLeadsToTheShop) {
    Game game;
    ReachMainPage(game);
    SetVip(game, 9);  // No level to reach, and so no level's reward to count.
    RunUntilActivities(game);
    UIFirstPunchWnd::IsPCOpen = true;
    WindowsManager::Instance().Open<UIFirstPunchWnd>();
    game.RunUntilOpen(UIFirstPunchWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Bg/BtnRecharge/Label"), "Buy for $6");
    const i64 gold = Me().GetGlobel();
    game.Tap("Bg/BtnRecharge");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 60000; }, "the purchase's gold");
    game.RunUntil([&] { return game.Text("Bg/BtnRecharge/Label") == "Claim"; }, "the claim");
    // Closed with the gift still unclaimed, and the shop opens all the same.
    game.Tap("FirstPunchWnd/Close");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    EXPECT_FALSE(UIFirstPunchWnd::IsPCOpen);
}

TEST(OfferWindows, TheCannonOfferIsBoughtThenClaimedAndItsEntryLeaves) {
    Game game;
    ReachMainPage(game);
    SetVip(game, 9);  // No level to reach, and so no level's reward to count.
    RunUntilActivities(game);
    game.Tap("ContainerRight/UP/UPBtn");
    game.RunUntilOpen(UIQianPao::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Buttons/AtBut/Label"), "Buy");
    const i64 gold = Me().GetGlobel();
    game.Tap("Buttons/AtBut");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 1'100'000; }, "the offer's gold");
    game.RunUntil([&] { return game.Text("Buttons/AtBut/Label") == StringTable::GetString("ohtertext51"); },
                  "the claim");
    EXPECT_FALSE(game.IsShown("Buttons/AtBut/Label1"));
    game.Tap("Buttons/AtBut");
    game.RunUntilClosed(UIQianPao::WindowPath);
    // Still counted from before the purchase, so 1,100,000 and 500,000 must make 1,600,000 in all.
    game.RunUntil([&] { return Me().GetGlobel() == gold + 1'100'000 + 500'000; }, "the cannon's gold");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("ContainerRight/UP"));
}

}  // namespace
