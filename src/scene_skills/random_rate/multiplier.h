// The multiplier of a random-multiplier boss, as its two games show it: four digits, the units first.
#pragma once

#include "base/types.h"

struct Multiplier {
    static constexpr int Digits = 4;

    static Multiplier Of(i64 gold, u16 rate) { return {rate == 0 ? u16{0} : static_cast<u16>(gold / rate)}; }

    // Place 0 is the units.
    int Digit(int place) const {
        int rest = Value;
        for (; place > 0; --place)
            rest /= 10;
        return rest % 10;
    }

    u16 Value = 0;
};
