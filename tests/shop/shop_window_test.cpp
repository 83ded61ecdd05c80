/*
 * Holds the shop to what the player reads. The ShopRules tests call its plain functions for
 * bonuses, prices, product lists and order texts, while the ShopWindow tests start a Game, tap the
 * windows and compare their labels with what the account or the sandbox server then holds.
 * Purchases go out through DesktopHost, whose CountOf tells how many calls of a kind were made.
 * The host outlives a single tap's scope, so a test that changes PaymentOutcome puts it back to
 * Success at its end. Results that come with an answer are read after RunUntil or RunFor has let
 * the frames pass.
 */
#include <functional>

#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "platform/host/desktop_host.h"
#include "platform/web/web_service.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "sandbox/features/economy/payments.h"
#include "sandbox/sandbox.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/pay/three_pay.h"
#include "tests/rewards/rewards_test.h"
#include "tests/shop/bag_test.h"
#include "tests/support/expected_errors.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

using namespace bag_test;

// The bonus is a whole percentage with its fraction dropped: 999 at 10 gives 99.9, so 99 is added
// and 1098 shown. The last case doubles 4,000,000,000 to 8,000,000,000, which a 32-bit sum would
// wrap.
TEST(ShopRules, ShownGoldAddsTheFirstChargeBonusInSixtyFourBits) {
    struct Case {
        u32 gold;
        bool first;
        u32 ratio;
        u64 shown;
    };
    for (const Case& c : {Case{10000, true, 50, 15000}, Case{10000, false, 50, 10000}, Case{999, true, 10, 1098},
                          Case{30'000'000, true, 50, 45'000'000}, Case{4'000'000'000u, true, 100, 8'000'000'000}})
        EXPECT_EQ(ShownGold(c.gold, c.first, c.ratio), c.shown) << c.gold << " at " << c.ratio;
}

// Seven significant digits hide the error of a 32-bit float: 0.99f is not exactly 0.99, yet reads
// "0.99". The same limit rounds 1234567.8f to a whole number, as its seven digits are used up
// before the point.
TEST(ShopRules, PricesKeepSevenDigitsAndNoTrailingZeros) {
    EXPECT_EQ(PriceText(0.99f), "0.99");
    EXPECT_EQ(PriceText(5), "5");
    EXPECT_EQ(PriceText(29.99f), "29.99");
    EXPECT_EQ(PriceText(1234567.8f), "1234568");
}

TEST(ShopRules, AProductListIsReadWholeOrLeftEmpty) {
    EXPECT_TRUE(ReadChargeProductList(Json()).detail.empty());
    EXPECT_TRUE(ReadChargeProductList(*Json::Parse(R"({"detail":"none"})")).detail.empty());
    // Three entries go in and two come out. The bare 7 is no object and is dropped, while the
    // entry with unreadable fields stays. The first one's gold is a text and its id a number, and
    // both must be read as numbers.
    const auto list = ReadChargeProductList(
                          *Json::Parse(
                              R"({"detail":[{"id":3,"gold":"60000","usd":0.99,"firstgivegold":1,"firstgivegoldratio":50,
                       "googleproductid":"g3"},7,{"id":"x","gold":[1]}]})"))
                          .detail;
    // An assertion that ends the test, since the lines below index both entries.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 3u);
    EXPECT_EQ(list[0].gold, 60000u);
    EXPECT_EQ(list[0].googleproductid, "g3");
    EXPECT_EQ(list[0].firstgivegoldratio, 50u);
    // A field of the wrong kind becomes zero and does not take its entry with it: "x" is no id and
    // an array is no amount.
    EXPECT_EQ(list[1].id, 0u);
    EXPECT_EQ(list[1].gold, 0u);
}

TEST(ShopRules, OrderTextsAndIds) {
    // Text that is not valid Base64 becomes "?", which matches none of the expected numbers, so a
    // failed decoding shows up as a plain mismatch.
    const auto decoded = [](const std::string& base64) {
        const auto bytes = Base64Decode(base64);
        return bytes ? std::string(AsText(*bytes)) : std::string("?");
    };
    // The first argument fills the upper 32 bits of one 64-bit number and the second the lower
    // ones: 7 and 31 give 7 × 2^32 + 31 = 30064771103, sent as Base64 of its decimal digits. With
    // 0 on top only "31" is left.
    EXPECT_EQ(decoded(ThreePay::OrderText(7, 31)), std::to_string(7ULL * 4294967296ULL + 31));
    EXPECT_EQ(decoded(ThreePay::OrderText(0, 31)), "31");
    // The parts are joined in order without padding: 1234, 2024, 9, 5, 3, 7 and 42, so month 9 is
    // written "9" and not "09".
    EXPECT_EQ(ThreePay::MakeOrderID(1234, 2024, 9, 5, 3, 7, 42), "12342024953742");
    EXPECT_EQ(ThreePay::RechargeProduct(31), "com.qz.morvane.recharge31");
}

