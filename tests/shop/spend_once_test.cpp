// A double click on a button that spends spends once, judged by the account as the server keeps it; and a purchase
// whose answer never comes frees its button with a word to the player.
#include <gtest/gtest.h>

#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/shop.h"
#include "sandbox/rules/documents.h"
#include "scene_hud/convert_fish_coin.h"
#include "shop/bag/ui_give_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "tests/rig/logon.h"
#include "tests/shop/bag_test.h"
#include "tests/shop/trade_test.h"
#include "tests/support/expected_errors.h"

namespace {

using namespace bag_test;

constexpr u32 MatchTicket = 802;
constexpr i64 MatchTicketPrice = 5000;
constexpr u32 TenThousandGold = 1;

sandbox::Account& Account(Game& game) {
    return game.Server().Player();
}

i64 Stored(Game& game, u32 itemId) {
    return game.Server().Get<sandbox::Inventory>().Count(Account(game), itemId);
}

i64 Stored(Game& game, sandbox::Money money) {
    return sandbox::Inventory::Balance(Account(game), money);
}

std::size_t Sent(Game& game, NetCmdType type) {
    return game.Server().Tap().received.Count(type);
}

void ChooseInBagShop(Game& game, u32 itemId) {
    OpenBag(game);
    game.Tap("BuyToggle");
    game.RunFor(0.5f);
    Choose(game, itemId);
}

TEST(SpendOnce, TheBagShopBuysOnceForADoubleClick) {
    Game game;
    ReachMainPage(game);
    game.Server().Get<sandbox::Inventory>().Add(Account(game), sandbox::Money::Gold, 40000);
    ChooseInBagShop(game, MatchTicket);
    for (const i64 packs : {1, 2}) {
        if (packs == 2)
            game.Tap("AddBtn");
        const i64 gold = Stored(game, sandbox::Money::Gold);
        const i64 tickets = Stored(game, MatchTicket);
        game.DoubleTap("Sure");
        game.RunUntil([&] { return Stored(game, MatchTicket) > tickets; }, "the tickets");
        game.RunFor(2);
        EXPECT_EQ(Stored(game, MatchTicket), tickets + packs) << packs;
        EXPECT_EQ(Stored(game, sandbox::Money::Gold), gold - packs * MatchTicketPrice) << packs;
    }
}

// A refusal frees the button as an answer does; no answer frees it after the wait, with a word to the player.
TEST(SpendOnce, ThePurchaseButtonWaitsForTheAnswerOrItsTimeOut) {
    Game game;
    ReachMainPage(game);
    ChooseInBagShop(game, MatchTicket);
    const i64 tickets = Stored(game, MatchTicket);
    Account(game).role.dwGlobeNum = 0;  // The server's books say no, though the client thinks that it can pay.
    game.Tap("Sure");
    game.RunFor(1);
    game.Tap("Sure");
    game.RunUntil([&] { return Sent(game, CMD_CL_ShopItem) == 2; }, "a second purchase after the refusal");
    EXPECT_EQ(Stored(game, MatchTicket), tickets);

    const ExpectedErrors errors{"A purchase or an item's request in the bag had no answer in 8 s"};
    game.Server().Tap().muted = {CMD_LC_ShopItemResult};
    game.Tap("Sure");
    game.RunFor(7);
    game.Tap("Sure");
    EXPECT_EQ(Sent(game, CMD_CL_ShopItem), 3u);
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the time-out");
    game.Tap("Sure");
    EXPECT_EQ(Sent(game, CMD_CL_ShopItem), 4u);

    // No answer comes on a line that has gone, which the game already tells of: the button is free once it is back.
    game.Server().CutLines();
    game.RunUntil([&] { return !game.IsShown("BrokenLine") && game.CanTap("Sure"); }, "the line back");
    game.RunFor(1);
    game.Tap("Sure");
    EXPECT_EQ(Sent(game, CMD_CL_ShopItem), 5u);
}

TEST(SpendOnce, TheFishCoinWindowBuysOneTorpedoForADoubleClick) {
    Game game;
    ReachMainPage(game);
    game.Server().Get<sandbox::Inventory>().Add(Account(game), sandbox::Money::FishCoins, 20000);
    game.RunFor(0.5f);
    game.Tap("ButtonFishCoin");
    game.RunUntilOpen(ConvertFishCoin::WindowPath);
    const i64 coins = Stored(game, sandbox::Money::FishCoins);
    const i64 torpedoes = Stored(game, ConvertFishCoin::GoldBullet);
    const i64 price = FishConfig::Instance().m_SystemConfig.BulletToFishCoin / 2;
    game.DoubleTap("con/4/btn");
    game.RunUntil([&] { return Stored(game, ConvertFishCoin::GoldBullet) > torpedoes; }, "the torpedo");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, ConvertFishCoin::GoldBullet), torpedoes + 1);
    EXPECT_EQ(Stored(game, sandbox::Money::FishCoins), coins - price);

    // Trading a torpedo in is a spend of its own.
    game.DoubleTap("con/3/btn");
    game.RunUntil([&] { return Stored(game, ConvertFishCoin::GoldBullet) == torpedoes; }, "the torpedo traded in");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, ConvertFishCoin::GoldBullet), torpedoes);
    EXPECT_EQ(Stored(game, sandbox::Money::FishCoins), coins);
}

