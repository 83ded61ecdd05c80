/*
 * Checks how the player model books gold, catches and experience at a table, and how it ages and
 * loads its lists. The table tests change the seat, the table's group or the match, then send
 * amounts through the player and compare balances and raised events. The rest cover another
 * player's match score, the age of saved files and a list that is requested on first use.
 */
#include "net/protocol/commands/item.h"
#include "player/catched_data.h"
#include "player/managers/lazy_list.h"
#include "player/roles/table_role.h"
#include "player/saved_lists.h"
#include "player_data/minigames/role_mini_game.h"
#include "tests/player/model_test.h"

using enum GroupRoomType;
using testing::ElementsAre;
using testing::IsEmpty;

// Seats the player at a table of the plain group. The model reads the table member through
// CurrentTable, so a test can change or reset it at any point and the next call sees it.
class AtTableTest : public ModelTest {
protected:
    static constexpr ClientSeatId Mine = ClientSeatId::BottomRight;
    static constexpr ClientSeatId Empty = ClientSeatId::TopLeft;

    AtTableTest() {
        Me().SetSeat(SeatIndex(Mine));
        table = RunningTable{EG_SELECT_TABLE_GROUP, Mine};
    }

    // The match has its own purse of 50, apart from the player's gold.
    void JoinMatch() { Me().SetMonthInfo(tagRoleMonthInfo{.bMonthID = 1, .dwMonthGlobel = 50}); }
};