// Looks the row up afresh at each call, because a purchase replaces the list and a node kept from
// before would belong to the old one. The shop must be open, as Instance is followed unchecked; an
// index past the end throws through at().
Ref<Node> Row(std::size_t index) {
    return &PayLogicUI::Instance->Rows().at(index)->GetNode();
}

TEST(ShopWindow, ListsThePackagesWithTheirPicturesPricesAndFirstChargeBonus) {
    Game game;
    OpenShop(game);
    const auto& rows = PayLogicUI::Instance->Rows();
    // Ends the test if packages are missing, before Row(5) asks for the last of them.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(Row(0)->Find<Sprite>("Icon")->SpriteName(), "gold_img01");
    EXPECT_EQ(Row(5)->Find<Sprite>("Icon")->SpriteName(), "gold_img06");
    EXPECT_EQ(Row(0)->Find<Label>("Gold")->Text(), "120000");  // 60,000 and its bonus of 100%.
    EXPECT_EQ(Row(0)->Find<Label>("BuyBtn/Price")->Text(), "$6");
    // The extra sprite marks a package whose first-charge bonus is still to be had; its label
    // carries the percentage, which differs between packages.
    EXPECT_TRUE(Row(0)->Find("extra_sprite")->IsActiveInTree());
    EXPECT_EQ(Row(1)->Find<Label>("extra_sprite/Label")->Text(), "50%");
}

TEST(ShopWindow, BuyingAPackagePaysItsGoldAndBonusOnceAndRefreshesTheList) {
    Game game;
    OpenShop(game);
    SetVip(game, 9);  // No level to reach, and so no level's reward to count.
    // Taken after SetVip, so that the sums below measure the purchases alone.
    const i64 before = Me().GetGlobel();
    game.Tap(Row(0)->Find("BuyBtn"));
    game.RunUntil([&] { return Me().GetGlobel() == before + 120000; }, "the gold and its bonus");
    // The gold and the new list come separately, so the wait is for the row itself to lose its
    // bonus. Row(0) is evaluated in each pass and so finds the new row once the list has been
    // replaced.
    game.RunUntil([] { return !Row(0)->Find("extra_sprite")->IsActiveInTree(); }, "the bonus to go");
    EXPECT_EQ(PayLogicUI::Instance->Rows().size(), 6u);  // Replaced, not added to.
    EXPECT_EQ(Row(0)->Find<Label>("Gold")->Text(), "60000");
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 1u);

    game.Tap(Row(0)->Find("BuyBtn"));
    // Counted from the same start: 120000 for the first purchase and a plain 60000 for the second.
    game.RunUntil([&] { return Me().GetGlobel() == before + 180000; }, "the gold without a bonus");
}

// The first package reaches VIP 1, whose reward the server pays with it: the package's row and the pop-up in front of
// the celebration name all that the account gains.
TEST(ShopWindow, APackageThatReachesALevelPaysWhatTheScreensName) {
    Game game;
    OpenShop(game);
    // Everything the account holds, not only its gold, so that a reward paid but not named on a
    // screen is noticed too.
    const ItemAmounts before = Holdings(game);
    const std::optional<i64> package = Parse<i64>(Row(0)->Find<Label>("Gold")->Text());
    // Both the tap and the sum below need this figure, and it must be read before the purchase,
    // which changes the row to its price without a bonus.
    ASSERT_TRUE(package);
    game.Tap(Row(0)->Find("BuyBtn"));
    game.RunUntilOpen(UIEffectPlayWnd::WindowPath);
    game.RunFor(0.5f);
    ItemAmounts shown;
    // The pop-up is read only when it is there. Without it the shown amounts start empty, and the
    // comparison then expects the package's gold and nothing else.
    if (game.IsShown("Show_RewardWnd")) {
        EXPECT_TRUE(game.CanTap("OnOKBtn")) << "the pop-up stands in front";
        shown = ShownRewards(*game.Find("propetybg"));
    }
    // Added and not assigned, because the pop-up may name gold of its own.
    shown[GoldItem] += *package;
    game.RunFor(1);
    ExpectPaidAsShown(game, before, shown);
    EXPECT_EQ(game.Server().Player().role.VipLevel, 1);
}

