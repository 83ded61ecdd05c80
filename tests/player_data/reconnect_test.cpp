// What every lazily loaded manager of the economy does when the session starts over.
#include "player_data/delivery/role_entity.h"
#include "player_data/matches/role_month.h"
#include "player_data/ranks/role_rank.h"
#include "player_data/statistics/role_game_data.h"
#include "tests/player_data/economy_test.h"

namespace {

class Reloading : public EconomyTest {
protected:
    // Asks for everything, and counts what was there.
    int Loaded() {
        return (bag.GetAllItemMap() != nullptr) + (player.EntityManager().GetRoleEntityInfo() != nullptr) +
               (player.MonthManager().GetSignUpList() != nullptr) +
               (player.RankManager().GetWeekRankInfo() != nullptr) +
               (player.RoleGameData().GetRoleGameData() != nullptr);
    }
};

TEST_F(Reloading, AReconnectAndALogOffForgetEveryList) {
    Loaded();
    Settle();
    ASSERT_EQ(Loaded(), 5);

    player.OnRoleResetOtherInfo();
    EXPECT_EQ(Loaded(), 0);
    Settle();
    ASSERT_EQ(Loaded(), 5);

    player.OnUserLogout();
    EXPECT_EQ(Loaded(), 0);
}

}  // namespace
