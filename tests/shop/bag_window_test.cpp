// The bag, its shop tab, the give window, the delivery address and the forge, as a player uses them.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "engine/os/device.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/entity.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/delivery/role_entity.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/testing/peer.h"
#include "shop/bag/ui_address_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/items/ui_item_information_wnd.h"
#include "tests/rig/cover.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "tests/shop/bag_test.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

namespace {

using namespace bag_test;

// Reads the client's own item list, not the sandbox's. The two differ until the server's message
// has arrived, so tests wait on this with RunUntil after a spend and read Inventory::Count when
// they need the sandbox's figure.
u32 Held(u32 itemId) {
    return PlayerRole::Instance().ItemManager().GetItemSum(itemId, false);
}

// The log of what the client has sent to the sandbox. It is a reference to the live log, so each
// call sees the newest commands; a Count of 0 shows that a refusal happened in the client, before
// anything left it.
const sandbox::CommandLog& Received(Game& game) {
    return game.Server().Tap().received;
}

// A full bag's gem stands beside its description and above the grid's counts: the tip finds a place between them.
TEST(BagWindow, AnItemTipCutsNoLineOfTheWordsAroundIt) {
    Game game;
    ReachMainPage(game);
    for (const auto& [item, count] : {std::pair{SkillPack, 2u}, {GoldPouch, 3u}, {Megaphone, 5u}, {Sapphire, 6u}})
        Grant(game, item, count);
    OpenBag(game);
    Choose(game, Sapphire);
    game.Tap("Bg/Icon/Sprite");
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    game.RunFor(0.5f);
    const Ref<Node> tip = WindowsManager::Instance().GetWindow(UIItemInformationWnd::WindowPath);
    const Rect box = tip->Find<Widget>("Bg")->WorldRect();
    const Ref<Label> own = tip->Find<Label>("Label");
    size_t seen = 0;
    // Goes through the labels of every root, not just the bag's, because the hall's words behind
    // the window can be cut by the tip as well. The tip's own label is left out.
    for (const Node* root : Node::Roots())
        for (const Ref<Label>& label : root->GetAllInChildren<Label>())
            if (label != own && label->IsVisible())
                for (const Rect& line : label->LineWorldRects()) {
                    ++seen;
                    // A line may lie wholly outside the tip or wholly under it. Only a line
                    // crossed by the tip's edge fails, since part of it would stay readable beside
                    // the box.
                    EXPECT_TRUE(!box.Overlaps(line) || box.Contains(line)) << label->ShownText();
                }
    // Guards against an empty pass: if no label were found, the loop above would check nothing and
    // still succeed.
    EXPECT_GT(seen, 10u);
    EXPECT_TRUE(game.ShowsText("Can be broken into rough stones."));
}

TEST(BagWindow, ShowsTheChosenItemAndUsesAPack) {
    Game game;
    ReachMainPage(game);
    Grant(game, SkillPack, 2);
    OpenBag(game);
    Choose(game, SkillPack);
    EXPECT_EQ(game.Text("Bg/NameLabel"), "Skill Pack");
    EXPECT_EQ(game.Text("Have/NumLabel"), "2");
    // For this pack the Give button answers with a message instead of the give window. CenterBtn
    // dismisses it before the icon is tapped.
    game.Tap("Give");
    RunUntilKeyShown(game, "VD_Give2");
    game.Tap("CenterBtn");
    game.Tap("Bg/Icon/Sprite");
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    EXPECT_TRUE(game.ShowsText("Skill Pack"));
    // The item stands high in the window, and its tip goes below it rather than over the head bar.
    const Rect tip =
        WindowsManager::Instance().GetWindow(UIItemInformationWnd::WindowPath)->Find<Widget>("Bg")->WorldRect();
    for (const char* headBar : {"ButtonGold", "ButtonGems", "ButtonRedPacket", "UserInfo/Tween/Plate"})
        EXPECT_FALSE(tip.Overlaps(game.Find(headBar)->Get<Widget>()->WorldRect())) << headBar;
    // The same icon that opened the tip closes it on a second tap.
    game.Tap("Bg/Icon/Sprite");
    game.RunUntilClosed(UIItemInformationWnd::WindowPath);
    game.Tap("Use");
    game.RunUntil([] { return Held(SkillPack) == 1; }, "one pack fewer");
    EXPECT_EQ(Received(game).Last<CL_Cmd_OnUseItem>().ItemSum, 1u);
    // The item list has already changed here; the extra second lets the window redraw before its
    // label is read.
    game.RunFor(1);
    EXPECT_EQ(game.Text("Have/NumLabel"), "1");
}

TEST(BagWindow, SellsBackWithinTheCountHeld) {
    Game game;
    ReachMainPage(game);
    Grant(game, BronzeTorpedo, 3);
    OpenBag(game);
    Choose(game, BronzeTorpedo);
    EXPECT_EQ(game.Text("Sell/SellPriceLabel"), "X10000");
    game.Tap("SellBtn");
    game.RunFor(0.5f);
    // The typed amount is held between 0 and the count in the bag: -5 becomes 0, 99 becomes the 5
    // held, and 2 stays. The 2 comes last because the price and the button steps below start from
    // it.
    for (const auto& [typed, shown] : {std::pair{"-5", "0"}, {"99", "5"}, {"2", "2"}}) {
        game.Type("ChoosePanel/NumInput", typed);
        EXPECT_EQ(game.Text("ChoosePanel/NumInput"), shown) << typed;
    }
    EXPECT_EQ(game.Text("ChoosePanel/Sprite/PriceLabel"), "X20000");
    // From 2, three steps give 3, 4 and 5, which is all that is held. One step back leaves 4, and
    // 4 times 10000 is the 40000 of gold awaited below.
    game.Tap("BtnAdd");
    game.Tap("BtnAdd");
    game.Tap("BtnAdd");
    EXPECT_EQ(game.Text("ChoosePanel/NumInput"), "5") << "held: 2 from the start and 3 granted";
    game.Tap("BtnReduce");
    const i64 gold = Me().GetGlobel();
    game.Tap("UIBagWnd/ChoosePanel/BtnConfirm");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 40000; }, "the price of four");
    // A sale travels as the same shop command as a purchase; the shop's number and the article's
    // index are what tell it apart.
    EXPECT_EQ(Received(game).Last<CL_Cmd_ShopItem>().ShopID, 5);
    EXPECT_EQ(Received(game).Last<CL_Cmd_ShopItem>().ShopItemIndex, 1) << "the sell-back shop's article";
    EXPECT_FALSE(game.IsShown("UIBagWnd/ChoosePanel"));
}