// The figure after the "$" of a price as the player reads it: "$6", "Buy for $6", "Only $98".
std::optional<f64> DollarsIn(std::string_view text) {
    // Only what follows the first "$" counts, so the words in front of it do not matter.
    const std::size_t sign = text.find('$');
    if (sign == std::string_view::npos)
        return std::nullopt;
    const std::string_view figure = text.substr(sign + 1);
    // The figure ends at the first character that is neither digit nor point. When there is none,
    // find_first_not_of gives npos and substr takes the rest: "Only $98" yields "98".
    return Parse<f64>(figure.substr(0, figure.find_first_not_of("0123456789.")));
}

// What the player reads on a package, on the gold page or the diamonds page, or on an offer's button, is what its
// purchase adds to the recharge total by which the VIP levels go, as the sandbox counts it and as the VIP windows read
// it.
TEST(ShopWindow, EveryPriceThatThePlayerReadsIsWhatVipCounts) {
    Game game;
    ReachMainPage(game);
    SetVip(game, 9);  // No level to reach, and so no celebration in front of what is bought.
    // The offers' buttons depend on the list of actions, which arrives some time after the main
    // page is up.
    game.RunUntil([] { return PlayerRole::Instance().ActionManager().GetActionArray() != nullptr; }, "the offers");
    game.RunFor(0.5f);
    // Read from the sandbox's own books at each call, in whole dollars, so that it can be set
    // against the printed price directly.
    const auto counted = [&] {
        return game.Server().Get<sandbox::Payments>().ProgressOf(game.Server().Player()).recharged;
    };
    // Buys one thing and compares three figures: the price on the button, the growth of the
    // server's count and the client's own total. The price comes in as text, read before the
    // press, because the purchase may replace the label. An ASSERT in here leaves only this
    // lambda, so the calling loops go on to the next item.
    const auto buy = [&](const std::string& what, const std::string& price, const std::function<void()>& press) {
        SCOPED_TRACE(what);
        const std::optional<f64> dollars = DollarsIn(price);
        ASSERT_TRUE(dollars) << price;
        const u64 before = counted();
        press();
        // Waits for any change, not for the expected one, so that a wrong amount is reported with
        // its figures and not as a time-out.
        game.RunUntil([&] { return counted() != before; }, "the purchase");
        EXPECT_EQ(static_cast<f64>(counted() - before), *dollars) << "counted for " << price;
        game.RunFor(1);  // The gold page's list comes again.
        // The client's sum runs at ten to the dollar: a $6 purchase adds 60 there and 6 to the
        // server's count.
        EXPECT_EQ(Me().GetTotalRechargeSum() / 10, counted()) << "as the VIP windows read it";
    };

    // The first-charge gift first, while no purchase has been made.
    const struct Offer {
        // For each offer the window's path, the way to open it, and the paths of its price label
        // and its button, which are the same node in the last entry.
        std::string_view window;
        std::function<void()> open;
        const char *price, *button;
    } offers[]{
        {UIFirstPunchWnd::WindowPath,
         [] {
             UIFirstPunchWnd::IsPCOpen = true;
             WindowsManager::Instance().Open<UIFirstPunchWnd>();
         },
         "Bg/BtnRecharge/Label", "Bg/BtnRecharge"},
        {UIQianPao::WindowPath, [&] { game.Tap("ContainerRight/UP/UPBtn"); }, "Buttons/AtBut/Label1", "Buttons/AtBut"},
        {FirstScour::WindowPath, [&] { game.Tap("ContainerRight/OneOffer/OneOfferBtn"); }, "FirstScour/Buy",
         "FirstScour/Buy"},
    };
    for (const Offer& offer : offers) {
        offer.open();
        game.RunUntilOpen(offer.window);
        game.RunFor(0.5f);
        buy(std::string(offer.window), game.Text(offer.price), [&] { game.Tap(offer.button); });
        // Each offer has to be gone before the next one is opened from the main page below it.
        WindowsManager::Instance().DestroyWindow(offer.window);
        game.RunUntilClosed(offer.window);
    }

    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    // Instance is empty until the window has been set up, and the rows come later still with the
    // list, so both are checked in that order.
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(0.5f);
    ASSERT_EQ(PayLogicUI::Instance->Rows().size(), 6u);
    for (std::size_t index = 0; index < 6; ++index) {
        // The price is taken now and the row looked up again inside the press.
        buy(Format("gold package {0}", index + 1), Row(index)->Find<Label>("BuyBtn/Price")->Text(),
            [&] { game.Tap(Row(index)->Find("BuyBtn")); });
    }

    std::size_t diamonds = 0;
    for (const auto& [id, offer] : FishConfig::Instance().m_FishRecharge.m_FishRechargeMap) {
        // The configuration keeps the diamond packages in one map with other recharge entries.
        if (!offer.IsDiamond())
            continue;
        game.Tap("Tabs/Diamond");  // A purchase brings the shop back to its gold page.
        game.RunFor(0.5f);
        // The grid names its rows by the entry's id, not by position.
        const std::string row = Format("DiamondView/Scroll View/Grid/{0}", id);
        buy(row, game.Text(row + "/BuyBtn/Price"), [&] { game.Tap(row + "/BuyBtn"); });
        ++diamonds;
    }
    // Guards the loop itself: with no diamond entry in the map it would pass without buying
    // anything.
    EXPECT_EQ(diamonds, 5u);
}

