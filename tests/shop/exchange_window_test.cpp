/*
 * Plays the medal exchange and the shop's records through a simulated game, and checks both the
 * texts on the screen and the commands that reached the sandbox server. Most steps are taps
 * followed by a wait, since answers arrive in later frames; a few call the window directly, to
 * feed it values or reach actions that no visible button offers. The record tests put deliveries
 * into the sandbox player's state first, then open the records from the hall. Muting an answer
 * holds a request open, which is how the double click is tested.
 */
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "core/native_interface.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/entity.h"
#include "net/protocol/commands/shop.h"
#include "sandbox/features/economy/delivery.h"
#include "shop/bag/ui_address_wnd.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "tests/shop/bag_test.h"
#include "tests/support/expected_errors.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

using namespace bag_test;

// Article numbers as the stock request takes them; the second is also a key in the item map of
// shop 3.
constexpr u32 TenThousandGold = 1, PlushClownfish = 6;

// From the hall, through the shop, to its records with the prizes listed.
void OpenPrizeRecords(Game& game) {
    // Needs the hall on the screen, so the main page must have been reached before the call.
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.Tap("ShopSysWndUI0/RecordBtn");
    game.RunUntilOpen(UIShopRecordWnd::WindowPath);
    // The empty sign goes only when a prize is listed. The deliveries must therefore be set before
    // this call, or the condition never comes true.
    game.RunUntil([&] { return !game.IsShown("Bg/NoneItem"); }, "the prizes");
    game.RunFor(0.5f);
}

TEST(ExchangeRules, IconsAreSquareForGoodsAndShapedForPrizes) {
    // The number 18 gives a square here and 40 by 78 as an entity below, so the type takes part in
    // the choice and not the number alone.
    EXPECT_EQ(ExchangeIconSize(ShopItemType::SIT_Normal, 18), Vec2(70, 70));
    EXPECT_EQ(ExchangeIconSize(ShopItemType::SIT_Entity, 18), Vec2(40, 78));
    EXPECT_EQ(ExchangeIconSize(ShopItemType::SIT_PhonePay, 17), Vec2(72, 72));
    EXPECT_EQ(ExchangeIconSize(ShopItemType::SIT_GlobelBag, 3), Vec2(55, 70));
}

TEST(ExchangeWindow, MedalsBuyAnArticleAndTheRecordsShowIt) {
    Game game;
    OpenExchangePage(game, 25);
    EXPECT_EQ(game.Text("RewardView/Medals/Value"), "25");
    AskForStock(game, TenThousandGold);
    EXPECT_EQ(game.Text("Info/ItemName"), "10,000 Gold");
    EXPECT_EQ(game.Text("Info/HongCount"), "Price: 10 medals");
    EXPECT_EQ(game.Text("Info/AllCount"), "Always in stock");
    EXPECT_EQ(game.Text("Info/Isnui"), "OK");

    // Read before the purchase, because the wait below looks for exactly 10000 more than this.
    const i64 gold = Me().GetGlobel();
    game.Tap("Btns/Commd");
    game.RunUntil([&] { return Me().GetGlobel() == gold + 10000; }, "the gold");
    EXPECT_EQ(Me().GetMedal(), 15u);
    // The role's medals and the label are checked apart: 25 less the price of 10 leaves 15, and
    // the window may show it some frames later.
    game.RunUntil([&] { return game.Text("RewardView/Medals/Value") == "15"; }, "the medals left");
    game.Tap("Btns/Close");
    game.RunUntil([&] { return !game.IsShown("UIExchange"); }, "the exchange to hide");

    game.Tap("ShopSysWndUI0/RecordBtn");
    game.RunUntilOpen(UIShopRecordWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown("Bg/NoneItem"));  // No prize yet.
    // The records open on the prizes, where gold does not count. The purchase is listed under this
    // other tab, so the empty sign goes after the switch.
    game.Tap("Button/GoldItemToggle");
    game.RunUntil([&] { return !game.IsShown("Bg/NoneItem"); }, "the item record");
    EXPECT_EQ(game.Text("Scroll View/Grid/1/NameLabel"), "Gold");
    EXPECT_EQ(game.Text("Scroll View/Grid/1/NumLabel"), "10000");
    EXPECT_EQ(game.Text("Scroll View/Grid/1/StatusLabel"), "Delivered");
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/1/Btn"));
}

TEST(ExchangeWindow, APrizeShowsItsStockAndAnIndexPastAByteBuysNothing) {
    Game game;
    OpenExchangePage(game, 5);
    // Changed before the stock is asked for, so that the window has to read the price from the
    // configuration when it fills in the article.
    FishConfig::Instance().m_ShopInfo.ShopMap.at(3).ShopItemMap.at(PlushClownfish).PriceMabel = 1500;
    AskForStock(game, PlushClownfish);
    EXPECT_EQ(game.Text("Info/AllCount"), "In stock: 20");
    EXPECT_EQ(game.Text("Info/HongCount"), "Price: 1500 medals") << "the price as it stands";
    const auto exchange = WindowsManager::Instance().GetWindowConponent<UIExchange>(UIExchange::WindowPath);
    ASSERT_TRUE(exchange);
    EXPECT_EQ(exchange->GetNode().Find<Sprite>("Info/Icon")->Size(), Vec2(55, 70));
    exchange->Datainfo({UIExchange::ExchangeShop, 259, 100, true, 5});  // 259 would narrow to article 3.
    EXPECT_EQ(game.Text("Info/HongCount"), "");
    EXPECT_FALSE(game.IsShown("Btns/Commd"));
    EXPECT_EQ(game.Text("Info/Isnui"), "Sold out for now");
    // Called directly because the button is hidden and cannot be tapped. The action must refuse by
    // itself, even though the data claims a stock of 5.
    exchange->OK();
    EXPECT_TRUE(game.Server().Tap().received.All<CL_Cmd_ShopItem>().empty());

    // This article exists, but a negative stock counts as none: -3 comes back as 0, and the sale
    // is closed.
    exchange->Datainfo({UIExchange::ExchangeShop, TenThousandGold, 100, false, -3});
    EXPECT_EQ(exchange->Stock(), 0);
    EXPECT_FALSE(game.IsShown("Btns/Commd"));
    EXPECT_EQ(game.Text("Info/Isnui"), "Sold out for now");
}

