// What the lucky wheel reads of the configuration and how it counts: the item that a spin costs, the prize that a slot
// shows, how a record's amount reads, and the timing of the wheel's two phases.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/tables/items.h"
#include "config/tables/prizes.h"

class LuckyRules {
public:
    // The first phase: one backward turn per tween, each faster than the last, then a pause at full speed.
    struct Turn {
        f32 Seconds;  // Per turn.
        f32 Then;     // Waited before the next.
    };
    static constexpr std::array<Turn, 10> SpeedingUp{{{10, 0.2f},
                                                      {5, 0.2f},
                                                      {4.5f, 0.2f},
                                                      {4, 0.2f},
                                                      {3.5f, 0.2f},
                                                      {3, 0.2f},
                                                      {2.5f, 0.2f},
                                                      {2, 0.2f},
                                                      {1.5f, 0.2f},
                                                      {1, 3}}};
    // The second phase: the last stretch to the stop angle grows longer as it goes, so the wheel slows down.
    static constexpr std::array<f32, 5> SlowingDown{1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    static constexpr f32 SlowingStep = 0.2f;
    static constexpr f32 SettleSeconds = 5.5f;

    // The wheel's consume type that spends coupons rather than medals.
    static constexpr u16 CouponsConsumeType = 1;

    static const RoleLuackConfig& Wheel();
    // The item that a consume type spends: coupons and red packets by their items, any other type as itself.
    static u16 CouponItemOf(u16 consumeType);
    // "X9999", and from 10000 up whole tens of thousands: "X2W".
    static std::string RecordAmount(u32 amount);

    static const tagItemConfig* ItemOf(u32 itemId);
    // The first item of a reward, which is all that the wheel shows of it; none for a reward that is missing or empty.
    static std::optional<tagItemOnce> FirstItemOf(u16 rewardId);
    // The item's picture, or its id where the configuration names none.
    static std::string IconOf(u32 itemId);
    // The angle round the screen's axis, from 0 up to 360.
    static f32 Normalized(f32 degrees);
};