TEST(SpendOnce, TheExchangeTakesMedalsOnceForADoubleClick) {
    Game game;
    OpenExchangePage(game, 25);
    AskForStock(game, TenThousandGold);
    const i64 gold = Stored(game, sandbox::Money::Gold);
    game.DoubleTap("Btns/Commd");
    game.RunUntil([&] { return Stored(game, sandbox::Money::Gold) > gold; }, "the gold");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, sandbox::Money::Gold), gold + 10000);
    EXPECT_EQ(Stored(game, sandbox::Money::Medals), 15);
}

// A forging that fails may be tried again for as much again, and an answer that comes after the second press of a
// double click, as over a slower line than the rig's, must not have let that press try it.
TEST(SpendOnce, TheForgeForgesOnceForADoubleClick) {
    Game game;
    ReachMainPage(game);
    UnlockBetsUpTo(game, 21);
    sandbox::Documents::Row(game.Server().Docs().Settings().child("Rate"), "id", 21)
        .attribute("success_rate")
        .set_value(0);
    for (const u32 gem : {808u, 809u, 810u, 811u})
        Grant(game, gem, 20);
    game.Server().Get<sandbox::Inventory>().Add(Account(game), sandbox::Money::Diamonds, 500);
    game.RunFor(0.5f);
    game.Tap("ButtonForge");
    game.RunUntilOpen(UIForgeWnd::WindowPath);
    game.RunFor(1);
    const i64 diamonds = Stored(game, sandbox::Money::Diamonds);
    const i64 gems = Stored(game, 808);
    game.Server().Tap().muted = {CMD_LC_Forge};
    game.DoubleTap("BtnForge");
    game.RunUntil([&] { return Stored(game, 808) < gems; }, "the forging");
    game.RunFor(2);
    EXPECT_EQ(Sent(game, CMD_CL_Forge), 1u);
    EXPECT_EQ(Stored(game, sandbox::Money::Diamonds), diamonds - BulletSetting::RateUnlock[21]);
    EXPECT_EQ(Stored(game, 808), gems - BulletSetting::RateMaterial[21]);
}

// The first press empties the password, so a second one that went through would not give again, but would tell the
// player to type the password that was just given. The answer is held back, as over a slower line than the rig's, so
// that the window is still there for the second press.
TEST(SpendOnce, TheGiveWindowGivesOnceForADoubleClick) {
    Game game;
    ReachGiveWindow(game);
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    game.Type("UIGiveWnd/ChoosePanel/NumInput", "3");
    game.Type("PassInput", "123456");
    const i64 held = Stored(game, Sapphire);
    game.Server().Tap().muted = {CMD_LC_OnAcceptItem};
    game.DoubleTap("UIGiveWnd/ChoosePanel/BtnConfirm");
    const std::string typeThePassword = StringTable::GetString("Bag07");
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_FALSE(game.ShowsText(typeThePassword)) << "the second press asked for the password again";
        game.RunFor(0.02f);
    }
    game.RunUntil([&] { return Stored(game, Sapphire) < held; }, "the gift");
    game.RunFor(2);
    EXPECT_EQ(Sent(game, CMD_CL_OnAcceptItem), 1u);
    EXPECT_EQ(Stored(game, Sapphire), held - 3);
}

