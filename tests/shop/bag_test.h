// The ways into the bag and its windows that their tests and the gallery share.
#pragma once

#include "net/protocol/int256.h"
#include "player/roles/role_me.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "shop/bag/ui_bag_wnd.h"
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

}  // namespace bag_test