TEST(BagWindow, SellingTheLastOneMovesTheChoiceOn) {
    Game game;
    ReachBag(game);
    // This item is in the bag from the start, so nothing is granted. The panel's opening amount is
    // confirmed untouched, and it has to cover all that is held for the count to reach 0.
    Choose(game, 915);
    game.Tap("SellBtn");
    game.RunFor(0.5f);
    game.Tap("UIBagWnd/ChoosePanel/BtnConfirm");
    game.RunUntil([] { return Held(915) == 0; }, "the torpedo sold");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/915")) << "its cell is gone";
    // The two checks belong together: the name has changed and is not blank, so another item was
    // chosen rather than the choice being cleared.
    EXPECT_NE(game.Text("Bg/NameLabel"), "Platinum Torpedo");
    EXPECT_NE(game.Text("Bg/NameLabel"), "");
}

TEST(BagWindow, TheShopTabBuysWholePacks) {
    Game game;
    ReachBag(game);
    game.Tap("BuyToggle");
    game.RunFor(0.5f);
    game.Tap("Scroll View/Grid/907");
    game.RunFor(0.3f);
    EXPECT_EQ(game.Text("Bg/NameLabel"), "Deep Freeze");
    EXPECT_EQ(game.Text("PriceSprite/PriceLabel"), "X2");
    // The count opens at 1, so two taps make 3, and 3 at 2 diamonds each gives the X6 shown and
    // the 6 taken from the balance.
    game.Tap("AddBtn");
    game.Tap("AddBtn");
    EXPECT_EQ(game.Text("PropBuy/Button/NumInput"), "3");
    EXPECT_EQ(game.Text("PriceTotalLabel"), "X6");
    const u32 before = Held(907);
    const u32 diamonds = Me().GetCurrency();
    game.Tap("Sure");
    game.RunUntil([&] { return Held(907) == before + 3; }, "three freezes");
    EXPECT_EQ(Me().GetCurrency(), diamonds - 6);
    EXPECT_EQ(Received(game).Last<CL_Cmd_ShopItem>().ItemSum, 3u);
    // An amount over the limit is answered on Enter, without Buy: a message names 99 and the field
    // is set back to it.
    game.Type("PropBuy/Button/NumInput", "500");
    game.Press(Key::Enter);
    game.RunUntil([&] { return game.ShowsText(KeyText("VD_Buy", 99)); }, "the limit");
    EXPECT_EQ(game.Text("PropBuy/Button/NumInput"), "99");
}