// The trade's submit opens its confirmation, which stands in front before the second press. The commit's answer is held
// back, as over a slower line than the rig's, so that the confirmation is still there for the second press, and for a
// third once a double click is long over.
TEST(SpendOnce, TheTradeMovesCoinsOnceForDoubleClicks) {
    using namespace trade_test;
    Game game;
    ReachTrade(game);
    sandbox::Account& bot = *game.Server().Accounts().Bots().front();
    const i64 mine = Stored(game, sandbox::Money::Gold);
    const i64 theirs = sandbox::Inventory::Balance(bot, sandbox::Money::Gold);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2000");
    game.DoubleTap("RightBgSprite/CommitSprite");
    game.RunUntilOpen(TradeExchangeComfirmInfoWnd::WindowPath);
    game.RunUntil([&] { return !game.Text("NicknameLabel").empty(); }, "the receiver");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_002B").size(), 1u);
    game.HoldWeb(true);
    game.DoubleTap("CommitBtn");
    game.RunFor(1);
    game.Tap("CommitBtn");
    game.HoldWeb(false);
    game.RunUntilClosed(TradeExchangeComfirmInfoWnd::WindowPath);
    game.RunFor(2);
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_002C").size(), 1u);
    EXPECT_EQ(Stored(game, sandbox::Money::Gold), mine - 2000);
    EXPECT_EQ(sandbox::Inventory::Balance(bot, sandbox::Money::Gold), theirs + 2000);
}

// A press whose request puts up the wait box gives up with the box, after its time and with its word, whether the box
// went up before the guard or after it; a box that goes up in a later frame is not the press's, and the guard keeps its
// own time, as it does with no box at all.
TEST(SpendOnce, AGuardArmedWithTheWaitBoxGivesUpWithIt) {
    Game game;
    ReachMainPage(game);
    GlobalHallUIMgr& ui = GlobalHallUIMgr::Instance();
    const ExpectedErrors errors{"A test's purchase had no answer in"};
    const std::string own = StringTable::GetString("LoadTimeout");
    enum class Box { Before, After, NextFrame, None };
    const struct {
        Box box;
        f32 seconds;
        std::string word;
    } cases[]{{Box::Before, 3, "Too slow"}, {Box::After, 3, "Too slow"}, {Box::NextFrame, 8, own}, {Box::None, 8, own}};
    std::size_t timeOuts = 0;
    for (const auto& [box, seconds, word] : cases) {
        SCOPED_TRACE(static_cast<int>(box));
        SpendGuard guard{"A test's purchase"};
        const auto putUpBox = [&] { ui.ShowWaitLoad("Waiting", 3, "Too slow", true); };
        if (box == Box::Before)
            putUpBox();
        guard.ArmWithWaitUntilCleared();
        if (box == Box::After)
            putUpBox();
        game.RunFrames();
        if (box == Box::NextFrame)
            putUpBox();
        game.RunFor(seconds - 0.3f);
        EXPECT_TRUE(guard.IsArmed());
        game.RunFor(0.4f);
        EXPECT_FALSE(guard.IsArmed());
        EXPECT_EQ(ui.SysTipsUI().ShownTip(), word);
        ASSERT_EQ(errors.Lines().size(), ++timeOuts);
        EXPECT_THAT(errors.Lines().back(), testing::HasSubstr(Format("no answer in {0} s", static_cast<int>(seconds))));
        ui.CloseWaitLoad();
        ui.CloseSystemTips();
    }
}

// The guard and the wait box it waits with keep one clock: a stall longer than the box's time, as when the phone was
// put away, ends both in the frame after it, so that the box does not stand over buttons that already take presses
// again.
TEST(SpendOnce, AStallEndsTheGuardAndItsWaitBoxTogether) {
    Game game;
    ReachMainPage(game);
    GlobalHallUIMgr& ui = GlobalHallUIMgr::Instance();
    const ExpectedErrors errors{"A test's purchase had no answer in 3 s"};
    SpendGuard guard{"A test's purchase"};
    ui.ShowWaitLoad("Waiting", 3, "Too slow", true);
    guard.Arm(UntilReply().WithWait());
    game.RunFor(1);
    game.Time().Advance(1500);
    game.RunFrames();
    EXPECT_TRUE(guard.IsArmed());
    EXPECT_TRUE(ui.SysTipsUI().IsWaiting());
    game.Time().Advance(2000);
    game.RunFrames();
    EXPECT_FALSE(guard.IsArmed());
    EXPECT_FALSE(ui.SysTipsUI().IsWaiting());
    EXPECT_EQ(ui.SysTipsUI().ShownTip(), "Too slow");
}

}  // namespace
