/*
 * Drives the card that shows another player's details, with the game stepped by hand and a sandbox
 * server whose accounts the tests fill in and read back. A card is brought up through a query,
 * through the table-head entry or by opening the window directly, and is then reached through the
 * static NameCard::Instance. That pointer means something only once the window has opened, so the
 * waits come before the first use. Gifts are checked on the receiving account as well as on the
 * card.
 */
#include "social/friends/name_card.h"

#include <gmock/gmock.h>

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/charm.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/friends/view_wnd_ui.h"
#include "tests/rig/catches.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/support/expected_errors.h"

namespace {

// An open window is not enough: the wait also asks that Instance is set and holds this user's id,
// since the card of an earlier player would satisfy the first wait alone. The reference returned
// points at the static instance, so it must not outlive the window.
NameCard& OpenCardOf(Game& game, u32 userId) {
    PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForNameCard, true);
    game.RunUntilOpen(NameCard::WindowPath);
    game.RunUntil([&] { return NameCard::Instance && NameCard::Instance->PlayerID() == userId; }, "the card");
    game.RunFor(0.5f);
    return *NameCard::Instance;
}

TEST(NameCard, PricesAndCharmFollowTheirRules) {
    struct Case {
        u32 gold, medal, diamond, price, icon;
    };
    // The first price that is not zero wins, in the order gold, medal, diamond: 100/5/7 gives 100
    // with icon 100, 0/5/7 gives 5 with icon 200. With all three at zero the price is 0 and the
    // icon stays that of diamonds, 500.
    for (const Case& c :
         {Case{100, 5, 7, 100, 100}, Case{0, 5, 7, 5, 200}, Case{0, 0, 7, 7, 500}, Case{0, 0, 0, 0, 500}}) {
        // 99 is the price of no case, so a call that leaves the output unwritten is caught, even
        // where 0 is expected.
        u32 price = 99;
        EXPECT_EQ(NameCard::GetGifPriceIcon(c.gold, c.medal, c.diamond, price), c.icon);
        EXPECT_EQ(price, c.price);
    }
}

TEST(NameCard, AStrangersCardShowsTheirOwnSignatureAndOffersAFriendRequest) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    stranger.Me().role.NickName = "Barnacle";
    stranger.Me().role.Signature = "Catch me at the reef";
    // The two signatures differ, so a card that took the text from the wrong player would show.
    Me().SetSignature("My own line");
    NameCard& card = OpenCardOf(game, stranger.Me().Id());
    EXPECT_FALSE(card.IsOwn());
    EXPECT_EQ(game.Text("NameCardsUI/NaickName"), "Barnacle");
    EXPECT_EQ(game.Text("NameCardsUI/Sing"), "Catch me at the reef");
    EXPECT_EQ(card.GiftRows().size(), 5u);
    EXPECT_TRUE(game.IsShown("NameCardsUI/AddFriends"));

    game.Tap("NameCardsUI/AddFriends");
    game.RunUntilOpen(ApplyCodeWnd::WindowPath);
    game.RunUntil(
        [&] {
            const auto apply = WindowsManager::Instance().GetWindowConponent<ApplyCodeWnd>(ApplyCodeWnd::WindowPath);
            return apply && apply->UserID() == stranger.Me().Id();
        },
        "the request window to know whom to ask");
}

TEST(NameCard, AQueryCardWithoutSignatureOrAKnownRateSaysSo) {
    Game game;
    LogOnAsGuest(game);
    game.RunFor(0.5f);
    WindowsManager::Instance().Open<NameCard>();
    game.RunUntilOpen(NameCard::WindowPath);
    tagQueryDetailRoleInfo info;
    info.dwUserID = 777;
    info.NickName = "Nemo";
    // The index is one past the last rate, as 10 is for a table of 10, and is capped at 255 to fit
    // the u8.
    info.MaxRateIndex = static_cast<u8>(std::min<std::size_t>(BulletSetting::BulletRate.size(), 255));
    info.byUsingLauncher = 250;  // No such cannon: no picture.
    info.dwGlobeNum = 1'284'500;
    NameCard::Instance->ShowNameCardsUI(info);
    game.RunFor(0.3f);
    EXPECT_EQ(game.Text("NameCardsUI/Info/Label"), "10000");
    EXPECT_EQ(game.Text("NameCardsUI/Info/Glod/Label"), "1284500");
    EXPECT_EQ(game.Text("NameCardsUI/Sing"), "This player has not written a signature yet.");
    EXPECT_TRUE(game.Find("NameCardsUI/Launcher")->Children().empty());
}

TEST(NameCard, AGiftIsSentWithGoldAndRefusedWhenGoldIsShort) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    NameCard& card = OpenCardOf(game, stranger.Me().Id());
    const Ref<Node> first = card.GiftRows().begin()->second;
    game.Tap(first);
    EXPECT_EQ(card.Flourishes(), 1u);
    game.RunFor(1);
    EXPECT_EQ(card.Flourishes(), 0u);
    game.Tap("CenterBtn");  // The word on gifts away from the table.
    game.RunUntil([&] { return stranger.Me().role.CharmArray[0] == 1; }, "the gift to arrive");

    // Emptied only after the first gift has arrived, so the refusal can belong to the second tap
    // alone.
    Me().SetGlobel(0);
    game.Tap(first);
    EXPECT_TRUE(game.ShowsText("You do not have enough gold for this gift."));
}

// At the table no word stands in front of a gift, so a double click's second press lands on the gift again: it gives
// nothing more, whether the answer comes at once or is held back, as over a late line, past the second press. No window
// opens another player's card from a table's head at present; the test opens it as one would.
TEST(NameCard, AGiftFromATableHeadIsGivenOnceForADoubleClick) {
    Game game;
    SitAtTable(game);
    sandbox::Peer neighbour(game.Server());
    JoinTheTable(game, neighbour.Me());
    NameCard::OpenFor(CardsParentUIType::Scene_Head, neighbour.Me().Id(), false);
    game.RunUntilOpen(NameCard::WindowPath);
    game.RunFor(0.5f);
    NameCard& card = *NameCard::Instance;
    ASSERT_EQ(card.PlayerID(), neighbour.Me().Id());
    const Ref<Node> first = card.GiftRows().at(0);
    const i64 price = FishConfig::Instance().m_CharmInfo.CharmIndexMap.at(0).UserGlobel;
    // The pass whose answer is held back runs 9 s, long enough for this 8 s message to be logged.
    const ExpectedErrors errors{"A charm gift had no answer in 8 s"};
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held back" : "at once");
        // Both readings are taken afresh on each pass, because the pass before has already added a
        // gift and spent its price.
        const u32 received = neighbour.Me().role.CharmArray[0];
        const i64 gold = sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Gold);
        if (held)
            game.Server().Tap().muted = {CMD_LC_ChangeRoleCharmResult};
        game.DoubleTap(first);
        game.RunFor(held ? 9 : 2);
        game.Server().Tap().muted.clear();
        EXPECT_EQ(neighbour.Me().role.CharmArray[0], received + 1);
        EXPECT_EQ(sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Gold), gold - price);
    }
}

}  // namespace
