/*
 * Checks three sets of rules that decide on numbers: how an event advances a condition, who sits
 * where and who may join a table, and what a VIP level adds. The condition rule is a plain
 * calculation and needs no model. The others push commands or edit the loaded configuration, then
 * ask the player's managers for the result.
 */
#include "player/conditions/condition_rule.h"
#include "player/role_table.h"
#include "player/role_vip.h"
#include "tests/player/model_test.h"

TEST(ConditionRule, CountsEachKindInItsOwnWay) {
    const struct {
        ConditionRule rule;
        GameEvent event;
        // The value after the event when it stood at 500 before, or empty if the event does not
        // change it.
        std::optional<i32> from500;
    } cases[] = {
        {{ET_GetGlobel, 0}, {ET_GetGlobel, 0, 30}, 530},
        {{ET_GetGlobel, 0}, {ET_GetMadel, 0, 30}, {}},
        {{ET_CatchFish, 255}, {ET_CatchFish, 3, 1}, 501},
        {{ET_CatchFish, 12}, {ET_CatchFish, 3, 1}, {}},
        {{ET_LauncherGlobel, 100}, {ET_LauncherGlobel, 100, 1}, 501},
        {{ET_LauncherGlobel, 100}, {ET_LauncherGlobel, 99, 1}, {}},
        {{ET_MaxGlobelSum, 0}, {ET_MaxGlobelSum, 0, 400}, {}},
        {{ET_MaxGlobelSum, 0}, {ET_MaxGlobelSum, 0, 3'000'000'000}, INT32_MAX},
        {{ET_Recharge_One, 0}, {ET_Recharge_One, 0, 6}, 6},
    };
    // Gold adds up (500 + 30), a launcher counts from its threshold on, and a single recharge
    // replaces the old value with 6. A maximum ignores the smaller 400 and caps 3 billion at the
    // 32-bit limit. Parameter 255 accepts fish of kind 3, while 12 does not.
    for (const auto& [rule, event, from500] : cases)
        EXPECT_EQ(rule.Advance(500, event), from500) << int(rule.Kind) << " " << event.Value;
}

using RoleTableTest = ModelTest;

TEST_F(RoleTableTest, APlayerWhoMovesDisplacesTheSeatsHolderAndFreesTheOldSeat) {
    for (const auto& [user, seat] : {std::pair{7, 1}, {8, 2}, {7, 2}, {9, 4}}) {
        LC_Cmd_OtherUserInfo arrival;
        arrival.UserInfo.dwUserID = user;
        arrival.UserInfo.SeatID = seat;
        Push(arrival);
    }
    // Player 8 was already displaced when 7 took seat 2, so this must not clear the seat that 7
    // now holds.
    Push(MakeCommand<LC_Cmd_OtherUserLeave>(8u));

    const RoleTable& others = player.TableManager();
    // Only 7 is left: 8 lost the seat, and 9 was not taken in at seat 4.
    ASSERT_EQ(others.GetTableRoleAll().size(), 1u);
    EXPECT_EQ(others.GetTableRole(ClientSeatId::BottomRight), nullptr);
    EXPECT_EQ(others.GetTableRole(7u)->GetSeat(), 2);
}

TEST_F(RoleTableTest, TheFirstBrokenRuleRefusesAndALimitItselfPasses) {
    constexpr u8 Type = 200;
    TableInfo& rules = FishConfig::Instance().m_TableInfo.m_TableConfig[Type];
    const RoleTable& tables = player.TableManager();
    const auto gold = static_cast<u32>(Me().GetGlobel());
    rules.MinCurreySum = rules.MaxCurreySum = rules.MaxLevel = rules.MaxGlobelSum = TableInfo::NoLimit;
    // Level and gold are both one short, and the level is reported because it is checked first.
    rules.MinLevel = Me().GetLevel() + 1;
    rules.MinGlobelSum = gold + 1;

    EXPECT_EQ(tables.IsCanJoinTable(Type, false), TableError::TE_MinLevel);
    rules.MinLevel = Me().GetLevel();
    EXPECT_EQ(tables.IsCanJoinTable(Type, true), TableError::TE_MinGlobel);
    EXPECT_EQ(tables.GetTableErrorParam(Type, TableError::TE_MinGlobel), gold + 1);
    // Only the second call passed true, so only its refusal was announced.
    EXPECT_THAT(outcomes, testing::ElementsAre(UOM_Table_JoinTable_Failed_2));
    // Minimum and maximum both equal the player's gold, which passes at either limit.
    rules.MinGlobelSum = rules.MaxGlobelSum = gold;
    EXPECT_EQ(tables.IsCanJoinTable(Type, true), TableError::TE_Sucess);
    rules.MinRate = 250;
    EXPECT_EQ(tables.IsCanJoinTable(Type, false), TableError::TE_RateError);
    EXPECT_EQ(tables.IsCanJoinTable(Type + 1, false), TableError::TE_IsNotExists);
}

using RoleVipTest = ModelTest;

TEST_F(RoleVipTest, LevelZeroHasTheDefaultsAndACountStopsAt255) {
    tagRoleVipConfig& config = FishConfig::Instance().m_VipConfig;
    config.DefaultAlmsSum = 3;
    // Level 0 gets the same entry as level 1, so the test would notice if it were applied.
    for (const u8 level : {0, 1}) {
        config.VipMap[level].TotalLevel.AddAlmsSum = 254;
        config.VipMap[level].TotalLevel.AddCatchFishRate = 150;
    }
    EXPECT_EQ(player.RoleVip().AddAlmsSum(), 3u);
    EXPECT_EQ(player.RoleVip().AddCatchFishRate(), 1);
    Me().SetVipLevel(1);
    // 3 + 254 is 257, which is held at 255. The rate is 1 plus 150 percent, hence 2.5.
    EXPECT_EQ(player.RoleVip().AddAlmsSum(), 255u);
    EXPECT_EQ(player.RoleVip().AddCatchFishRate(), 2.5f);
}
