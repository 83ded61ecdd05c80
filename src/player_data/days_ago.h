// The server's one-byte count of days since something happened, which the client advances by itself.
#pragma once

#include "base/types.h"

constexpr u8 MaxDaysAgo = 250;

// False when the count has stopped. What lies above the limit is left alone: 255 marks "now".
constexpr bool AddDay(u8& daysAgo) {
    if (daysAgo >= MaxDaysAgo)
        return false;
    ++daysAgo;
    return true;
}