TEST(ExchangeRecords, APrizeCardIsShownForThePasswordAndTheAddressCanBeSetFromThere) {
    Game game;
    ReachMainPage(game);
    auto& delivery = game.Server().Player().State<sandbox::Delivery>();
    // The flag before the last number decides the status: true reads as ready and offers a button,
    // false as on its way without one. The last number names the row and is sent back when the
    // card is asked for. 70000 does not fit in sixteen bits, where it would become 4464.
    delivery.goods = {{1501, 1, 1'700'000'000, 500, true, 70000}, {1500, 1, 1'700'000'000, 1000, false, 2}};
    OpenPrizeRecords(game);
    EXPECT_EQ(game.Text("Scroll View/Grid/70000/StatusLabel"), "Ready");
    EXPECT_EQ(game.Text("Scroll View/Grid/2/StatusLabel"), "On its way");
    EXPECT_FALSE(game.IsShown("Scroll View/Grid/2/Btn"));

    game.Tap("Scroll View/Grid/70000/Btn");
    game.Type("SeeInfo/Send/Pass", "secret");  // No second password is set, so any will do.
    // Typing sends nothing; the request goes out only with the confirm button, whose node is named
    // after the delivery.
    EXPECT_TRUE(game.Server().Tap().received.All<CL_Cmd_ViewRoleExchange>().empty());
    game.Tap("SeeInfo/70000");
    game.RunUntil([&] { return game.IsShown("SeeInfo/Info"); }, "the card");
    const auto view = game.Server().Tap().received.Last<CL_Cmd_ViewRoleExchange>();
    EXPECT_EQ(view.DWID, 70000u);
    // The command carries a checksum of the typed password, so the test computes the same one to
    // compare.
    EXPECT_EQ(view.SendPasswordCrc1, NativeInterface::ComputeCrc("secret")[0]);
    EXPECT_EQ(game.Text("SeeInfo/Info/Number"), "Card number: SANDBOX-70000");
    EXPECT_EQ(game.Text("SeeInfo/Info/mianzhi"), "Value: Phone Credit");
    game.RunFor(1.0f);  // The same button closes the card once the press that asked for it has settled.
    game.Tap("SeeInfo/70000");
    EXPECT_FALSE(game.IsShown("SeeInfo"));

    // A short list is at its end: each drag asks for the next page of its own tab.
    const Ref<UIShopRecordWnd> records = UIShopRecordWnd::Instance;
    // The tabs count their pages separately. Two drags on the prizes ask for pages 1 and 2, and
    // the drag after the switch asks for page 1 of the items, not page 3.
    records->OnScrollViewDragEnd();
    records->OnScrollViewDragEnd();
    game.Tap("Button/GoldItemToggle");
    records->OnScrollViewDragEnd();
    game.RunFor(0.5f);
    const auto& received = game.Server().Tap().received;
    const auto prizePages = received.All<CL_Cmd_LoadRoleExchangeEntity>();
    // This must stop the test on failure: with fewer than two requests, the unsigned subtraction
    // below would wrap and index out of range.
    ASSERT_GE(prizePages.size(), 2u);
    EXPECT_EQ(prizePages[prizePages.size() - 2].Page, 1);
    EXPECT_EQ(prizePages.back().Page, 2);
    EXPECT_EQ(received.Last<CL_Cmd_LoadRoleExchangeItem>().Page, 1);

    game.Tap("Button/BtnAddress");
    game.RunUntilOpen(UIAddressWnd::WindowPath);
}

// Over a slow line a double click on the card's confirm sends the password once, and the card that the answer brings is
// shown once.
TEST(ExchangeRecords, ADoubleClickAsksForThePrizeCardOnce) {
    Game game;
    ReachMainPage(game);
    game.Server().Player().State<sandbox::Delivery>().goods = {{1501, 1, 1'700'000'000, 500, true, 70000}};
    OpenPrizeRecords(game);
    game.Tap("Scroll View/Grid/70000/Btn");
    game.Type("SeeInfo/Send/Pass", "secret");
    // With the answer held back, the request is still pending when the second press falls.
    game.Server().Tap().muted.insert(CMD_LC_ViewExchangeEntity);
    game.DoubleTap("SeeInfo/70000");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ViewExchangeEntity), 1u);
    EXPECT_TRUE(game.IsShown("SeeInfo/Send"));

    // Must be in place before the wait runs out, since that is when the error is reported.
    const ExpectedErrors errors{"A prize card had no answer"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
    game.Server().Tap().muted.clear();
    // The form has kept the password, so it is not typed again. The second press must neither send
    // another request nor close the card.
    game.DoubleTap("SeeInfo/70000");
    game.RunUntil([&] { return game.IsShown("SeeInfo/Info"); }, "the card");
    game.RunFor(1);
    // One request for each double click, two in all.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ViewExchangeEntity), 2u);
    EXPECT_EQ(game.Text("SeeInfo/Info/Number"), "Card number: SANDBOX-70000");
}

}  // namespace
