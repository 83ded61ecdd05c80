/*
 * Grants, spends and trades items and currencies, mostly by calling Inventory directly on the
 * guest's account and then comparing the role's fields with the commands that reached the guest's
 * inbox. The bag listing and the fish coin trades take the other road: a command goes out through
 * the guest and the typed answer is read back. Both roads work on one account, so what a direct
 * call changes is what the next request finds.
 */
#include "sandbox/features/inventory.h"

#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr u32 GoldItem = 100;
constexpr u32 DiamondItem = 500;
constexpr u32 PlainItem = 424242;

// The base fixture is built first, so these references can bind to its box and guest.
struct InventoryTest : SandboxTest {
    Inventory& inventory = box.Get<Inventory>();
    Account& me = guest.Me();
};

TEST_F(InventoryTest, GoldIsPushedAsTheChangeAndDiamondsAsTheBalance) {
    me.role.dwCurrencyNum = 10;
    inventory.Grant(me, GoldItem, 250);
    inventory.Grant(me, DiamondItem, 5);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleGlobe>().dwGlobeNum, 250);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleCurrency>().dwCurrencyNum, 15u);

    // The guest holds 15, so 16 is refused as a whole. A negative price is refused too, or
    // spending would pay.
    EXPECT_FALSE(inventory.Take(me, DiamondItem, 16));
    EXPECT_FALSE(inventory.Spend(me, Money::Gold, -1));
    // Add stops at an empty purse and reports what really went: the starting 10'000 and the
    // granted 250 make the change -10'250, not -99'999.
    inventory.Add(me, Money::Gold, -99'999);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleGlobe>().dwGlobeNum, -10'250);
    // 15 plus the largest i64 would overflow, and the field has 32 bits, so the balance must stop
    // at the field's maximum instead of wrapping.
    inventory.Add(me, Money::Diamonds, std::numeric_limits<i64>::max());
    EXPECT_EQ(me.role.dwCurrencyNum, 0xFFFFFFFF);
}

TEST_F(InventoryTest, TheAchievementPlaceFollowsThePoints) {
    EXPECT_EQ(me.role.AchievementPointIndex, Inventory::NotRanked) << "no points, no place";
    inventory.Add(me, Money::AchievementPoints, 10);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleAchievementIndex>().AchievementIndex, 0u);

    Peer rival(box);
    inventory.Add(rival.Me(), Money::AchievementPoints, 30);
    EXPECT_EQ(rival.Inbox().Last<LC_Cmd_ChangeRoleAchievementIndex>().AchievementIndex, 0u);
    guest.Reconnect();
    EXPECT_EQ(me.role.AchievementPointIndex, 1u) << "passed while away, and told at the next logon";
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleAchievementIndex>().AchievementIndex, 1u);
}

TEST_F(InventoryTest, ItemsStackRunOutAndAreTakenAcrossStacks) {
    inventory.Grant(me, PlainItem, 2);
    inventory.Grant(me, PlainItem, 3);
    // The third value is a life of one minute, so this grant gets an EndTime and a stack of its
    // own beside the lasting one.
    inventory.Grant(me, {PlainItem, 4, 1});
    const auto added = guest.Inbox().All<LC_Cmd_AddUserItem>();
    // The second grant joins the first stack and keeps its id, while ItemSum tells the 3 added and
    // not the 5 now held.
    EXPECT_EQ(added.at(1).ItemInfo.ItemOnlyID, added.at(0).ItemInfo.ItemOnlyID);
    EXPECT_EQ(added.at(1).ItemInfo.ItemSum, 3u);
    EXPECT_EQ(added.at(2).ItemInfo.EndTime, clock.UnixSeconds() + 60);

    EXPECT_FALSE(inventory.Take(me, PlainItem, 10));
    // The stacks hold 5 and 4. Taking 6 deletes the lasting one and leaves 4 - 1 = 3 in the timed
    // one.
    EXPECT_TRUE(inventory.Take(me, PlainItem, 6));
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_DelUserItem>().ItemOnlyID, added.at(0).ItemInfo.ItemOnlyID);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeUserItem>().ItemSum, 3u);
    // The timed stack stops counting at the very second of its EndTime.
    clock.Advance(60'000);
    EXPECT_EQ(inventory.Count(me, PlainItem), 0);
}

