// The timers that are only a number of seconds left.
#pragma once

#include "base/types.h"

// Counts a running timer down, and gives true in the one step in which it runs out. At 0 or below a timer is off.
inline bool RunsOut(f32& secondsLeft, f32 delta) {
    if (secondsLeft <= 0)
        return false;
    secondsLeft -= delta;
    return secondsLeft <= 0;
}