TEST_F(AtTableTest, EachRoomPaysInItsOwnCurrencyDownToZero) {
    Me().SetGlobel(10);
    Me().SetCrystal(20);
    Me().SetMedal(30);
    Me().SetFishCoin(5'000'000'000);
    // The balances all differ, so booking in the wrong currency would show. The last one does not
    // fit into 32 bits.
    const std::pair<GroupRoomType, i64> rooms[] = {{EG_SELECT_TABLE_GROUP, 10},
                                                   {EG_VIP_TABLE_GROUP, 20},
                                                   {EG_BULLET_TABLE_GROUP, 30},
                                                   {EG_FISHCOIN_TABLE_GROUP, 5'000'000'000}};
    for (const auto& [group, balance] : rooms) {
        SCOPED_TRACE(balance);
        table->Group = group;
        Forget();
        // One more than the balance, such as -11 on 10, is refused whole and not cut down to what
        // is there.
        EXPECT_FALSE(player.OnAddUserGlobelByCatchedData(Mine, -balance - 1));
        // This value has no positive counterpart in 64 bits, so a check that simply negates the
        // amount would go wrong here.
        EXPECT_FALSE(player.OnAddUserGlobelByCatchedData(Mine, INT64_MIN));
        EXPECT_EQ(player.GetPlayerGlobelBySeat(Mine), balance);
        EXPECT_TRUE(player.OnAddUserGlobelByCatchedData(Mine, -balance));
        EXPECT_EQ(player.GetPlayerGlobelBySeat(Mine), 0);
        // One event for the accepted payment, none for the two refusals.
        EXPECT_THAT(events, ElementsAre(MET_Role_Change));
    }
}

TEST_F(AtTableTest, InAMatchShotsCostMatchGoldAndCatchesScore) {
    const i64 gold = Me().GetGlobel();
    JoinMatch();
    // Costs come out of the 50: 51 is too much, and 20 leaves 30. The 400 won goes to the score
    // and leaves the purse alone.
    EXPECT_FALSE(player.OnAddUserGlobelByCatchedData(Mine, -51));
    EXPECT_TRUE(player.OnAddUserGlobelByCatchedData(Mine, -20));
    EXPECT_TRUE(player.OnAddUserGlobelByCatchedData(Mine, 400));
    EXPECT_EQ(player.GetPlayerGlobelBySeat(Mine), 30);
    EXPECT_EQ(Me().GetMonthScore(), 400u);
    EXPECT_EQ(Me().GetGlobel(), gold);
    EXPECT_THAT(events, ElementsAre(MET_Match_ScoreAdd, MET_Match_ScoreAdd));

    player.OnUserLeaveTable();
    EXPECT_FALSE(Me().IsInMatch() || Me().IsSeated());
}

TEST_F(AtTableTest, AnEmptySeatOrNoTableHasNoBalance) {
    EXPECT_FALSE(player.OnAddUserGlobelByCatchedData(Empty, 5));
    EXPECT_EQ(player.GetPlayerGlobelBySeat(Empty), 0);
    table.reset();
    EXPECT_FALSE(player.OnAddUserGlobelByCatchedData(Mine, 5));
    EXPECT_EQ(player.GetPlayerGlobelBySeat(Mine), 0);
    EXPECT_EQ(player.GetPlayerDiamondlBySeat(Mine), 0u);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AtTableTest, ExperienceIsTheValueOfOwnCatchesOutsideMatches) {
    const auto& fish = FishSetting::FishDataList;
    const u32 value = fish[1].Gold + fish[5].Gold;
    // Kinds 1 and 5 make up the expected value. Kind 254 adds nothing to it, and neither does
    // GoldNum.
    CatchedData caught{.ClientSeat = Mine, .GoldNum = 9999, .FishList = {{1}, {5}, {254}}};
    player.HandeCatchFishData(caught);
    EXPECT_EQ(Me().GetExp(), value);

    caught.ClientSeat = Empty;
    player.HandeCatchFishData(caught);
    caught.ClientSeat = Mine;
    JoinMatch();
    player.HandeCatchFishData(caught);
    EXPECT_EQ(Me().GetExp(), value);
}

TEST(TableRole, ShowsTheUpperScoreOnlyDuringAMatch) {
    TableRole role{tagRemoteRoleInfo{}};
    role.SetMonthUpperSocre(70);
    role.SetMonthScore(5);
    // Both values were set, but they read as 0 outside a match. The 70 is kept and shows once a
    // match ID is there.
    EXPECT_EQ(role.GetMonthUpperSocre() + role.GetMonthScore(), 0u);
    role.SetMonthInfo(tagRoleMonthInfo{.bMonthID = 2});
    EXPECT_EQ(role.GetMonthUpperSocre(), 70u);
}

TEST_F(ModelTest, SavedListsGoStaleByTheGameDay) {
    // The game day turns at 4:30, so at 4:29 on 8 March it is still the 7th. The ranking of the
    // 7th is therefore current and the one dated the 8th is stale.
    FishConfig::Instance().m_FishUpdate = {4, 30};
    const DateTime now = *DateTime::Make(2024, 3, 8, 4, 29);
    // Match lists go stale after seven days to the minute: 1 March 4:29 is stale and 4:30 is not
    // yet. Names with an impossible date, a missing part or another ending are left alone.
    const std::pair<std::string, bool> files[] = {
        {"Rank_2024_3_7.xml", false},
        {"Rank_2024_3_8.xml", true},
        {"Rank_2024_3_8.txt", false},
        {"Month_1_2024_3_1_4_29.xml", true},
        {MatchFileName(1, now.AddDays(-8)), true},
        {"Month_1_2024_3_1_4_30.xml", false},
        {"Month_1_2023_2_30_4_29.xml", false},
        {"Month_2023_3_1_4_29.xml", false},
        {"localdata.dat", false},
    };
    for (const auto& [name, stale] : files)
        EXPECT_EQ(IsStaleListFile(name, now), stale) << name;
}

TEST_F(ModelTest, ALazyListAsksOnceAndTrustsNoCount) {
    LazyList<std::vector<u32>, CL_Cmd_GetUserItem> list;
    const auto receive = [&](u8 states, u16 sum, std::vector<tagItemInfo> items) {
        return list.Receive(MakeCommand<LC_Cmd_GetUserItem>(states, sum, items),
                            [&](const tagItemInfo& item) { list.Held().push_back(item.ItemOnlyID); });
    };
    EXPECT_EQ(list.Get(), nullptr);
    // Dropped, because no packet with state 1 has opened the list yet; the 9 is missing from the
    // result below.
    EXPECT_FALSE(receive(0, 1, {{9}}));
    // The claimed 500 exceeds the two items present, so two are read. The closing packet claims 1
    // and holds two, so only the 3 is taken.
    EXPECT_FALSE(receive(1, 500, {{1}, {2}}));
    // A half-received list still reads as null, and reading it sends no second request.
    EXPECT_EQ(list.Get(), nullptr);
    EXPECT_TRUE(receive(2, 1, {{3}, {4}}));
    EXPECT_THAT(list.Get(), testing::Pointee(ElementsAre(1, 2, 3)));
    EXPECT_EQ(Sent().Count(CMD_CL_GetUserItem), 1u);

    list.Clear();
    EXPECT_EQ(list.Get(), nullptr);
    EXPECT_EQ(Sent().Count(CMD_CL_GetUserItem), 2u);
}

TEST_F(ModelTest, KeepsOneSlotForTheMiniGames) {
    EXPECT_EQ(&player.RoleMiNiGame(), &PlayerRole::Instance().RoleMiNiGame());
}