TEST_F(InventoryTest, ARewardGrantsWhatTheConfigurationLists) {
    const ItemAmount first = inventory.Reward(1).at(0);
    const i64 before = inventory.Count(me, first.ItemID);
    inventory.GrantReward(me, 1, 3);
    EXPECT_EQ(inventory.Count(me, first.ItemID), before + 3 * first.ItemSum);
}

TEST_F(InventoryTest, AListComesInMarkedPartsAndAnEmptyOneComesToo) {
    const auto partsFor = [&](std::size_t stacks) {
        // Stacks are written straight into the bag, so that their number is exact and no grant is
        // announced.
        me.items.assign(stacks, {1, PlainItem, 1, 0});
        guest.Ask<LC_Cmd_GetUserItem>(CL_Cmd_GetUserItem());
        std::vector<std::pair<int, int>> parts;
        for (const auto& part : guest.Inbox().All<LC_Cmd_GetUserItem>())
            parts.emplace_back(part.States, part.Array.size());
        return parts;
    };
    using Parts = std::vector<std::pair<int, int>>;
    // In States, 1 marks the first part and 2 the last, so a lone part has 3. A part holds up to
    // 50 stacks, and exactly 50 must not bring an empty part after it.
    EXPECT_EQ(partsFor(0), (Parts{{3, 0}}));
    EXPECT_EQ(partsFor(50), (Parts{{3, 50}}));
    EXPECT_EQ(partsFor(101), (Parts{{1, 50}, {0, 50}, {2, 1}}));
}

TEST_F(InventoryTest, TorpedoesAndFishCoinsTradeAtTheConfiguredRateAndOnlyWhenPaidFor) {
    constexpr u32 Gold = 910, Platinum = 915;
    const auto sell = [&](u32 item) {
        return guest.Ask<LC_Cmd_ToFishCoin>(MakeCommand<CL_Cmd_ToFishCoin>(item)).Result;
    };
    const auto buy = [&](u32 item) {
        return guest.Ask<LC_Cmd_ToGoldBullet>(MakeCommand<CL_Cmd_ToGoldBullet>(item)).Result;
    };
    const i64 rate = box.Docs().Game().child("FishSystem").attribute("BulletToFishCoin").as_llong();
    // At a rate of 1, half the rate would round to 0, and the refused purchase below would find
    // enough coins.
    ASSERT_GT(rate, 1);
    // Whatever the guest starts with is removed, so that the counts below begin at zero.
    ASSERT_TRUE(inventory.Take(me, Platinum, static_cast<u32>(inventory.Count(me, Platinum))));
    ASSERT_TRUE(inventory.Take(me, Gold, static_cast<u32>(inventory.Count(me, Gold))));
    EXPECT_FALSE(sell(Platinum)) << "none in the bag";
    inventory.Grant(me, Platinum, 1);
    EXPECT_TRUE(sell(Platinum));
    EXPECT_EQ(Inventory::Balance(me, Money::FishCoins), rate);
    EXPECT_EQ(inventory.Count(me, Platinum), 0);

    EXPECT_TRUE(buy(Gold));
    // Gold costs half the rate, rounded down: at a rate of 5 it takes 2 and leaves 3, too few for
    // a Platinum at 5.
    EXPECT_EQ(Inventory::Balance(me, Money::FishCoins), rate - rate / 2);
    EXPECT_EQ(inventory.Count(me, Gold), 1);
    EXPECT_FALSE(buy(Platinum)) << "half the coins are left";
    EXPECT_FALSE(sell(PlainItem));
    EXPECT_FALSE(buy(PlainItem));
    EXPECT_EQ(Inventory::Balance(me, Money::FishCoins), rate - rate / 2);
}

}  // namespace
}  // namespace sandbox