// Every article of the shop tab, as a player sets the count: the total follows it, and Buy takes what the total
// shows, as the sandbox books it.
TEST(BagWindow, TheShopTabChargesWhatItsTotalShows) {
    Game game;
    ReachMainPage(game);
    sandbox::Account& account = game.Server().Player();
    sandbox::Inventory& inventory = game.Server().Get<sandbox::Inventory>();
    // Enough of both currencies for every purchase in the loop, so that a refusal for lack of
    // money cannot be mistaken for a wrong total.
    inventory.Add(account, sandbox::Money::Diamonds, 100'000);
    inventory.Add(account, sandbox::Money::Gold, 10'000'000);
    OpenBag(game);
    game.Tap("BuyToggle");
    game.RunFor(0.5f);
    const tagShopConfig& shop = FishConfig::Instance().m_ShopInfo.ShopMap.at(UIBagWnd::BagShop);
    // In the grid's order, by item id, so that each is found further down.
    std::vector<std::pair<u8, const tagShopItemConfig*>> articles;
    // The pointers lead into the shop's configuration and stay valid only while ShopItemMap is
    // left unchanged during the loop.
    for (const auto& [index, article] : shop.ShopItemMap)
        articles.emplace_back(index, &article);
    // Choose scrolls only downwards. An article with a smaller id than the one before it could
    // already be above the visible part and would never be reached.
    std::ranges::sort(articles, {}, [](const auto& entry) { return entry.second->ItemInfo.ItemID; });
    for (const auto& [index, entry] : articles) {
        const tagShopItemConfig& article = *entry;
        const u32 id = article.ItemInfo.ItemID;
        SCOPED_TRACE(shop.ShopItemStrMap.at(index).ItemName);
        // The totals and the counts below are worked out per piece. With packs of 5, a count of 2
        // would mean 10 pieces, and every expectation here would be off.
        ASSERT_EQ(article.ItemInfo.ItemSum, 1u) << "the cases count in packs of one";
        // The first price that is not zero decides the currency, in the order diamonds, gold,
        // medals. An article with both a diamond and a gold price is therefore expected to cost
        // diamonds.
        const auto [money, unit] = article.PriceCurrey   ? std::pair{sandbox::Money::Diamonds, article.PriceCurrey}
                                   : article.PriceGlobel ? std::pair{sandbox::Money::Gold, article.PriceGlobel}
                                                         : std::pair{sandbox::Money::Medals, article.PriceMabel};
        // Null for an article without a rule. Such an article skips the limit check and is bought
        // in the plain count of 12.
        const tagFishItemGives* rule = Find(FishConfig::Instance().m_FishItemGives.GivesConfig, id);
        const auto total = [&](u64 pieces) { return "X" + std::to_string(unit * pieces); };
        const auto shows = [&](std::string_view count, u64 pieces) {
            EXPECT_EQ(game.Text("PropBuy/Button/NumInput"), count);
            EXPECT_EQ(game.Text("PriceTotalLabel"), total(pieces));
        };
        Choose(game, id);
        shows("1", 1);
        game.Tap("AddBtn");
        shows("2", 2);
        game.Tap("ReduceBtn");
        shows("1", 1);
        // Zero and an empty field both fall back to one piece: atoi gives 3, 0 and 0 for these
        // texts, and the larger of that and 1 gives 3, 1 and 1.
        for (const char* typed : {"3", "0", ""}) {
            game.Type("PropBuy/Button/NumInput", typed);
            game.Press(Key::Enter);
            const u32 kept = std::max(std::atoi(typed), 1);
            shows(std::to_string(kept), kept);
        }
        if (rule) {
            const u32 limit = rule->MaxBuyNum;
            // One above the limit. With a limit of 99, typing 100 must already show the total for
            // 99 before Buy is tapped; Buy then brings the message and corrects the field itself.
            game.Type("PropBuy/Button/NumInput", std::to_string(limit + 1));
            EXPECT_EQ(game.Text("PriceTotalLabel"), total(limit)) << "what Buy would take";
            game.Tap("Sure");
            game.RunUntil([&] { return game.ShowsText(KeyText("VD_Buy", limit)); }, "the limit");
            shows(std::to_string(limit), limit);
            game.Tap("CenterBtn");
            game.RunFor(0.5f);
        }
        // Twelve makes a two-digit count, lowered to the limit where that is smaller, so that this
        // purchase is not refused for its size.
        const u32 count = rule ? std::min<u32>(12, rule->MaxBuyNum) : 12;
        game.Type("PropBuy/Button/NumInput", std::to_string(count));
        EXPECT_EQ(game.Text("PriceTotalLabel"), total(count)) << "typed, before Buy";
        // Both figures are taken from the sandbox's account after the limit check and just before
        // Buy, so the differences below belong to this one purchase.
        const i64 balance = sandbox::Inventory::Balance(account, money);
        const i64 held = inventory.Count(account, id);
        game.Tap("Sure");
        // Waits for any change rather than the right one. A wrong count then fails in the
        // comparison below, with both numbers shown, instead of running out of time here.
        game.RunUntil([&] { return inventory.Count(account, id) != held; }, "the articles");
        game.RunFor(0.5f);
        EXPECT_EQ(inventory.Count(account, id), held + count);
        // The price is widened to 64 bits with a sign before it is multiplied, so neither the
        // product nor the subtraction is done in a narrower or unsigned type.
        EXPECT_EQ(sandbox::Inventory::Balance(account, money), balance - i64{unit} * count);
    }
}

TEST(BagWindow, TheShopTabWritesPricesOfThousandsAsTheyStand) {
    Game game;
    ReachBag(game);
    game.Tap("BuyToggle");
    game.RunFor(0.5f);
    // The label writes the price in full, with no separator or shortened form: 5000 for one, 10000
    // for two and 20000 for four.
    Choose(game, 802);
    EXPECT_EQ(game.Text("PriceSprite/PriceLabel"), "X5000");
    game.Tap("AddBtn");
    EXPECT_EQ(game.Text("PriceTotalLabel"), "X10000");
    game.Tap("ReduceBtn");
    EXPECT_EQ(game.Text("PriceTotalLabel"), "X5000");
    game.Type("PropBuy/Button/NumInput", "4");
    game.Press(Key::Enter);
    EXPECT_EQ(game.Text("PriceTotalLabel"), "X20000");
}

TEST(BagWindow, TheBossHornKeepsToItsOwnRules) {
    Game game;
    ReachMainPage(game);
    // A reference to the live configuration, so each change below takes effect at the next tap on
    // Buy.
    tagSuperCallPorpConfig& rules = FishConfig::Instance().m_SuperCallConfig;
    rules.MaxExistsNum = 3;
    Grant(game, 914, 1);
    OpenBag(game);
    game.Tap("BuyToggle");
    game.RunFor(0.5f);
    Choose(game, 914);
    game.Tap("AddBtn");
    ASSERT_EQ(game.Text("PropBuy/Button/NumInput"), "2");
    // Every rule broken earlier stays broken while the next one is added, so each new message also
    // proves the order of the checks: waiting time first, then VIP level, least diamonds, horns
    // held, and last the ground of the first refusal.
    const auto refusal = [&](const std::string& text) {
        game.Tap("Sure");
        game.RunUntil([&] { return game.ShowsText(text); }, text);
        game.RunFor(5);
    };
    refusal(KeyText("kzv_Bag01"));
    // One horn granted and two asked for make 3, which MaxExistsNum still allows. This second
    // grant brings the sum to 4, and the refusal changes to the one about the number held.
    Grant(game, 914, 1);
    refusal(KeyText("ohtertext216", "Boss Horn"));
    rules.MinDiamonds = 500;
    refusal(KeyText("ohtertext215", 500));
    rules.BuyVIPLevel = 3;
    refusal(KeyText("ohtertext218", 3));
    // An hour ahead of the game's own clock, in seconds, so the waiting time cannot run out during
    // the test.
    const i64 later = SystemTime::Instance().GetSystemTimeTotalSecond() + 3600;
    Me().SetBuySuperCallTime(later);
    refusal(KeyText("BuySuperCallCD", "Boss Horn", Me().GetBuySuperCallTime().ToString(KeyText("TimeFormat"))));
    EXPECT_EQ(Received(game).Count(CMD_CL_ShopItem), 0u);
}

TEST(BagWindow, TheMegaphoneTakesALineOfTwentyFiveAtMost) {
    Game game;
    ReachMainPage(game);
    Grant(game, Megaphone, 2);
    OpenBag(game);
    Choose(game, Megaphone);
    game.Tap("Use");
    // Without the VIP level set below, Use gives only a message, and the panel for the line stays
    // shut.
    RunUntilKeyShown(game, "GeRenInfo32");
    EXPECT_FALSE(game.IsShown("HornPanel"));
    SetVip(game, 2);
    Choose(game, Megaphone);
    game.Tap("Use");
    game.RunUntilShown("HornPanel");
    // One character over the limit. The line is refused in the client, so the send count must
    // still be 0; the 25 characters after it are the longest line that goes out.
    game.Type("HornPanel/message/input", std::string(26, 'a'));
    game.Tap("HornPanel/use");
    RunUntilKeyShown(game, "geRenInfo39");
    EXPECT_EQ(Received(game).Count(CMD_CL_SendMessage), 0u);
    game.Type("HornPanel/message/input", std::string(25, 'b'));
    game.Tap("HornPanel/use");
    game.RunUntil([&] { return Received(game).Count(CMD_CL_SendMessage) == 1; }, "the line");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("HornPanel"));
    // The panel is hidden by now, so the field is looked up from the window's node. It must be
    // empty, or the next use would open with the old line.
    EXPECT_EQ(UIBagWnd::Instance->GetNode().Find<TextInput>("HornPanel/message/input")->Text(), "");
}

