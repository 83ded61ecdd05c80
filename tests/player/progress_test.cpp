#include "player/conditions/condition_rule.h"
#include "player/role_table.h"
#include "tests/player/model_test.h"

TEST(ConditionRule, CountsEachKindInItsOwnWay) {
    const struct {
        ConditionRule rule;
        GameEvent event;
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
    Push(MakeCommand<LC_Cmd_OtherUserLeave>(8u));

    const RoleTable& others = player.TableManager();
    ASSERT_EQ(others.GetTableRoleAll().size(), 1u);
    EXPECT_EQ(others.GetTableRole(ClientSeatId::BottomRight), nullptr);
    EXPECT_EQ(others.GetTableRole(7u)->GetSeat(), 2);
}
