// The ways into the bag, the exchange and their windows that their tests and the gallery share.
#pragma once

#include "net/protocol/int256.h"
#include "player/roles/role_me.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "shop/exchange/ui_exchange.h"
#include "shop/pay/pay_logic_ui.h"
#include "tests/hall/rooms_test.h"

namespace bag_test {

constexpr u32 BronzeTorpedo = 908, Sapphire = 808, RoughStone = 813, SkillPack = 1001, GoldPouch = 1700;
constexpr u32 Megaphone = 1800, Fragment = 2200, LockOn = 904;

inline void Grant(Game& game, u32 itemId, u32 count) {
    game.Server().Get<sandbox::Inventory>().Grant(game.Server().Player(), itemId, count);
    game.RunFor(0.5f);
}

inline void SetVip(Game& game, u8 level) {
    game.Server().Player().role.VipLevel = level;
    Me().SetVipLevel(level);
}

// Every bet below the first that has to be forged, on both sides.
inline void UnlockBetsUpTo(Game& game, u8 count) {
    int256& rates = game.Server().Player().role.RateValue;
    for (u8 rate = 0; rate < count; ++rate)
        int256Function::SetBitStates(rates, rate, true);
    Me().SetRateValue(rates);
}

// The hall's bag button, and the bag once it has filled.
inline void OpenBag(Game& game) {
    game.Tap("OwnBag");
    game.RunUntilOpen(UIBagWnd::WindowPath);
    game.RunFor(1);
}

inline void ReachBag(Game& game) {
    ReachMainPage(game);
    OpenBag(game);
}

// Taps the cell of an item, on either tab, scrolling down to it.
inline void Choose(Game& game, u32 itemId) {
    const std::string cell = "Scroll View/Grid/" + std::to_string(itemId);
    for (int turns = 0; turns < 12 && !game.CanTap(cell); ++turns) {
        game.Scroll("UIBagWnd/Scroll View", -1);
        game.RunFor(0.3f);
    }
    game.Tap(cell);
    game.RunFor(0.3f);
}

// The give window of six sapphires, from the bag, for a player whose VIP level may give.
inline void ReachGiveWindow(Game& game) {
    ReachMainPage(game);
    Grant(game, Sapphire, 6);
    SetVip(game, 1);
    OpenBag(game);
    Choose(game, Sapphire);
    game.Tap("Give");
    game.RunUntilOpen(UIGiveWnd::WindowPath);
    game.RunFor(1);
}

// The shop from the hall's bar, once its packages have come.
inline void OpenShop(Game& game) {
    ReachMainPage(game);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.RunUntil([] { return PayLogicUI::Instance && !PayLogicUI::Instance->Rows().empty(); }, "the packages");
    game.RunFor(0.5f);
}

// The shop's medal page, with that many medals more.
inline void OpenExchangePage(Game& game, i64 medals) {
    ReachMainPage(game);
    game.Server().Get<sandbox::Inventory>().Add(game.Server().Player(), sandbox::Money::Medals, medals);
    game.RunFor(0.5f);
    game.Tap("ContainerBottom/ButtonShop");
    game.RunUntilOpen(PayLogicUI::WindowPath);
    game.Tap("Tabs/Reward");
    game.RunFor(0.5f);
}

// The exchange window of an article of that page.
inline void AskForStock(Game& game, u32 article) {
    game.Tap("RewardView/Scroll View/Grid/" + std::to_string(article));
    game.RunUntilOpen(UIExchange::WindowPath);
    game.RunFor(0.5f);
}

}  // namespace bag_test