TEST(BagWindow, CombinesTenAndBreaksGemsUp) {
    Game game;
    ReachMainPage(game);
    Grant(game, Fragment, 12);
    Grant(game, Sapphire, 2);
    OpenBag(game);
    Choose(game, Fragment);
    EXPECT_TRUE(game.IsShown("Bg/Icon/fragment"));
    game.Tap("Compose");
    // Combining takes ten at once: of the 12 granted, 2 are left, and the command names 10.
    game.RunUntil([] { return Held(Fragment) == 2; }, "ten fragments combined");
    EXPECT_EQ(Received(game).Last<CL_Cmd_Compose>().ItemNum, 10u);
    Choose(game, Sapphire);
    EXPECT_FALSE(game.IsShown("Bg/Icon/fragment"));
    // Combining was a spend. The guard's settling time is let pass before the next one, so that
    // the tap on Recovery counts as a spend of its own.
    game.RunFor(SpendGuard::SettleSeconds);
    sandbox::Account& account = game.Server().Player();
    const auto stored = [&](u32 itemId) { return game.Server().Get<sandbox::Inventory>().Count(account, itemId); };
    const i64 stones = stored(RoughStone);
    game.Tap("Recovery");
    // The sandbox is awaited first and the client's bag afterwards. One of the two sapphires goes
    // and five rough stones come, and the client learns of it only by message.
    game.RunUntil([&] { return stored(Sapphire) == 1; }, "the gem broken up");
    EXPECT_EQ(stored(RoughStone), stones + 5);
    game.RunUntil([&] { return Held(RoughStone) == stones + 5; }, "the stones in the bag");
}

// Counts only the active children of the grid, so a cell that is kept but switched off does not
// count as shown.
int ShownCells(Game& game) {
    const auto cells = game.Find("UIBagWnd/Scroll View/Grid")->Children();
    return static_cast<int>(std::ranges::count_if(cells, [](const Node* cell) { return cell->IsActive(); }));
}

