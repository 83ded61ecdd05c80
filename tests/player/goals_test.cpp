// Tasks, achievements and activities, played against the sandbox with the shipped configuration.
#include "sandbox/features/goals/goals.h"

#include "net/protocol/commands/role_message.h"
#include "player/catched_data.h"
#include "player/conditions/role_achievement.h"
#include "player/conditions/role_action.h"
#include "player/conditions/role_task.h"
#include "player/role_states_message.h"
#include "tests/player/model_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr u8 DailyCatch = 1;  // 100 fish, for 20 activeness.
constexpr u8 WeeklyCatch = 101;
constexpr u8 FirstDailyChest = 21;  // 20 activeness.
constexpr u8 FirstCatches = 1;
constexpr u8 Festival = 1;  // Steps 1, 2 and 4, at 50, 300 and 1500 fish.

// Asking for a list is what sends its request, and the list stays null until Deliver brings the
// answer. A test therefore starts with all three lists loaded.
class GoalsTest : public ModelTest {
protected:
    GoalsTest() {
        // Three reads before the answer still send one request, as the count below shows.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tasks.GetTaskArray(), nullptr);
        achievements.GetAchievementArray();
        activities.GetActionArray();
        Deliver();
        EXPECT_EQ(Sent().Count(CMD_CL_GetRoleTaskInfo), 1u);
        Forget();
    }

    // Both sides count, as they do at a table.
    void CatchFish(u32 count) {
        // The event moves the client's values and Count the sandbox's. With only the first, a
        // claim would pass here and be turned down there.
        player.HandleEvent(ET_CatchFish, 0, count);
        box.Get<sandbox::Goals>().Count(account, sandbox::Deed::CatchFish, count);
        Deliver();
    }

    RoleTaskManager& tasks = player.TaskManager();
    RoleAchievementManager& achievements = player.AchievementManager();
    RoleActionManager& activities = player.ActionManager();
};

TEST_F(GoalsTest, OnlyOwnCatchesOutsideAMatchAdvanceTheGoals) {
    const auto progress = [this] {
        return std::array{tasks.GetTask(DailyCatch)->GetValue(), achievements.GetAchievement(FirstCatches)->GetValue(),
                          activities.GetAction(Festival)->GetValue()};
    };
    CatchedData catches;
    catches.FishList.resize(2);
    catches.ClientSeat = AllClientSeats[0];

    Me().SetSeat(1);
    player.HandeCatchFishData(catches);
    EXPECT_THAT(progress(), ElementsAre(0, 0, 0));

    Me().SetSeat(0);
    player.HandeCatchFishData(catches);
    EXPECT_THAT(progress(), ElementsAre(2, 2, 2));

    // A nonzero match ID puts the player in a match. Seat and catch are the same as before, yet
    // the values stay at 2.
    Me().SetMonthInfo(tagRoleMonthInfo{.bMonthID = 1});
    player.HandeCatchFishData(catches);
    EXPECT_THAT(progress(), ElementsAre(2, 2, 2));
}

TEST_F(GoalsTest, AReconnectAsksForTheListsAgainAndALogOffLeavesNothingOfThem) {
    CatchFish(7);
    player.OnRoleResetOtherInfo();
    EXPECT_THAT(events, testing::IsSupersetOf({MET_Achievement_Change, MET_Action_Change, MET_Task_Change}));
    // These reads return null and also ask for the lists again, so the Deliver below can bring
    // them back with the sandbox's own count of 7.
    EXPECT_FALSE(tasks.GetTaskArray());
    EXPECT_FALSE(achievements.GetAchievementArray());
    EXPECT_FALSE(activities.GetActionArray());
    Deliver();
    EXPECT_EQ(tasks.GetTask(DailyCatch)->GetValue(), 7);
    EXPECT_EQ(achievements.GetAchievement(FirstCatches)->GetValue(), 7);
    EXPECT_EQ(activities.GetAction(Festival)->GetValue(), 7);

    LC_Cmd_RoleMessageChange badges;
    badges.RoleMessageData = 136;
    Push(badges);
    EXPECT_TRUE(player.RoleStatesMessage().GetTaskStates());
    player.OnUserLogout();
    EXPECT_FALSE(tasks.GetTask(DailyCatch));
    EXPECT_FALSE(achievements.GetAchievement(FirstCatches));
    EXPECT_FALSE(activities.GetAction(Festival));
    EXPECT_FALSE(player.RoleStatesMessage().GetTaskStates());
}

TEST_F(GoalsTest, ATaskIsPaidOnceFinishedAndFillsTheDaysChest) {
    CatchFish(90);
    EXPECT_FALSE(tasks.GetTaskReward(DailyCatch));
    CatchFish(30);
    // 90 + 30 is 120, but the value stops at the 100 that the task asks for.
    EXPECT_EQ(tasks.GetTask(DailyCatch)->GetValue(), 100);
    EXPECT_TRUE(player.RoleStatesMessage().GetTaskStates());

    const i64 gold = Me().GetGlobel();
    // True means that the claim passed the client's checks; the payment comes with the reply in
    // Deliver.
    EXPECT_TRUE(tasks.GetTaskReward(DailyCatch));
    Deliver();
    EXPECT_FALSE(tasks.GetTaskReward(DailyCatch));

    EXPECT_THAT(outcomes,
                ElementsAre(UOM_Task_GetReward_Failed_2, UOM_Task_GetReward_Sucess, UOM_Task_GetReward_Failed_1));
    EXPECT_GT(Me().GetGlobel(), gold);
    EXPECT_TRUE(tasks.GetTaskIsFinish(DailyCatch));
    // The 20 activeness of this one task is just what the first chest needs.
    EXPECT_TRUE(tasks.GetTask(FirstDailyChest)->IsEventFinish());
}

