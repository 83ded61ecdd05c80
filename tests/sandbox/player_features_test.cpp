// The sandbox's answers to what a player asks about their own profile, bets, daily help, guide and lucky wheel.
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/lucky.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/guide_steps.h"
#include "sandbox/features/inventory.h"
#include "tests/sandbox/sandbox_test.h"

using sandbox::Inventory;

class PlayerFeatures : public SandboxTest {
protected:
    // Any command at all counts as an answer, and the inbox is emptied first so that earlier ones
    // do not. It suits requests that are refused in silence; those refused with a Result are asked
    // for directly.
    bool IsAnswered(const NetCmdBase& request) {
        guest.Inbox().Clear();
        guest.Send(request);
        return !guest.Inbox().Entries().empty();
    }

    // Leaves the guest with exactly this many.
    void Hold(u32 itemId, u32 count) {
        Inventory& inventory = box.Get<Inventory>();
        const auto held = static_cast<u32>(inventory.Count(guest.Me(), itemId));
        // With nothing held there is nothing to take. A failed assertion leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(held == 0 || inventory.Take(guest.Me(), itemId, held));
        inventory.Grant(guest.Me(), itemId, count);
    }

    tagRoleInfo& role = guest.Me().role;
};

TEST_F(PlayerFeatures, ANickNameCostsACardAndMustBeFree) {
    const auto rename = [&](const std::string& name) {
        return guest.Ask<LC_Cmd_ChangeRoleNickName>(MakeCommand<CL_Cmd_ChangeRoleNickName>(name)).Result;
    };
    // Item 801 is the card. The refusal of a bot's name must not use it up, since the next rename
    // needs it; the third fails because it is gone.
    Hold(801, 1);
    EXPECT_FALSE(rename(box.Accounts().Bots().at(0)->role.NickName));
    EXPECT_TRUE(rename("Finnegan"));
    EXPECT_FALSE(rename("Bosun"));
    EXPECT_EQ(role.NickName, "Finnegan");
}

TEST_F(PlayerFeatures, AGuestNamesTheAccountOnceAndThenNeedsItsPassword) {
    role.IsCanResetAccount = true;
    EXPECT_TRUE(
        guest.Ask<LC_Cmd_AccountResetAccount>(MakeCommand<CL_Cmd_AccountResetAccount>("skipper", 1, 2, 3)).Result);
    // The first naming used up the permission set above, so another name and other digests change
    // nothing, as the two password requests then show.
    EXPECT_FALSE(
        guest.Ask<LC_Cmd_AccountResetAccount>(MakeCommand<CL_Cmd_AccountResetAccount>("bosun", 7, 8, 9)).Result);
    EXPECT_FALSE(guest.Ask<LC_Cmd_ResetPassword>(MakeCommand<CL_Cmd_ResetPassword>(7, 8, 9, 4, 5, 6)).Result);
    // The first three values must match the current digests, and the last three replace them.
    EXPECT_TRUE(guest.Ask<LC_Cmd_ResetPassword>(MakeCommand<CL_Cmd_ResetPassword>(1, 2, 3, 4, 5, 6)).Result);
    EXPECT_THAT(guest.Me().credentials.digests, testing::ElementsAre(4, 5, 6));
}

TEST_F(PlayerFeatures, UnlockingARateUnlocksThoseBelowItOnce) {
    const auto request = MakeCommand<CL_Cmd_ChangeRoleRateValue>(7);
    // Empties the purse and keeps the amount, so that the same request can be tried without and
    // then with the means to pay.
    const u32 diamonds = std::exchange(role.dwCurrencyNum, 0);
    EXPECT_FALSE(IsAnswered(request));

    role.dwCurrencyNum = diamonds;
    const int256 unlocked = guest.Ask<LC_Cmd_ChangeRoleRateValue>(request).RateValue;
    // Rate 7 sets bits 0 to 7, which is 0xFF, and nothing above them.
    EXPECT_EQ(unlocked.Value[0], 0xFF);
    EXPECT_EQ(unlocked.Value[1], 0);
    EXPECT_LT(role.dwCurrencyNum, diamonds);
    // Nothing is left to unlock, so a repeat must neither answer nor charge.
    EXPECT_FALSE(IsAnswered(request));
}

TEST_F(PlayerFeatures, ReliefIsForThePoorAndHasACoolDown) {
    // The starting gold is too much for relief.
    EXPECT_FALSE(IsAnswered(CL_Cmd_RoleProtect()));
    role.dwGlobeNum = 0;
    EXPECT_EQ(guest.Ask<LC_Cmd_ChangeRoleGlobe>(CL_Cmd_RoleProtect()).dwGlobeNum, 3000);
    role.dwGlobeNum = 0;
    // The purse is empty again, so the cool-down alone is what refuses here. It is over after
    // 60'000 milliseconds.
    EXPECT_FALSE(IsAnswered(CL_Cmd_RoleProtect()));
    clock.Advance(60'000);
    EXPECT_TRUE(IsAnswered(CL_Cmd_RoleProtect()));
}

TEST_F(PlayerFeatures, SharingAndTheGuideTaskPayOnce) {
    EXPECT_TRUE(guest.Ask<LC_Cmd_ChangeRoleShareStates>(CL_Cmd_ChangeRoleShareStates()).ShareStates);
    // A second share is met with silence, while a second guide reward is answered with a false
    // Result.
    EXPECT_FALSE(IsAnswered(CL_Cmd_ChangeRoleShareStates()));
    EXPECT_TRUE(guest.Ask<LC_Cmd_GetGuideTaskReward>(CL_Cmd_GetGuideTaskReward()).Result);
    EXPECT_FALSE(guest.Ask<LC_Cmd_GetGuideTaskReward>(CL_Cmd_GetGuideTaskReward()).Result);
}

TEST_F(PlayerFeatures, TheGuideRemembersItsStep) {
    const auto stepOf = [&](u32 guide) {
        return guest.Ask<LC_Cmd_GetRoleGroupGuideStep>(MakeCommand<CL_Cmd_GetRoleGroupGuideStep>(guide)).Step;
    };
    // A guide not yet begun stands at step 1, while guide 1 counts as finished for a new account.
    EXPECT_EQ(stepOf(4), 1u);
    EXPECT_EQ(stepOf(1), sandbox::GuideSteps::Finished);
    guest.Send(MakeCommand<CL_Cmd_ChangeRoleGroupGuideStep>(4, 2));
    EXPECT_EQ(stepOf(4), 2u);
}

TEST_F(PlayerFeatures, ACouponSpinsTheWheelOnceAndTheWinIsRecorded) {
    Hold(2300, 1);
    // Item 2300 is the coupon. Relust is 0 for a refused spin, so the second one shows that the
    // coupon was used up.
    EXPECT_NE(guest.Ask<LC_Cmd_HallLucky>(CL_Cmd_HallLucky()).Relust, 0);
    EXPECT_EQ(guest.Ask<LC_Cmd_HallLucky>(CL_Cmd_HallLucky()).Relust, 0);
    const auto winners = guest.Ask<LC_Cmd_LoadLuckyDailRecord>(CL_Cmd_LoadLuckyDailRecord()).Array;
    // The refused spin must leave no record. The assertion stops the test before an empty list is
    // indexed.
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0].UserID, role.dwUserID);
}
