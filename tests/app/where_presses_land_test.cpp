// Where a player's press lands in the windows where it matters: a quick tap on a control beside the last is that
// control's, and a press that meets a pop-up just gone takes nothing beneath it.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "net/protocol/commands/check.h"
#include "platform/host/desktop_host.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "sandbox/features/economy/payments.h"
#include "shop/pay/pay_rows.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "tests/rewards/rewards_test.h"
#include "tests/shop/bag_test.h"
#include "tests/shop/trade_test.h"
#include "tests/support/named_cases.h"
#include "ui/pointer/pointer.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"

namespace {

// A finger's second tap, on the control beside its first.
constexpr int QuickTapGapMs = 100;
// How far inside its control each of two quick taps lands from the edge between them.
constexpr f32 InsetUnits = 4;

bool IsWithin(const Ref<Node>& hit, const Node& node) {
    return hit && hit->IsInside(node);
}

// Where a finger reaches each of two neighbours a few units either side of the edge between them, as quick taps from
// one to the next land: along the line between their press points, the last that reaches the first and the first that
// reaches the second, each moved back into its own control.
std::pair<Vec2, Vec2> BesideTheirEdge(Game& game, std::string_view first, std::string_view second) {
    const Ref<Node> a = game.Find(first), b = game.Find(second);
    const Vec2 from = game.Reach(first), to = game.Reach(second);
    const f32 pixels = glm::distance(from, to);
    const Vec2 step = (to - from) / pixels;
    f32 lastOfA = 0, firstOfB = pixels;
    for (f32 along = 0; along < pixels; ++along) {
        const Ref<Node> hit = Pointer::HitTest(from + step * along);
        if (IsWithin(hit, *b)) {
            firstOfB = along;
            break;
        }
        if (IsWithin(hit, *a))
            lastOfA = along;
    }
    const f32 inset = InsetUnits * Display::Size().y / UiRoot::Height;
    const std::pair points{from + step * std::max(0.0f, lastOfA - inset),
                           from + step * std::min(pixels, firstOfB + inset)};
    EXPECT_TRUE(IsWithin(Pointer::HitTest(points.first), *a)) << first;
    EXPECT_TRUE(IsWithin(Pointer::HitTest(points.second), *b)) << second;
    return points;
}

struct Neighbours {
    const char* Name;
    std::function<void(Game&)> Open;
    const char* First;
    const char* Second;
    // What a player reads of what the taps did, and what it reads once the second tap has acted alone.
    std::function<std::string(Game&)> Read;
    std::string Alone;
};

void PrintTo(const Neighbours& neighbours, std::ostream* out) {
    PrintName(neighbours, out);
}

const Neighbours QuickTaps[]{
    {"SafeDepositMaxThenClear",
     [](Game& game) {
         ReachMainPage(game);
         WindowsManager::Instance().Open<UISafeDepositWnd>();
         game.RunUntilOpen(UISafeDepositWnd::WindowPath);
         game.RunFor(0.5f);
     },
     "DepositPanel/MaxBtn", "DepositPanel/ClearBtn",
     [](Game& game) { return game.Text("DepositPanel/InputPanel/Label"); }, ""},
    {"BagCellThenTheNext", bag_test::ReachBag, "Scroll View/Grid/904", "Scroll View/Grid/905",
     [](Game& game) { return game.Text("Bg/NameLabel"); }, "Frenzy"},
    {"SignInAWrongDayThenToday", OpenSignIn, "SignObjDay2", "SignObjDay1",
     [](Game& game) { return std::to_string(game.Server().Tap().received.Count(CMD_CL_CheckNowDay)) + " signed"; },
     "1 signed"},
    {"TradeTabs", [](Game& game) { trade_test::ReachTrade(game); }, "OptionTab/ExchangeTab", "OptionTab/TransactionTab",
     [](Game&) { return std::string(UITarvoFishCoinTradeWnd::Instance->IsExchange() ? "exchange" : "transfer"); },
     "transfer"},
};

class QuickTapOnANeighbour : public testing::TestWithParam<Neighbours> {};

TEST_P(QuickTapOnANeighbour, ActsAsItWouldAlone) {
    const Neighbours& neighbours = GetParam();
    Game game;
    neighbours.Open(game);
    const auto [first, second] = BesideTheirEdge(game, neighbours.First, neighbours.Second);
    game.TapAt(first);
    const std::string afterTheFirst = neighbours.Read(game);
    game.RunFrames(QuickTapGapMs / Game::FrameMs - 2);  // The first tap's press and release are the first two.
    game.TapAtOnce(second);
    game.RunFor(1);
    EXPECT_NE(afterTheFirst, neighbours.Alone) << "the first tap did what the second should";
    EXPECT_EQ(neighbours.Read(game), neighbours.Alone)
        << "taps " << glm::distance(first, second) << " pixels and " << QuickTapGapMs << " ms apart";
}

INSTANTIATE_TEST_SUITE_P(Each, QuickTapOnANeighbour, testing::ValuesIn(QuickTaps), ByItsName());

// The month card's row of the recharge table.
constexpr u32 MonthCardRecharge = 41;

// A pop-up that goes by itself uncovers a package of the shop beneath its OK.
struct PopUpOverTheShop {
    const char* Name;
    std::function<void(Game&)> Bring;
};

void PrintTo(const PopUpOverTheShop& popUp, std::ostream* out) {
    PrintName(popUp, out);
}

const PopUpOverTheShop PopUps[]{
    // The first package reaches VIP 1: the level's reward stands in front of its celebration, and both go by
    // themselves.
    {"AfterAPurchaseThatReachesALevel",
     [](Game& game) { game.Tap(PayLogicUI::Instance->Rows().at(0)->GetNode().Find("BuyBtn")); }},
    // A month card bought elsewhere: its reward alone, for a player with no level left to reach by it.
    {"AloneForAMonthCardGranted",
     [](Game& game) {
         bag_test::SetVip(game, 9);
         game.Server().Get<sandbox::Payments>().Complete(game.Server().Player(), MonthCardRecharge);
     }},
};

// A press that was on its way as the pop-up went, and one that the player meant.
constexpr int SoonAfterMs = 160, WellAfterMs = 1000;

// The shop's gold package that a press at the point would reach.
Ref<UIGoldPayElement> PackageAt(Vec2 point) {
    for (Node* node = Pointer::HitTest(point).Get(); node; node = node->Parent()) {
        if (const Ref<UIGoldPayElement> package = node->Get<UIGoldPayElement>())
            return package;
    }
    return {};
}

class APopUpThatWentByItself : public testing::TestWithParam<PopUpOverTheShop> {};

TEST_P(APopUpThatWentByItself, LetsAPressJustAfterBuyNothingAndOneASecondAfterBuyOnce) {
    Game game;
    bag_test::OpenShop(game);
    GetParam().Bring(game);
    game.RunUntil([&] { return game.IsShown("Show_RewardWnd"); }, "the reward pop-up");
    const Vec2 ok = game.Reach("OnOKBtn");
    game.RunUntil([&] { return !game.IsShown("Show_RewardWnd") && !game.IsOpen(UIEffectPlayWnd::WindowPath); },
                  "the pop-up to go by itself", 10);
    const Ref<UIGoldPayElement> package = PackageAt(ok);
    ASSERT_TRUE(package) << "OK lies over no package of the shop";
    const std::string price = package->GetNode().Find<Label>("BuyBtn/Price")->Text();
    const std::size_t paid = DesktopHost::Instance().CountOf("googlePay");
    const u32 recharged = game.Server().Player().role.TotalRechargeSum;

    game.RunFrames(SoonAfterMs / Game::FrameMs - 1);
    game.TapAtOnce(ok);
    game.RunFrames((WellAfterMs - SoonAfterMs) / Game::FrameMs - 2);
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), paid)
        << "a press " << SoonAfterMs << " ms after the pop-up went bought the " << price << " package";
    game.TapAtOnce(ok);
    game.RunUntil([&] { return game.Server().Player().role.TotalRechargeSum != recharged; }, "the purchase");
    game.RunFor(1);
    EXPECT_EQ(DesktopHost::Instance().CountOf("googlePay"), paid + 1) << price;
}

INSTANTIATE_TEST_SUITE_P(Each, APopUpThatWentByItself, testing::ValuesIn(PopUps), ByItsName());

}  // namespace