TEST(ShopWindow, OneOpeningAsksForTheListOnceInWholeNumbers) {
    Game game;
    // The host's count may not start at zero here, so the test uses the difference.
    const std::size_t connections = DesktopHost::Instance().CountOf("connectPayService");
    OpenShop(game);
    game.RunFor(2);
    const auto requests = game.Server().Tap().WebRequests("V1_E_005");
    ASSERT_EQ(requests.size(), 1u);
    // Dump writes JSON, so a plain 10 proves a number; a text would come back with its quotes.
    EXPECT_EQ(requests[0]["pageSize"].Dump(), "10");
    EXPECT_EQ(requests[0]["pageNum"].Dump(), "1");
    // The parameters as they went, to the letter.
    for (const sandbox::HttpRequest& request : game.Server().Tap().httpRequests) {
        if (request.Field("interno") == "V1_E_005") {
            // Compares the raw text, which fixes the order of the fields and the absence of spaces
            // as well as the values.
            EXPECT_EQ(request.Field("bizparams"),
                      R"({"userid":")" + WebService::AccountId() + R"(","pageSize":10,"pageNum":1})");
        }
    }
    EXPECT_EQ(DesktopHost::Instance().CountOf("connectPayService") - connections, 6u) << "one for each package";

    // Leaving the gold page and coming back asks again.
    game.Tap("Tabs/Diamond");
    game.Tap("Tabs/Gold");
    game.RunUntil([&] { return game.Server().Tap().WebRequests("V1_E_005").size() == 2; }, "the list again");
}

TEST(ShopWindow, OnePurchaseAtATimeUntilTheStoreAnswersOrGivesUp) {
    // The store takes 1.5 seconds to answer, long enough for the next two taps to fall within the
    // first purchase.
    Game game({.Settings = {{"desktop.purchase_seconds", "1.5"}}});
    OpenShop(game);
    SetVip(game, 9);
    const i64 before = Me().GetGlobel();
    game.Tap(Row(0)->Find("BuyBtn"));
    game.Tap(Row(0)->Find("BuyBtn"));
    game.Tap(Row(1)->Find("BuyBtn"));
    game.RunUntil([&] { return Me().GetGlobel() == before + 120000; }, "the first package");
    // Twice the store's delay, so that a second purchase, had one started, would have been paid by
    // now.
    game.RunFor(3);
    EXPECT_EQ(Me().GetGlobel(), before + 120000);
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 1u);

    // A store that never answers holds the buttons until the purchase's time-out, which it reports, and no longer.
    const ExpectedErrors errors{"A store purchase had no answer in 40 s"};
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::NoAnswer;
    game.Tap(Row(2)->Find("BuyBtn"));
    game.RunFor(20);
    // Twenty of the forty seconds have passed, so this tap must not reach the store and the count
    // stays at 2.
    game.Tap(Row(2)->Find("BuyBtn"));
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 2u);
    game.RunFor(21);
    // Now 41 seconds after the unanswered purchase, past its time-out, the same button pays again.
    game.Tap(Row(2)->Find("BuyBtn"));
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 3u);
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::Success;
}