TEST(BagWindow, AFullBagShowsEveryStack) {
    Game game;
    ReachMainPage(game);
    const std::size_t before = PlayerRole::Instance().ItemManager().GetAllItemMap()->size();
    // The stacks are pushed to the client alone and the sandbox's account does not hold them.
    // Their ids run from 90000 to 90299; the differing ids keep 300 single torpedoes from being
    // one stack.
    for (u32 stack = 0; stack < 300; ++stack)
        Push(game, MakeCommand<LC_Cmd_AddUserItem>(tagItemInfo{90'000 + stack, BronzeTorpedo, 1}));
    OpenBag(game);
    EXPECT_EQ(ShownCells(game), static_cast<int>(before + 300));
    EXPECT_EQ(game.Text("Scroll View/Grid/908/Count"), "2") << "the first stack of an item has the first cell";
}

TEST(BagWindow, CannonsAndUnknownItemsLeaveNoCellAndNoChoice) {
    Game game;
    ReachMainPage(game);
    auto& inventory = game.Server().Get<sandbox::Inventory>();
    // Loops over a copy, because taking a whole stack changes the account's list while it is being
    // walked.
    for (const tagItemInfo stack : std::vector(game.Server().Player().items))
        (void)inventory.TakeFromStack(game.Server().Player(), stack.ItemOnlyID, stack.ItemSum);
    game.RunFor(0.5f);
    // One entry of each kind that gets no cell: a cannon and an item number that is not known. The
    // bag is thus not empty, yet the grid has nothing to show or choose.
    Push(game, MakeCommand<LC_Cmd_AddUserItem>(tagItemInfo{91'000, 1304, 1}));
    Push(game, MakeCommand<LC_Cmd_AddUserItem>(tagItemInfo{91'001, 7777, 4}));
    OpenBag(game);
    EXPECT_EQ(ShownCells(game), 0);
    EXPECT_FALSE(game.IsShown("Bag/NoneItem")) << "the bag holds entries, if none to show";
    EXPECT_EQ(game.Text("Bg/NameLabel"), "");
    EXPECT_FALSE(UIBagWnd::Instance->Selected());
}

// After a reconnection the bag is asked for again; a bag window opened meanwhile fills once it has arrived.
TEST(BagWindow, FillsWhenTheBagArrivesAfterItOpened) {
    Game game;
    ReachMainPage(game);
    // The reply must be muted before the list is reset, or the bag could arrive before the window
    // opens and the case would not occur.
    game.Server().Tap().muted.insert(CMD_LC_GetUserItem);
    PlayerRole::Instance().ItemManager().ResetInfo();
    game.Tap("OwnBag");
    game.RunUntilOpen(UIBagWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(ShownCells(game), 0);
    game.Server().Tap().muted.clear();
    // The muted reply is lost, so the list is sent again by hand. Unmuting comes first because
    // this is the very command that was muted.
    game.Server().SendList<LC_Cmd_GetUserItem>(game.Server().Player(), game.Server().Player().items);
    // The map is null until a list has arrived, which sets a bag not yet known apart from an empty
    // one.
    game.RunUntil([] { return PlayerRole::Instance().ItemManager().GetAllItemMap() != nullptr; }, "the bag");
    game.RunFor(0.5f);
    EXPECT_GT(ShownCells(game), 0);
    EXPECT_NE(game.Text("Bg/NameLabel"), "");
}

// A stack can go without a sale, when it runs out or is given from another device.
TEST(BagWindow, ASellPanelClosesWhenItsItemGoes) {
    Game game;
    ReachMainPage(game);
    Grant(game, BronzeTorpedo, 1);
    OpenBag(game);
    Choose(game, BronzeTorpedo);
    game.Tap("SellBtn");
    game.RunUntilShown("UIBagWnd/ChoosePanel");
    // Takes the torpedoes held from the start as well as the granted one, straight from the
    // account and without a shop command. The copy is needed because the list changes during the
    // loop.
    for (const tagItemInfo stack : std::vector(game.Server().Player().items)) {
        if (stack.ItemID == BronzeTorpedo)
            (void)game.Server().Get<sandbox::Inventory>().TakeFromStack(game.Server().Player(), stack.ItemOnlyID,
                                                                        stack.ItemSum);
    }
    game.RunUntil([] { return Held(BronzeTorpedo) == 0; }, "the torpedoes gone");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("UIBagWnd/ChoosePanel"));
    EXPECT_NE(UIBagWnd::Instance->Selected()->itemInfo.ItemID, BronzeTorpedo);
    // The panel closed because the item went, not because a sale was made.
    EXPECT_EQ(Received(game).Count(CMD_CL_ShopItem), 0u);
}

TEST(BagWindow, AnItemTheSellBackShopCannotNameIsNotSold) {
    Game game;
    ReachMainPage(game);
    // Article 1 of this shop is the torpedo's. Only its text entry is removed, before the bag
    // opens; item 910 below keeps its sell button, so the effect stays with the one article.
    FishConfig::Instance().m_ShopInfo.ShopMap[UIBagWnd::SellBackShop].ShopItemStrMap.erase(1);
    OpenBag(game);
    Choose(game, BronzeTorpedo);
    EXPECT_FALSE(game.IsShown("SellBtn"));
    EXPECT_FALSE(game.IsShown("Bag/info/Sell"));
    Choose(game, 910);
    EXPECT_TRUE(game.IsShown("SellBtn"));
}

// Each test gets a game of its own, standing in the give window with six sapphires to give and VIP
// level 1.
struct Giving : testing::Test {
    Game game;

    void SetUp() override { ReachGiveWindow(game); }
};

TEST_F(Giving, GivesToAFriendAndTheRecordShowsIt) {
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    // The receiver is set as soon as the amount panel opens, before anything is typed or
    // confirmed.
    const u32 receiver = UIGiveWnd::Instance->Receiver();
    ASSERT_NE(receiver, 0u);
    game.Type("UIGiveWnd/ChoosePanel/NumInput", "3");
    game.Tap("UIGiveWnd/ChoosePanel/BtnConfirm");
    // With an amount but no password, confirming brings a message and sends nothing. The panel
    // stays open, so the password can be added and the same button tapped again.
    RunUntilKeyShown(game, "Bag07");
    EXPECT_EQ(Received(game).Count(CMD_CL_OnAcceptItem), 0u);
    const std::string password = "s3cret-Pass";
    game.Type("PassInput", password);
    EXPECT_TRUE(game.Find("PassInput")->Get<TextInput>()->IsMasked()) << "a password shows as dots";
    game.Tap("UIGiveWnd/ChoosePanel/BtnConfirm");
    game.RunUntilClosed(UIGiveWnd::WindowPath);
    EXPECT_EQ(Held(Sapphire), 3u);
    EXPECT_EQ(Received(game).Last<CL_Cmd_OnAcceptItem>().GameID, receiver);
    EXPECT_EQ(UIGiveWnd::Instance->GetNode().Find<TextInput>("ChoosePanel/PassInput")->Text(), "");

    // Called for its effect, with the result dropped: the list is still empty at this point, and
    // the wait below polls until the records have come.
    PlayerRole::Instance().ItemManager().EmailRecordList();
    game.RunUntil([] { return !PlayerRole::Instance().ItemManager().EmailRecordList().empty(); }, "the records");
    EXPECT_EQ(PlayerRole::Instance().ItemManager().EmailRecordList().front().RewardSum, 3u);
    // Searches every file in the data folder for the password as plain text. It is an unusual
    // string so that a match cannot be chance, and files are read as binary so that their bytes
    // are compared unchanged.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Device::DataFolder())) {
        if (!file.is_regular_file())
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content.find(password), std::string::npos) << file.path();
    }
}

// The server tells the bag of a gift stack by stack; the chosen item must not go on showing what has left.
TEST_F(Giving, TheBagShowsWhatIsLeftOfTheChosenItem) {
    const auto give = [&](const std::string& amount) {
        game.Tap("Grid/Item/GiveBtn");
        game.RunUntilShown("UIGiveWnd/ChoosePanel");
        game.Type("UIGiveWnd/ChoosePanel/NumInput", amount);
        game.Type("PassInput", "123456");
        game.Tap("UIGiveWnd/ChoosePanel/BtnConfirm");
        game.RunUntilClosed(UIGiveWnd::WindowPath);
        game.RunFor(1);
    };
    // Four of the six leave two, and the cell, the description and the selection must each say so.
    // The second gift takes these two, after which the choice has to move to another item.
    give("4");
    EXPECT_EQ(game.Text("Scroll View/Grid/808/Count"), "2");
    EXPECT_EQ(game.Text("Have/NumLabel"), "2");
    EXPECT_EQ(UIBagWnd::Instance->Selected()->itemNum, 2u);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(0.5f);
    give("2");
    ASSERT_EQ(Held(Sapphire), 0u);
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/808"));
    EXPECT_NE(game.Text("Bg/NameLabel"), "Sapphire");
    ASSERT_TRUE(UIBagWnd::Instance->Selected());
    EXPECT_NE(UIBagWnd::Instance->Selected()->itemInfo.ItemID, Sapphire);
}

TEST_F(Giving, ASearchNeitherChangesTheReceiverNorAsksForAFriend) {
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    const u32 receiver = UIGiveWnd::Instance->Receiver();
    // Closes the amount panel, which also shows that cancelling keeps the receiver. The number
    // found here is compared after each search.
    game.Tap("UIGiveWnd/ChoosePanel/BtnCancel");
    game.Type("SearchInput", "12345");
    game.Tap("SearchBtn");
    RunUntilKeyShown(game, "Treasurebowl_InputId");
    game.Type("SearchInput", "000000");
    game.Tap("SearchBtn");
    RunUntilKeyShown(game, "Treasurebowl_InputId2");

    // Takes the first friend in the map, so the sandbox's player must have at least one.
    const RelationRole& buddy = PlayerRole::Instance().RelationManager().GetFriendMap()->begin()->second;
    game.Type("SearchInput", std::to_string(buddy.GetGameID()));
    game.Tap("SearchBtn");
    game.RunFor(0.5f);
    EXPECT_EQ(Received(game).Count(CMD_CL_QueryUserByGameID), 0u) << "a friend is found in the list";
    EXPECT_EQ(UIGiveWnd::Instance->Receiver(), receiver);

    // A second player on the same server who is not in the friend list, so this search shows its
    // result in a panel of its own. The receiver changes only when that result is confirmed.
    sandbox::Peer stranger(game.Server());
    game.Type("SearchInput", std::to_string(stranger.Me().role.GameID));
    game.Tap("SearchBtn");
    game.RunUntilShown("YYPanel");
    EXPECT_EQ(game.Text("YYPanel/Item/NameLabel"), std::string(stranger.Me().role.NickName));
    EXPECT_EQ(UIGiveWnd::Instance->Receiver(), receiver);
    game.Tap("YYPanel/Item/BtnConfirm");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    EXPECT_EQ(UIGiveWnd::Instance->Receiver(), stranger.Me().role.GameID);
}

// Another player's ID as their own head bar shows it finds them.
TEST_F(Giving, APlayerIsFoundByTheIdOnTheirHeadBar) {
    sandbox::Peer stranger(game.Server());
    // The shown ID is typed exactly as the head bar writes it, and the receiver is turned back
    // into that form for the comparison.
    game.Type("SearchInput", stranger.ShownId());
    game.Tap("SearchBtn");
    game.RunUntilShown("YYPanel");
    EXPECT_EQ(game.Text("YYPanel/Item/NameLabel"), std::string(stranger.Me().role.NickName));
    game.Tap("YYPanel/Item/BtnConfirm");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    EXPECT_EQ(ToText(UIGiveWnd::Instance->Receiver()), stranger.ShownId());
}

TEST_F(Giving, TheAmountIsCheckedBeforeAnythingIsSent) {
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    game.Type("UIGiveWnd/ChoosePanel/NumInput", "500");
    game.Type("PassInput", "123456");
    game.Tap("UIGiveWnd/ChoosePanel/BtnConfirm");
    game.RunFor(0.5f);
    EXPECT_TRUE(game.ShowsText(KeyText("VD_Buy1", 99)));
    // The field falls to 99 and not to the six held, so the general limit is applied ahead of the
    // bag's count. The corrected amount is not sent on the same tap.
    EXPECT_EQ(game.Text("UIGiveWnd/ChoosePanel/NumInput"), "99");
    EXPECT_EQ(Received(game).Count(CMD_CL_OnAcceptItem), 0u);
    game.Tap("CenterBtn");

    // The hall hides the window with its page. Opening it again with another item starts from the list, not from
    // the last amount, and no password is left.
    WindowsManager::Instance().Close<UIGiveWnd>();
    game.RunFor(0.5f);
    EXPECT_EQ(UIGiveWnd::Instance->GetNode().Find<TextInput>("ChoosePanel/PassInput")->Text(), "");
    Choose(game, BronzeTorpedo);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("UIGiveWnd/ChoosePanel"));
}

TEST_F(Giving, TorpedoesStayWithinWhatTheVipLevelMayGive) {
    game.Tap("CloseBtn");
    game.RunFor(0.5f);
    // With the two held from the start this makes ten, so six is refused for the VIP level's limit
    // of five and not for want of torpedoes.
    Grant(game, BronzeTorpedo, 8);
    Choose(game, BronzeTorpedo);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(0.5f);
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    game.Type("UIGiveWnd/ChoosePanel/NumInput", "6");
    game.Type("PassInput", "123456");
    game.Tap("UIGiveWnd/ChoosePanel/BtnConfirm");
    game.RunUntil([&] { return game.ShowsText(KeyText("VD_Give", 5)); }, "what VIP 1 may still give");
    EXPECT_EQ(Received(game).Count(CMD_CL_OnAcceptItem), 0u);
}

TEST(GiveWindow, AnItemWithoutARuleIsGivenFromTenPieces) {
    Game game;
    ReachMainPage(game);
    // Removed before the bag opens, so the sapphire falls back to the least amount for items
    // without a rule. Nine is then one too few, and the piece granted later makes exactly ten.
    FishConfig::Instance().m_FishItemGives.GivesConfig.erase(Sapphire);
    SetVip(game, 1);
    Grant(game, Sapphire, 9);
    OpenBag(game);
    Choose(game, Sapphire);
    game.Tap("Give");
    game.RunUntil([&] { return game.ShowsText(KeyText("VD_Give3", "Sapphire", 10)); }, "the least amount");
    game.Tap("CenterBtn");
    Grant(game, Sapphire, 1);
    Choose(game, Sapphire);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(0.5f);
    game.Tap("Grid/Item/GiveBtn");
    game.RunUntilShown("UIGiveWnd/ChoosePanel");
    // The amount opens at the least that may be given, not at 1, and the button steps on from
    // there by one.
    EXPECT_EQ(game.Text("UIGiveWnd/ChoosePanel/NumInput"), "10");
    game.Tap("UIGiveWnd/ChoosePanel/BtnAdd");
    EXPECT_EQ(game.Text("UIGiveWnd/ChoosePanel/NumInput"), "11");
}

struct Address : testing::Test {
    Game game;

    // Opens the window through the manager, without the bag or the hall, so these tests depend on
    // the form alone.
    void SetUp() override {
        ReachMainPage(game);
        WindowsManager::Instance().Open<UIAddressWnd>();
        game.RunUntilOpen(UIAddressWnd::WindowPath);
        game.RunFor(1);
    }

    // Fills only the three text fields. State, city and sex are left as they are, for the test to
    // choose.
    void Fill(std::string_view phone) {
        game.Type("NameInput", "Ann Reef");
        game.Type("PhoneInput", phone);
        game.Type("AddressInput", "1 Harbour Road");
    }
};

TEST_F(Address, IsSavedWholeAndShownAgain) {
    game.Tap("AddressInput");
    game.Tap("StateListBtn");
    game.RunUntilShown("StateListBtn/GameObject");
    game.Tap("StateListBtn/GameObject/Scroll View/Grid/Item");
    game.RunFor(0.3f);
    // Read after the choice and before the form is sent, as the name the record must carry. The
    // city is not chosen here, yet it must not be empty: the form fills one in.
    const std::string state = game.Text("StateListBtn/Label");
    Fill("5551234");
    game.Tap("MaleToggle");
    game.Tap("BtnConfirm");
    RunUntilKeyShown(game, "ohtertext167");
    game.RunUntilClosed(UIAddressWnd::WindowPath);
    const tagRoleAddressInfo sent = Received(game).Last<CL_Cmd_ChangeEntityInfo>().UserEntityInfo;
    EXPECT_EQ(sent.EntityItemUseName, "Ann Reef");
    EXPECT_EQ(sent.EntityItemUsePhone, 5551234u);
    EXPECT_EQ(sent.EntityItemStates, state);
    EXPECT_FALSE(sent.EntityItemCity.empty());
    EXPECT_LE(Utf16Length(sent.EntityItemCity), 10u) << "what the record's field holds, with its closing zero";
    EXPECT_TRUE(sent.isMale);
    game.RunFor(1);
    WindowsManager::Instance().Open<UIAddressWnd>();
    game.RunUntilOpen(UIAddressWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("NameInput"), "Ann Reef");
    EXPECT_EQ(game.Text("PhoneInput"), "5551234");
}

// The two labels show the chosen state and city, and may show them otherwise, cut to their frames or in other words:
// what is saved, and what the city list follows, is the choice itself.
TEST_F(Address, SavesTheChosenPlaceWhateverItsLabelsShow) {
    // The second state in the dictionary, which has to be the second row of the list for the taps
    // below to match. Three cities are required because the third is chosen.
    const auto& [state, cities] = *std::next(FishConfig::Instance().LocationDic.begin());
    ASSERT_GE(cities.size(), 3u);
    const auto choose = [&](const std::string& list, int index) {
        game.Tap(list);
        game.RunUntilShown(list + "/GameObject");
        game.Tap(game.Find(list + "/GameObject/Scroll View/Grid")->Child(index));
        game.RunFor(0.3f);
    };
    // The state comes before the city because the city list follows it. Its label is overwritten
    // in between, so a form that read the label would offer the wrong cities or save the shortened
    // text.
    choose("StateListBtn", 1);
    game.Find("StateListBtn/Label")->Get<Label>()->SetText(state.substr(0, 3) + "…");
    choose("CityListBtn", 2);
    game.Find("CityListBtn/Label")->Get<Label>()->SetText("…");
    Fill("5551234");
    game.Tap("BtnConfirm");
    RunUntilKeyShown(game, "ohtertext167");
    const tagRoleAddressInfo sent = Received(game).Last<CL_Cmd_ChangeEntityInfo>().UserEntityInfo;
    // The record takes at most ten UTF-16 units of each name, so the expectation is cut in the
    // same way.
    EXPECT_EQ(sent.EntityItemStates, Utf16Left(state, 10));
    EXPECT_EQ(sent.EntityItemCity, Utf16Left(cities[2], 10));
}

TEST_F(Address, ARefusedFormChangesNothing) {
    game.Tap("BtnConfirm");
    RunUntilKeyShown(game, "ohtertext162");
    // Twenty nines are more than an unsigned 64-bit number can hold, so the phone is refused as a
    // number even though every field is filled in.
    Fill("99999999999999999999");
    game.Tap("BtnConfirm");
    RunUntilKeyShown(game, "ohtertext166");
    EXPECT_EQ(Received(game).Count(CMD_CL_ChangeEntityInfo), 0u);
    EXPECT_EQ(std::string(PlayerRole::Instance().EntityManager().GetRoleEntityInfo()->EntityItemUseName), "");
    EXPECT_TRUE(game.IsOpen(UIAddressWnd::WindowPath));
}

struct Forge : testing::Test {
    Game game;

    // Sets bits 0 to 20 of the bets on both sides, which leaves further ones to forge, and adds
    // diamonds to pay with.
    void SetUp() override {
        ReachMainPage(game);
        UnlockBetsUpTo(game, 21);
        game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Diamonds, 200);
        game.RunFor(0.5f);
    }

    // Kept apart from SetUp so that a test can grant stones or unlock more bets before the window
    // first reads them.
    void Open() {
        game.Tap("ButtonForge");
        game.RunUntilOpen(UIForgeWnd::WindowPath);
        game.RunFor(1);
    }
};

TEST_F(Forge, RefusesWithoutGemsAndForgesWithThem) {
    Open();
    EXPECT_EQ(game.Text("GunLabel"), KeyText("ForgetPass10", 1000));
    EXPECT_EQ(game.Text("Material1Label"), "0/5");
    game.Tap("BtnForge");
    RunUntilKeyShown(game, "VD_ForgeFailed1");
    EXPECT_EQ(Received(game).Count(CMD_CL_Forge), 0u);

    // Granted while the window is open, so the labels checked below must follow the bag without a
    // reopening. Six of each gem is one above the five needed.
    for (const u32 gem : {808u, 809u, 810u, 811u})
        Grant(game, gem, 6);
    Grant(game, RoughStone, 20);
    EXPECT_EQ(game.Text("Material1Label"), "6/5");
    EXPECT_EQ(game.Text("ProgressBar/Material5Label"), "20/20");
    game.Tap("ProgressBar/CheckBox");
    EXPECT_TRUE(UIForgeWnd::Instance->UsesStones());
    game.Tap("BtnForge");
    game.RunUntilShown("duanzaochenggong");
    // All 20 stones go with the attempt. After it the unlocked index is 22 and the next bet asks
    // for 40, so the label reads 0/40 and the box has to be cleared.
    EXPECT_EQ(Received(game).Last<CL_Cmd_ForgeChangeRateValue>().ItemNum, 20u);
    EXPECT_EQ(PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex(), 22);
    // The stones are gone: nothing may promise them for the next rate.
    EXPECT_FALSE(UIForgeWnd::Instance->UsesStones());
    EXPECT_EQ(game.Text("ProgressBar/Material5Label"), "0/40");
    game.RunFor(3.5f);
    EXPECT_FALSE(game.IsShown("duanzaochenggong"));
}

TEST_F(Forge, WithEveryBetForgedThereIsNothingToPay) {
    // Sets bits 0 to 25, which leaves no next bet. The window then shows words where a price or a
    // needed amount would stand, and the forge button is refused without a command.
    UnlockBetsUpTo(game, 26);
    Grant(game, RoughStone, 7);
    Open();
    EXPECT_EQ(game.Text("Label/PriceLabel"), KeyText("ohtertext239"));
    EXPECT_EQ(game.Text("Material1Label"), "0/" + KeyText("ohtertext239"));
    EXPECT_EQ(game.Text("ProgressBar/Material5Label"), "7/O");
    EXPECT_EQ(game.Text("ScoreLabel"), "+10%");
    EXPECT_EQ(game.Text("GunLabel"), "Your highest bet: 10000");
    game.Tap("BtnForge");
    RunUntilKeyShown(game, "VD_ForgeFailed2");
    EXPECT_EQ(Received(game).Count(CMD_CL_Forge), 0u);
}

// The forge's words and cannon, on the left of the window, away from the result's rays.
TEST_F(Forge, ItsResultsHideTheForgeBehindThem) {
    Open();
    // The contrast of the column a quarter of the way across, taken with the forge in view as the
    // measure. Under a result less than a hundredth may remain: a start of 50 would have to fall
    // below 0.5.
    const f32 before = ColumnContrast(game.Screenshot(), 0.25f);
    for (const bool success : {true, false}) {
        // The result is handed to the window directly, so success and failure both occur for
        // certain and without a command to the server. The longer wait afterwards lets the first
        // result leave before the second.
        UIForgeWnd::Instance->HandleForgeResult(success, 21, 3);
        game.RunFor(0.5f);
        EXPECT_LT(ColumnContrast(game.Screenshot(), 0.25f), before * 0.01f) << success;
        game.RunFor(3.5f);
    }
}

TEST_F(Forge, StonesCannotBeSwitchedOnWithTooFew) {
    // Five stones are fewer than the 20 that this bet asks for, so tapping the box leaves it off.
    Grant(game, RoughStone, 5);
    Open();
    game.Tap("ProgressBar/CheckBox");
    EXPECT_FALSE(UIForgeWnd::Instance->UsesStones());
}

}  // namespace