TEST_F(GoalsTest, TheServerCorrectsAClaimThatOnlyTheClientBelievesIn) {
    // Raised without CatchFish, so the client holds 100 and the sandbox still 0. The claim passes
    // the client's check, and the answer then puts the value back to 0 with the task still open.
    player.HandleEvent(ET_CatchFish, 0, 100);
    EXPECT_TRUE(tasks.GetTaskReward(DailyCatch));
    Deliver();
    ASSERT_TRUE(tasks.IsAction(DailyCatch));
    EXPECT_EQ(tasks.GetTask(DailyCatch)->GetValue(), 0);
}

TEST_F(GoalsTest, ANewDayRestartsTheDailyTasksAndKeepsTheWeeklyOnes) {
    CatchFish(100);
    // Claimed before the day turns, so the new day has to reopen a paid task and take back the
    // chest's 20 activeness, not just zero a count.
    tasks.GetTaskReward(DailyCatch);
    Deliver();
    box.Notify(&sandbox::Feature::OnNewDay, account);
    Deliver();

    ASSERT_TRUE(tasks.IsAction(DailyCatch));
    EXPECT_EQ(tasks.GetTask(DailyCatch)->GetValue(), 0);
    EXPECT_EQ(tasks.GetTask(FirstDailyChest)->GetValue(), 0);
    EXPECT_EQ(tasks.GetTask(WeeklyCatch)->GetValue(), 100);
}

TEST_F(GoalsTest, AWindowMayEmptyTheListInTheMiddleOfAnEvent) {
    // Fetched first, because it can't be looked up once the list is empty.
    const auto weekly = tasks.GetTask(WeeklyCatch);
    // Replaces the recording handler. An event raised on the way empties the list while
    // HandleEvent is still at work, and the weekly task must get its 1 all the same.
    tagMsgEventBase::Raised = [this](const tagMsgEventBase&) { tasks.OnClear(); };
    player.HandleEvent(ET_CatchFish, 0, 1);
    EXPECT_EQ(weekly->GetValue(), 1);
}

TEST_F(GoalsTest, ClaimingAnAchievementOpensTheNextOfItsChain) {
    CatchFish(100);
    EXPECT_FALSE(achievements.IsAction(2));
    EXPECT_TRUE(achievements.GetAchievementReward(1));
    Deliver();
    EXPECT_FALSE(achievements.IsAction(1));
    EXPECT_TRUE(achievements.IsAction(2));
    EXPECT_THAT(outcomes, Contains(UOM_Achievement_GetReward_Sucess));
}

TEST_F(GoalsTest, AnActivityPaysEachStepOnceAndEndsWithTheLast) {
    // Clears the log before the claim and returns a copy, so the result holds the outcomes of that
    // claim alone.
    const auto claim = [this](i32 step) {
        Forget();
        activities.GetActionReward(Festival, step);
        Deliver();
        return outcomes;
    };
    // 300 fish reach steps 1 and 2. Step 3 does not exist, step 4 still lacks 1200 fish, and step
    // 2 pays only once, so the three refusals differ.
    CatchFish(300);
    EXPECT_THAT(claim(3), ElementsAre(UOM_Action_GetReward_Failed_2));
    EXPECT_THAT(claim(4), ElementsAre(UOM_Action_GetReward_Failed_3));
    EXPECT_THAT(claim(2), ElementsAre(UOM_Action_GetReward_Sucess));
    EXPECT_THAT(claim(2), ElementsAre(UOM_Action_GetReward_Failed_4));
    CatchFish(1200);
    // Step 1 can still be claimed after step 2. Once step 4 is paid the whole activity is over,
    // which gives Failed_1 and not the Failed_4 of a single paid step.
    EXPECT_THAT(claim(1), ElementsAre(UOM_Action_GetReward_Sucess));
    EXPECT_THAT(claim(4), ElementsAre(UOM_Action_GetReward_Sucess));
    EXPECT_THAT(claim(4), ElementsAre(UOM_Action_GetReward_Failed_1));
}

TEST_F(GoalsTest, TheCannonOfferIsLitWhileAStepIsDue) {
    const auto litBy = [this](i32 paid, i32 rewarded) {
        Push(
            MakeCommand<LC_Cmd_GetOnceActionInfo>(tagRoleActionInfo{RoleActionManager::CannonOfferID, paid, rewarded}));
        return player.RoleStatesMessage().IsLit(RoleMessageType::RMT_QianPao);
    };
    // 98 is the first amount that lights the offer, so 97 is one short. Even 500 leaves it dark
    // once the reward is marked as taken.
    EXPECT_FALSE(litBy(97, 0));
    EXPECT_TRUE(litBy(98, 0));
    EXPECT_FALSE(litBy(500, 1));
}

}  // namespace