TEST(ShopWindow, TheCashPointPageOffersEachPackWithItsPriceInDollars) {
    Game game;
    OpenShop(game);
    game.Tap("Tabs/CashPoint");
    game.RunFor(0.5f);
    const std::string pack = "CashPointView/Scroll View/Grid/";
    for (const char* id : {"1", "2", "3", "4"})
        EXPECT_TRUE(game.CanTap(pack + id + "/BuyBtn")) << id;
    EXPECT_EQ(game.Text(pack + "1/Count"), "x 100");
    // The currency sign and the figure are two labels and are joined here as the player sees them.
    EXPECT_EQ(game.Text(pack + "1/BuyBtn/Currency") + game.Text(pack + "1/BuyBtn/Price"), "$10");

    // Confirming a pack inside the shop leaves the way back to the hall's main page as it was.
    game.Tap(pack + "2/BuyBtn");
    game.Tap("LeftBtn");
    game.RunFor(1);
    game.Tap("ShopSysWndUI0/CloseBtn");
    game.RunUntilClosed(PayLogicUI::WindowPath);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
}

TEST(ShopWindow, ADeclinedPaymentPaysNothing) {
    Game game;
    OpenShop(game);
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::Failure;
    const i64 before = Me().GetGlobel();
    game.Tap(Row(2)->Find("BuyBtn"));
    // A payment that must not happen gives nothing to wait for, so the test allows a fixed time in
    // which it would have shown.
    game.RunFor(3);
    EXPECT_EQ(Me().GetGlobel(), before);
    DesktopHost::Instance().PaymentOutcome = DesktopHost::Outcome::Success;
}

TEST(ShopWindow, OpeningOverTheBagClosesItAndClosingReturnsToIt) {
    Game game;
    ReachBag(game);
    // Asks for the diamonds on purpose, to show that the shop opens on its gold page all the same.
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("UIBagWnd"));
    EXPECT_TRUE(game.IsShown("GoldView"));  // Whatever page is asked for.
    game.Tap("ShopSysWndUI0/CloseBtn");
    game.RunUntilClosed(PayLogicUI::WindowPath);
    // Closing empties Instance, so code that keeps no check of its own may use it only while the
    // shop is open.
    EXPECT_FALSE(PayLogicUI::Instance);
    game.RunUntilShown("UIBagWnd");
    EXPECT_TRUE(game.CanTap("Tween/BackButton")) << "the bag's page, with its way back";

    // Once the bag has been left, the shop no longer leads back to it.
    game.Tap("Tween/BackButton");
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.Tap("ShopSysWndUI0/CloseBtn");
    game.RunUntilClosed(PayLogicUI::WindowPath);
    game.RunFor(1);
    EXPECT_TRUE(game.IsOpen(HallLogicUI_Main::WindowPath));
    EXPECT_FALSE(game.IsShown("UIBagWnd"));
}

TEST(ShopWindow, TheFirstChargeOfferIsBoughtThroughTheStoreAndPaymentPagesSendNothing) {
    Game game;
    ReachMainPage(game);
    // The result tells whether an entry with that id exists; the gold itself comes later, with the
    // store's answer.
    EXPECT_TRUE(ThreePay::RequestOffer(31));
    EXPECT_FALSE(ThreePay::RequestOffer(32));  // No such entry: nothing is bought.
    // A lower bound, so gold paid on top of the offer's 60000 does not hold up the wait.
    game.RunUntil([&] { return Me().GetGlobel() >= 10000 + 60000; }, "the offer's gold");
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), 1u);

    WindowsManager::Instance().Open<ThreePay>();
    game.RunUntilOpen(ThreePay::WindowPath);
    game.Tap("alipay/bg");
    const auto payment = WindowsManager::Instance().GetWindowConponent<ThreePay>(ThreePay::WindowPath);
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->Info().paytype, GamePlatformAppliction::PayType::AliType);
    // The order id begins with the user's id, the first part that MakeOrderID joins.
    EXPECT_TRUE(payment->Info().orderid.starts_with(std::to_string(Me().GetUserID())));
    game.Tap("1/break");
    game.RunUntilClosed(ThreePay::WindowPath);
}

}  // namespace
