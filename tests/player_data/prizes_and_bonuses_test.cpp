/*
 * Checks what the player may claim from chests, the lottery, daily sign-in and online time, and
 * what the statistics record. Claims that the client can judge itself are refused without a
 * request, while the others are answered by the sandbox. Chest and lottery commands are pushed by
 * hand, so that their ids and states can be chosen, wrong ones included. Where two refusals would
 * apply at once, the expected message also fixes the order of the checks.
 */
#include "base/utility.h"
#include "net/protocol/commands/lottery.h"
#include "player/catched_data.h"
#include "player_data/bonuses/role_check.h"
#include "player_data/bonuses/role_online_reward.h"
#include "player_data/statistics/role_game_data.h"
#include "player_data/table/role_chest.h"
#include "player_data/table/role_lottery.h"
#include "tests/player_data/economy_test.h"

namespace {

using PrizeTest = EconomyTest;

TEST_F(PrizeTest, AChestOpensAsOftenAsItHasPricesAndEndsByItsId) {
    RoleChest& chest = player.ChestManager();
    EXPECT_EQ(Refusal(chest.GetChestRewardByIndex(0)), UOM_Chest_OpenChest_Failed_1);
    PassSeconds(20);
    const ChestOnceStates firstBox{0, 1, 1};
    Push(MakeCommand<LC_Cmd_ActionChest>(true, u8{7}, u8{1}, u8{5}, u8{2}, 20'000u, std::vector{firstBox}));
    ASSERT_NE(chest.GetNowActionChest(), nullptr);
    // The chest is dated 10,000 ms before now, not at the moment when the command arrives.
    EXPECT_EQ(chest.GetNowActionChest()->ActionTime, Utility::GetTickCount() - 10'000);
    // Box 0 came as already opened in firstBox. Box 1 is still closed, so there the four diamonds
    // decide.
    EXPECT_EQ(Refusal(chest.GetChestRewardByIndex(0)), UOM_Chest_OpenChest_Failed_2);
    Me().SetCurrency(4);
    EXPECT_EQ(Refusal(chest.GetChestRewardByIndex(1)), UOM_Chest_OpenChest_Failed_5);

    // The unknown 99 does not keep the opening from being counted: with firstBox it makes two.
    Push(MakeCommand<LC_Cmd_GetChestReward>(true, u8{7}, ChestOnceStates{1, 99, 1}));
    EXPECT_EQ(chest.GetNowActionChest()->OpenSum, 2);
    Push(MakeCommand<LC_Cmd_GetChestReward>(true, u8{7}, ChestOnceStates{1, 1, 1}));
    // Drops the messages of the pushed rewards, since Refusal expects exactly one.
    Forget();
    // No price is left after the third opening. The player still has only four diamonds, so this
    // check comes before the one for diamonds.
    EXPECT_EQ(Refusal(chest.GetChestRewardByIndex(2)), UOM_Chest_OpenChest_Failed_4);
    // The wrong id 8 must leave chest 7 open; otherwise the second command would find nothing to
    // close.
    Push(MakeCommand<LC_Cmd_ChestEnd>(u8{8}));
    Push(MakeCommand<LC_Cmd_ChestEnd>(u8{7}));
    EXPECT_EQ(outcomes, (Outcomes{UOM_Chest_CloseChest_Failed_2, UOM_Chest_CloseChest_Sucess}));
    EXPECT_EQ(chest.GetNowActionChest(), nullptr);
}

TEST_F(PrizeTest, TheLotteryScoresByTheBetAndOffersTheBestLevel) {
    RoleLottery& lottery = player.RoleLottery();
    config.m_LotteryConfig = {2, {{1, {1, 0, 100}}, {2, {2, 0, 300}}, {3, {3, 0, 300}}}, {{17, 35}}};
    const auto catchAt = [&](std::optional<u8> rateIndex, u8 fish) {
        // The hook is static and shared by all lotteries, so it is cleared after each catch and
        // cannot reach into another test.
        RoleLottery::MyRateIndex = [rateIndex] { return rateIndex; };
        lottery.OnRoleCatchByLottery(fish, {});
        RoleLottery::MyRateIndex = nullptr;
    };
    // The first three catches score nothing: no rate, a rate index out of range, and a fish that
    // is not in the settings. Only the fourth counts, and its 175 is five times the 35 set for
    // fish 17.
    catchAt(std::nullopt, 17);
    catchAt(200, 17);
    catchAt(3, 18);
    catchAt(3, 17);
    EXPECT_EQ(Me().GetLotteryScore(), 175u);
    EXPECT_EQ(Refusal(lottery.GetLotteryReward(1)), UOM_Lottery_Failed_4);
    // A second counting catch makes 350, which reaches the 300 of levels 2 and 3 alike; the higher
    // level is offered.
    catchAt(3, 17);
    EXPECT_EQ(lottery.GetLotteryID(), 3);

    // A reward for a level that does not exist changes nothing, while the one for level 3 uses up
    // the whole score.
    Push(MakeCommand<LC_Cmd_GetLotteryReward>(u8{9}, u16{1}, true));
    EXPECT_EQ(lottery.GetLotteryID(), 3);
    Push(MakeCommand<LC_Cmd_GetLotteryReward>(u8{3}, u16{1}, true));
    EXPECT_EQ(Me().GetLotteryScore(), 0u);
}

using BonusTest = EconomyTest;

TEST_F(BonusTest, TodayIsSignedOnceAndAMissedDayCostsDiamonds) {
    RoleCheck& signIn = player.CheckManager();
    EXPECT_EQ(signIn.GetCanCheckOtherSum(), 17);  // It is the 18th.
    EXPECT_EQ(Answer(signIn.CheckNowDay()), Outcomes{UOM_Check_NowDay_Sucess});
    // The client sends the second sign-in as well; here it is the server that refuses.
    EXPECT_EQ(Answer(signIn.CheckNowDay()), Outcomes{UOM_Check_NowDay_Failed_1});
    // The catch-up picks the latest missed day, the 17th, and leaves 16 open.
    EXPECT_EQ(Answer(signIn.CheckOtherDay()), Outcomes{UOM_Check_OtherDay_Sucess});
    EXPECT_TRUE(signIn.IsCheckByDay(17));
    EXPECT_EQ(signIn.GetCanCheckOtherSum(), 16);
    EXPECT_EQ(Me().GetCurrency(), 95u);
    EXPECT_EQ(Refusal(signIn.SendCheckOtherDay(17)), UOM_Check_OtherDay_Failed_2);
    Me().SetCurrency(4);
    // Day 17 is still signed, yet the message is now the one for diamonds: they are checked before
    // the day.
    EXPECT_EQ(Refusal(signIn.SendCheckOtherDay(17)), UOM_Check_OtherDay_Failed_1);
}

TEST_F(BonusTest, AnOnlineRewardNeedsItsMinutesAndPaysOnce) {
    RoleOnlineReward& online = player.RoleOnlineReward();
    EXPECT_EQ(Refusal(online.GetOnlineReward(0)), UOM_OnlineReward_GetReward_Failed_1);
    EXPECT_EQ(Refusal(online.GetOnlineReward(32)), UOM_OnlineReward_GetReward_Failed_2);
    EXPECT_EQ(Refusal(online.GetOnlineReward(1)), UOM_OnlineReward_GetReward_Failed_3);
    PassSeconds(61);
    EXPECT_EQ(Answer(online.GetOnlineReward(1)), Outcomes{UOM_OnlineReward_GetReward_Sucess});
    EXPECT_EQ(Refusal(online.GetOnlineReward(1)), UOM_OnlineReward_GetReward_Failed_4);
    EXPECT_EQ(online.FindValiedReward()->ID, 2);
    // With all 64 bits set, only the range check can make these false: ids run from 1 to 64, and 0
    // and 65 have no bit.
    Me().SetOnlineRewardStates(~u64{});
    EXPECT_FALSE(online.IsAlreadyGet(0) || online.IsAlreadyGet(65));
}

TEST_F(BonusTest, StatisticsCountOnlyOnceLoadedAndKeepMatchTimeApart) {
    RoleGameData& statistics = player.RoleGameData();
    // Added before the record is loaded, so it is not counted; only the later 7 is.
    player.AddGlobel(5);
    statistics.GetRoleGameData();
    Settle();
    player.AddGlobel(7);
    for (const bool inMatch : {false, true}) {
        statistics.OnHandleRoleJoinTable();
        // Set after joining and before leaving, because the time is booked when the player leaves.
        statistics.m_IsInMonth = inMatch;
        // Each stay is cut to whole seconds by itself: 59 + 59 = 118, where adding first would
        // give 119. Only the stay outside a match goes into the second sum.
        engine.GetClock().Advance(59'900);
        statistics.OnHandleRoleLeaveTable();
    }
    const tagRoleGameData& record = *statistics.GetRoleGameData();
    EXPECT_EQ(record.RoleGetGlobelSum, 7);
    EXPECT_EQ(record.TotalGameSec, 118u);
    EXPECT_EQ(record.NonMonthGameSec, 59u);
    // 59 minutes and 59 seconds are not rounded up.
    EXPECT_EQ(RoleGameData::GetTimeStrBySec(3599), "59分钟");
    EXPECT_EQ(RoleGameData::GetGoldStrBygold(1'000'000), "100万+");
}

}  // namespace
