/*
 * Plays the prizes through as a player would, by tapping the chest's boxes and the lottery's cards
 * in a running game. Each test starts seated at a table and reads the client's gold, diamonds or
 * lottery points next to the server's books, so a prize shown but not booked, or booked twice,
 * comes to light.
 */
#include "base/format.h"
#include "core/string_table.h"
#include "net/protocol/net_cmd_type.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "tests/rig/catches.h"
#include "tests/scene/scene_test.h"

namespace {

class Prizes : public SceneTest {
protected:
    const tagRoleInfo& Booked() { return game.Server().Player().role; }
    // Waits until the button can be tapped, since a box may still be moving or covered, and
    // returns once its item is shown. Without the second wait the next tap could come before the
    // answer.
    void OpenBox(int index) {
        const std::string button = Format("MainUISphere/{0}/0/btn", index);
        game.RunUntil([&] { return game.CanTap(button); }, "the box");
        game.Tap(button);
        game.RunUntilShown(Format("MainUISphere/{0}/0/Item", index));
    }

    // Initialised after the base class has built the game, so the player is seated before a test
    // body runs.
    sandbox::Table& table = SitAtTable(game);
};

TEST_F(Prizes, AChestsFirstBoxIsFreeAndItClosesAfterTheLastThatItAllows) {
    const auto diamonds = Me().GetCurrency();
    CatchAChest(game, 1);
    OpenBox(2);
    // The free box may itself hold diamonds, so the balance may rise but must not fall.
    EXPECT_GE(Me().GetCurrency(), diamonds);
    OpenBox(0);
    OpenBox(3);
    game.RunUntil([&] { return !game.IsShown("ChestWindMain"); }, "the chest to close", 20);
    EXPECT_EQ(Me().GetCurrency(), Booked().dwCurrencyNum);
    EXPECT_EQ(MyGold(), table.Funds().Balance(game.Server().Player()));
}

TEST_F(Prizes, AChestEndsWithItsTimeOrWithTheTable) {
    CatchAChest(game, 1);
    game.RunUntil([&] { return !game.IsShown("ChestWindMain"); }, "the chest to close", 45);
    CatchAChest(game, 2);
    LeaveTable(game);
    EXPECT_FALSE(game.IsShown("ChestWindMain"));
}

TEST_F(Prizes, ASecondChestIsCountedAndOfferedWhenTheFirstHasGone) {
    CatchAChest(game, 1);
    CatchFor(game, game.Server().Player(), Turtle, 10, 2);
    game.RunUntilShown("BoxIcon/NumIcon/num");
    // The number counts the chests still waiting, without the open one: one open and one waiting
    // gives "1".
    EXPECT_EQ(game.Text("BoxIcon/NumIcon/num"), "1");
    game.Tap("ChestBgStatic/Cancel");
    game.RunUntil([&] { return !game.IsShown("ChestWindMain"); }, "the first chest to close", 20);
    game.RunUntil([&] { return game.CanTap("ChestBgStatic/Cancel"); }, "the second chest", 20);
    EXPECT_FALSE(game.IsShown("ChestBgStatic/BoxIcon"));
    OpenBox(3);
    EXPECT_EQ(MyGold(), table.Funds().Balance(game.Server().Player()));
}

// The busy table holds the server's answer, so the second press comes while the first one's is on its way.
TEST_F(Prizes, ADoublePressOnAPricedBoxAsksForItOnce) {
    CatchAChest(game, 1);
    OpenBox(2);
    const u32 diamonds = Booked().dwCurrencyNum;
    // Forgets the request for the free box, so that the count of 1 below belongs to the double
    // press alone.
    game.Server().Tap().received.Clear();
    Scene().AddStartCount();
    game.DoubleTap("MainUISphere/0/0/btn");
    game.RunFor(0.3f);
    Scene().SubStartCount();
    const std::string refusal = StringTable::GetString("UOM_Chest_OpenChest_Failed_6");
    bool refused = false;
    // Looks after every frame, as a refusal could appear and vanish again between two longer
    // steps.
    for (int frame = 0; frame < 50; ++frame) {
        game.RunFrames();
        refused = refused || game.ShowsText(refusal);
    }
    EXPECT_FALSE(refused) << "the box opened, and nothing says otherwise";
    EXPECT_TRUE(game.IsShown("MainUISphere/0/0/Item"));
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetChestReward), 1u);
    EXPECT_EQ(Booked().dwCurrencyNum, diamonds - 2) << "the second open's price, once";
}

TEST_F(Prizes, ALotteryDrawSpendsThePointsAndClosesByItself) {
    OpenTheLottery(game);
    game.Tap("TipsBtnLuck");
    game.RunFor(0.5f);
    game.Tap("LeftBtn");
    game.RunFor(2);
    const std::string prompt = StringTable::GetString("lottery_pick");
    EXPECT_TRUE(game.ShowsText(prompt));
    game.Tap("Card/2/Card");
    game.RunUntilShown("Card/2/Card/OpenBG");
    EXPECT_FALSE(game.ShowsText(prompt)) << "the pick answers the prompt";
    game.RunFor(6);
    EXPECT_FALSE(game.IsShown("DrawPlane"));
    EXPECT_EQ(Booked().LotteryScore, 0u);
    EXPECT_EQ(Me().GetLotteryScore(), 0u);
    EXPECT_EQ(MyGold(), table.Funds().Balance(game.Server().Player()));
}

}  // namespace
