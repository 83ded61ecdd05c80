// The ways to the lucky wheel that its tests and the gallery share.
#pragma once

#include "base/random.h"
#include "rewards/lucky/hall_lucky.h"
#include "sandbox/features/inventory.h"
#include "sandbox/sandbox.h"
#include "tests/rig/game.h"

// Leaves the player that many wheel coupons.
inline void HoldCoupons(Game& game, u32 count) {
    constexpr u32 Coupon = 2300;
    auto& bag = game.Server().Get<sandbox::Inventory>();
    sandbox::Account& player = game.Server().Player();
    if (const auto held = static_cast<u32>(bag.Count(player, Coupon)))
        (void)bag.Take(player, Coupon, held);
    if (count)
        bag.Grant(player, Coupon, count);
    game.RunFor(1);
}

inline void OpenLuckyWheel(Game& game) {
    game.Tap("ButtonLuacky");
    game.RunUntilOpen(HallLucky::WindowPath);
    game.RunFor(1);
}

// Seeds the sandbox so that its next pick among the wheel's slots, numbered from 1, is that one.
inline void NextSpinStopsAt(Game& game, std::size_t slot) {
    for (u64 seed = 1;; ++seed) {
        Random probe(seed);
        if (probe.Index(HallLucky::SlotCount) == slot - 1)
            return game.Server().Dice().Seed(seed);
    }
}
