/*
 * Opens the share window from the main page and compares its reward cell with the reward that the
 * configuration names. It then shares, and checks that client and server both record it. A second
 * case points the configuration at an id without a reward and expects the window to open and close
 * as usual, with no cells.
 */
#include <gmock/gmock.h>

#include "config/fish_config.h"
#include "player/roles/role_me.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/share/hall_share.h"
#include "sandbox/sandbox.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"

TEST(Share, ListsTheRewardAndSharingTheLinkPaysItOnce) {
    Game game;
    ReachMainPage(game);
    game.Tap("ButtonShare");
    game.RunUntilOpen(HallShare::WindowPath);
    game.RunFor(0.5f);
    const auto reward = FishConfig::Instance().GetRewardOnceByID(FishConfig::Instance().m_SystemConfig.ShareRewardID);
    ASSERT_TRUE(reward);
    ASSERT_FALSE(reward->RewardItemVec.empty());
    const tagItemOnce& first = reward->RewardItemVec.front();
    // The cell's node is named after the item's id, so its path is built from the same
    // configuration entry that fills it.
    const std::string cell = "Reward/Item/item/" + std::to_string(first.ItemID);
    EXPECT_EQ(game.Text(cell + "/num"), "X" + std::to_string(first.ItemSum));
    EXPECT_EQ(game.Text("BG/2"), "Share the game with your friends once and this is yours:");

    // The tip opens on a touch and closes on the next.
    game.Tap(cell + "/icon");
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    game.Tap(cell + "/icon");
    game.RunUntilClosed(UIItemInformationWnd::WindowPath);

    game.Tap("share");
    game.RunUntil([] { return Me().GetShareStates(); }, "the share state");
    game.RunFor(1);
    EXPECT_EQ(game.Text("BG/2"), "Thank you for sharing! You have had this reward.");
    EXPECT_TRUE(game.Server().Player().role.bShareStates);
}

TEST(Share, WithNoSuchRewardTheWindowStillSaysWhatSharingDoes) {
    Game game;
    ReachMainPage(game);
    // Changed before the window is opened, so that the window meets the unknown id while it builds
    // its reward list.
    FishConfig::Instance().m_SystemConfig.ShareRewardID = 9999;
    game.Tap("ButtonShare");
    game.RunUntilOpen(HallShare::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("BG/2"), "Share the game with your friends once and this is yours:");
    // The container stays, without cells, and the heading above is the same as with a reward.
    EXPECT_EQ(HallShare::Instance->GetNode().Find("Reward/Item/item")->ChildCount(), 0);
    game.Tap("BG/Close");
    game.RunUntilClosed(HallShare::WindowPath);
}
