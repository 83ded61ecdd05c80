// A set of 256 flags: finished tasks, achievements and activities, and unlocked cannon rates.
#pragma once

#include "net/protocol/wire_fields.h"

// Flag n is bit n % 8, counted from the lowest, of byte n / 8.
struct int256 {
    std::array<u8, 32> Value{};
    WIRE_FIELDS(Value)

    bool operator==(const int256&) const = default;
};

struct int256Function {
    static void Clear(int256& p) { p.Value.fill(0); }

    static bool GetBitStates(const int256& p, u8 BitIndex) { return (p.Value[BitIndex / 8] & Mask(BitIndex)) != 0; }

    static void SetBitStates(int256& p, u8 BitIndex, bool States) {
        u8& byte = p.Value[BitIndex / 8];
        byte = static_cast<u8>(States ? byte | Mask(BitIndex) : byte & ~Mask(BitIndex));
    }

private:
    static int Mask(u8 bitIndex) { return 1 << bitIndex % 8; }
};
