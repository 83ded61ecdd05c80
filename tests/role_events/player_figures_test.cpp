// Every window that shows one of the player's own figures follows a change of it while the window stands open.
#include <functional>

#include <gtest/gtest.h>

#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "player/roles/role_me.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "scene_hud/convert_fish_coin.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "social/friends/name_card.h"
#include "tests/hall/rooms_test.h"

namespace {

using sandbox::Money;

// One row of the table below: how to open a window, which label to read in it, which money to add,
// and what the label should then say.
struct FigureShown {
    const char* what;
    std::string_view windowPath;
    std::function<void(Game&)> open;
    std::string label;
    Money money;
    std::function<std::string()> figure;  // The text of the figure as the window writes it.
};

TEST(PlayerFigures, EveryWindowThatShowsOneFollowsItsChangeWhileOpen) {
    // These read the model when they are called, not when the table is built, so one function
    // gives the expected text both before and after the change.
    const auto gold = [] { return ToText(Me().GetGlobel()); };
    const auto groupedGold = [] { return ToText(Me().GetGlobel(), "N0"); };
    const auto openProfile = [](Game& game) { game.Tap("ButtonHead"); };
    const auto openOwnCard = [](Game&) { NameCard::OpenFor(CardsParentUIType::Scene_Head, Me().GetUserID(), true); };
    const FigureShown shown[]{
        {"the profile's gold", HallLoginUI_UserInfo::WindowPath, openProfile, "PlayerInfo/Gold/value", Money::Gold,
         groupedGold},
        {"the profile's diamonds", HallLoginUI_UserInfo::WindowPath, openProfile, "PlayerInfo/Diamond/value",
         Money::Diamonds, [] { return ToText(Me().GetCurrency(), "N0"); }},
        {"the safe's gold", UISafeDepositWnd::WindowPath,
         [](Game&) { WindowsManager::Instance().Open<UISafeDepositWnd>(); }, "AccountCoin/Value", Money::Gold, gold},
        {"the shop's medals", PayLogicUI::WindowPath,
         [](Game& game) {
             // The medals stand on a tab of the shop, so this row must wait for the window itself
             // before it can tap the tab; the loop's own wait for the window then passes at once.
             game.Tap("ContainerBottom/ButtonShop");
             game.RunUntilOpen(PayLogicUI::WindowPath);
             game.RunFor(0.5f);
             game.Tap("Tabs/Reward");
         },
         "RewardView/Medals/Value", Money::Medals, [] { return ToText(Me().GetMedal(), "N0"); }},
        {"the fish coins", ConvertFishCoin::WindowPath, [](Game& game) { game.Tap("ButtonFishCoin"); },
         "bg/mynum/Label", Money::FishCoins, [] { return ToText(Me().GetFishCoin()); }},
        {"the own card's gold", NameCard::WindowPath, openOwnCard, "NameCardsUI/Info/Glod/Label", Money::Gold, gold},
    };

    // One game serves all the rows, so the sums pile up: the own card is the third row to add
    // gold, and opens on 2468 more than the profile did. Expected texts are therefore read from
    // the model and not written out.
    Game game;
    ReachMainPage(game);
    for (const FigureShown& figure : shown) {
        SCOPED_TRACE(figure.what);
        figure.open(game);
        game.RunUntilOpen(figure.windowPath);
        game.RunFor(0.5f);
        const std::string before = game.Text(figure.label);
        // Checked before the change too, so that a label that was wrong from the start is not
        // taken for one that failed to follow.
        EXPECT_EQ(before, figure.figure());

        // The money is added on the sandbox's side, so the client learns of it only through the
        // line. A figure of 5000 should become 6234.
        game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), figure.money, 1234);
        game.RunFor(0.5f);
        // Without this, a change that never arrived would leave the label and the model equal, and
        // the next check would pass for nothing.
        EXPECT_NE(figure.figure(), before) << "the change reached the player";
        EXPECT_EQ(game.Text(figure.label), figure.figure());

        // The first two rows open the same window, and a window left over from one row would
        // satisfy the next row's wait before the new one had opened.
        WindowsManager::Instance().DestroyWindow(figure.windowPath);
        game.RunUntilClosed(figure.windowPath);
    }
}

}  // namespace
