/*
 * Opens the friends' ranking from the hall and checks its order, medals, gift buttons and way of
 * closing. EvenBots and OpenRanking fix the week's gold of the bots and of the player, so the
 * order is known before the window opens. The player has a row among the friends, told apart by an
 * empty m_Role. The test without friends opens the window by its own steps, since OpenRanking
 * waits for a second row.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_giff.h"
#include "sandbox/features/bots.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/info/ui_information_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Every bot wins 300 this week, and the player 400.
GameOptions EvenBots() {
    // Equal gold leaves the order among the bots open, so the tests compare the gold in each row
    // and not whose row it is.
    return {.Prepare = [](Game& game) {
        for (sandbox::Account* bot : game.Server().Get<sandbox::Bots>().All())
            bot->role.WeekGlobeNum = 300;
    }};
}

// Needs the hall on screen and at least one friend: with the player's row alone, the wait for more
// than one row would not end well. The gold is set before the window opens, so that the ranking is
// made with it.
void OpenRanking(Game& game) {
    Me().SetWeekGlod(400);
    game.Tap("ButtonAnchor");
    game.Tap("ButtonFriendRanks");
    game.RunUntilOpen(UIFriendRankWnd::WindowPath);
    game.RunUntil([] { return UIFriendRankWnd::Instance->Rows().size() > 1; }, "the friends' rows");
    game.RunFor(0.5f);
}

TEST(FriendRank, RanksByTheWeeksGoldWithMedalsForTheFirstThree) {
    Game game(EvenBots());
    LogOnAsGuest(game);
    sandbox::Peer rich(game.Server());
    rich.Me().role.WeekGlobeNum = 128450;
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), rich.Me());
    game.RunFor(1);
    OpenRanking(game);
    const auto& rows = UIFriendRankWnd::Instance->Rows();
    // Three rows have medals, so a fourth is needed to see a plain number.
    ASSERT_GE(rows.size(), 4u);
    std::vector<i64> gold;
    for (const auto& row : rows)
        gold.push_back(row->m_Gold);
    // The rest is filled with the bots' 300: five rows would be 128450, 400, 300, 300, 300.
    std::vector<i64> expected{128450, 400};
    expected.resize(rows.size(), 300);
    EXPECT_EQ(gold, expected);
    EXPECT_FALSE(rows[1]->m_Role);  // The player's own row, second.
    EXPECT_EQ(game.Text("MyRank/Label"), "2");
    EXPECT_EQ(game.Text("MyScore/Label"), "400");
    EXPECT_EQ(rows[0]->m_CoinLabel->Text(), "128450") << "the week gold as it stands";
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k]->m_RankBg->GetNode().IsActive(), k < 3);
        EXPECT_EQ(rows[k]->m_RankLabel->GetNode().IsActive(), k >= 3);
        // The number is set even where a medal hides it: the first row holds a hidden "1", and the
        // fourth shows "4".
        EXPECT_EQ(rows[k]->m_RankLabel->Text(), ToText(k + 1));
    }
    // The player cannot give a gift to themselves.
    EXPECT_FALSE(rows[1]->m_BaseWndObject->Find("GiveGoldBtn")->IsActive());
}

TEST(FriendRank, AFriendsRowGivesTheGiftAndShowsTheProfileAndTheWindowSlidesAwayOnce) {
    Game game(EvenBots());
    LogOnAsGuest(game);
    OpenRanking(game);
    const auto& rows = UIFriendRankWnd::Instance->Rows();
    // The first row with a role is a friend's, wherever the player's own row stands. It is copied
    // out of the list, so it does not hang on the iterator.
    const auto first = *std::ranges::find_if(rows, [](const auto& row) { return row->m_Role.has_value(); });
    // The button shows the gift as still to be given only once the day's gifts are known.
    game.RunUntil([&] { return first->m_SendNoGoldBtn->IsActive(); }, "the gift button");
    game.Tap(first->m_BaseWndObject->Find("GiveGoldBtn"));
    game.RunUntil([&] { return first->m_SendGoldBtn->IsActive(); }, "the gift to be sent");
    EXPECT_FALSE(first->m_SendNoGoldBtn->IsActive());

    // A friend's head shows who that is.
    game.Tap(first->m_BaseWndObject->Find("Head"));
    game.RunUntilOpen(UIInformationWnd::WindowPath);
    game.RunUntil([&] { return UIInformationWnd::Instance->Shown().dwUserID == *first->m_Role; }, "the profile");
    game.Tap("CloseBtn");
    game.RunUntilClosed(UIInformationWnd::WindowPath);

    game.Tap("CloseBtn");
    game.RunFor(0.1f);
    game.Tap("CloseBtn");  // Again while it slides: it still goes once.
    game.RunUntilClosed(UIFriendRankWnd::WindowPath);
    EXPECT_FALSE(UIFriendRankWnd::Instance);
}

TEST(FriendRank, APlayerWithoutFriendsIsFirstWithTheGoldMedal) {
    Game game;
    LogOnAsGuest(game);
    // The friends are removed through the client's own manager, and the wait below ends when its
    // map has become empty.
    for (const sandbox::Account* friendAccount : game.Server().Get<sandbox::Friends>().Of(game.Server().Player()))
        PlayerRole::Instance().RelationManager().DelRelation(friendAccount->Id());
    game.RunUntil(
        [] {
            const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
            return friends && friends->empty();
        },
        "no friends");
    game.Tap("ButtonAnchor");
    game.Tap("ButtonFriendRanks");
    game.RunUntilOpen(UIFriendRankWnd::WindowPath);
    game.RunFor(0.5f);
    ASSERT_EQ(UIFriendRankWnd::Instance->Rows().size(), 1u);
    EXPECT_EQ(game.Text("MyRank/Label"), "1");
    // Alone in the ranking, the player is first and has the medal although there is nobody to
    // beat.
    EXPECT_EQ(UIFriendRankWnd::Instance->Rows()[0]->m_RankSprite->GetNode().IsActive(), true);
}

}  // namespace
