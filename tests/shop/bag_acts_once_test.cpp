// A double click on one of the bag's item buttons acts once, judged by the bag as the server keeps it: its second press
// does nothing while the first one's request is on its way, however late the answer, nor lands on what stood beneath.
#include <gtest/gtest.h>

#include "core/string_table.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/shop.h"
#include "tests/rig/logon.h"
#include "tests/shop/bag_test.h"

namespace {

using namespace bag_test;

i64 Stored(Game& game, u32 itemId) {
    return game.Server().Get<sandbox::Inventory>().Count(game.Server().Player(), itemId);
}

std::size_t Sent(Game& game, NetCmdType type) {
    return game.Server().Tap().received.Count(type);
}

// A line that takes its time: the requests of one kind wait on it, unanswered, until Deliver() hands them to the
// server, which then answers each as it would have.
class LateLine {
public:
    LateLine(Game& game, NetCmdType type) : m_Game(game), m_Type(type) { game.Server().Tap().muted.insert(type); }

    void Deliver() {
        sandbox::Sandbox& server = m_Game.Server();
        server.Tap().muted.erase(m_Type);
        std::vector<Bytes> held;
        for (const sandbox::CommandLog::Entry& entry : server.Tap().received.Entries())
            if (entry.command->GetCmdType() == m_Type)
                held.push_back(sandbox::Sandbox::Encode(*entry.command));
        for (const Bytes& request : held)
            server.OnCommand(*server.Player().session, request);
    }

private:
    Game& m_Game;
    NetCmdType m_Type;
};

void ChooseInBag(Game& game, u32 itemId, u32 count) {
    ReachMainPage(game);
    Grant(game, itemId, count);
    OpenBag(game);
    Choose(game, itemId);
}

TEST(BagActsOnce, UseOpensOnePackForADoubleClickOverALateLine) {
    Game game;
    ChooseInBag(game, SkillPack, 2);
    LateLine line(game, CMD_CL_OnUseItem);
    game.DoubleTap("Use");
    game.RunFor(0.3f);
    EXPECT_EQ(Sent(game, CMD_CL_OnUseItem), 1u);
    line.Deliver();
    game.RunUntil([&] { return Stored(game, SkillPack) < 2; }, "the pack opened");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, SkillPack), 1);
}

TEST(BagActsOnce, ComposeTakesTenPiecesForADoubleClick) {
    Game game;
    ChooseInBag(game, Fragment, 20);
    game.DoubleTap("Compose");
    game.RunUntil([&] { return Stored(game, Fragment) < 20; }, "the pieces combined");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, Fragment), 10);
}

// The button shows no count: a press breaks up one gem, and a double click no more.
TEST(BagActsOnce, BreakUpBreaksOneGemForADoubleClick) {
    Game game;
    ChooseInBag(game, Sapphire, 2);
    const i64 stones = Stored(game, RoughStone);
    game.DoubleTap("Recovery");
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("VD_Tips01")); }, "the word of success");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, Sapphire), 1);
    EXPECT_EQ(Stored(game, RoughStone), stones + 5) << "a sapphire's worth";
}

// The sale closes its panel, and the second press must not land on Give beneath it.
TEST(BagActsOnce, SellSellsOnceAndItsSecondClickOpensNothingBeneath) {
    Game game;
    ChooseInBag(game, BronzeTorpedo, 1);
    const i64 held = Stored(game, BronzeTorpedo);
    const i64 gold = sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Gold);
    game.Tap("SellBtn");
    game.RunUntilShown("UIBagWnd/ChoosePanel");
    game.RunFor(0.5f);
    game.DoubleTap("UIBagWnd/ChoosePanel/BtnConfirm");
    game.RunFor(2);
    EXPECT_EQ(Stored(game, BronzeTorpedo), held - 1);
    EXPECT_EQ(sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Gold), gold + 10000);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("VD_Give2")));
    EXPECT_EQ(Sent(game, CMD_CL_ShopItem), 1u);
}

// While one of the bag's requests is on its way, the buttons that lead to another wait with its buttons that send:
// Give opens no window, and Sell no panel, until the answer.
TEST(BagActsOnce, GiveAndSellWaitForTheRequestOnItsWay) {
    Game game;
    ChooseInBag(game, BronzeTorpedo, 2);
    SetVip(game, 1);
    game.Tap("SellBtn");
    game.RunUntilShown("UIBagWnd/ChoosePanel");
    game.RunFor(0.5f);
    LateLine line(game, CMD_CL_ShopItem);
    game.Tap("UIBagWnd/ChoosePanel/BtnConfirm");
    game.RunFor(1);
    game.Tap("Give");
    game.Tap("SellBtn");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsOpen(UIGiveWnd::WindowPath));
    EXPECT_FALSE(game.IsShown("UIBagWnd/ChoosePanel"));

    const i64 held = Stored(game, BronzeTorpedo);
    line.Deliver();
    game.RunUntil([&] { return Stored(game, BronzeTorpedo) < held; }, "the sale");
    game.RunFor(1);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
}

// The line goes and its panel closes at once: the second press must not land on Give beneath it.
TEST(BagActsOnce, TheMegaphoneSendsOneLineForADoubleClick) {
    Game game;
    ReachMainPage(game);
    Grant(game, Megaphone, 2);
    SetVip(game, 2);
    OpenBag(game);
    Choose(game, Megaphone);
    const i64 held = Stored(game, Megaphone);
    game.Tap("Use");
    game.RunUntilShown("HornPanel");
    game.Type("HornPanel/message/input", "Fish on");
    game.DoubleTap("HornPanel/use");
    game.RunFor(2);
    EXPECT_EQ(Sent(game, CMD_CL_SendMessage), 1u);
    EXPECT_EQ(Stored(game, Megaphone), held - 1);
    EXPECT_FALSE(game.IsShown("HornPanel"));
    EXPECT_FALSE(game.IsOpen(UIGiveWnd::WindowPath));
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("VD_Give2")));
}

}  // namespace
