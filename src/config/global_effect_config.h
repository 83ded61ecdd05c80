// The catch-effect rules as FishConfig publishes them, for the seats to read.
#pragma once

#include <vector>

#include "base/types.h"

// Which effect a seat shows for a catch whose rate lies between MinRate and MaxRate, both included.
struct SceneFishEffectState {
    i16 MinRate{};
    i16 MaxRate{};
    i16 EffectType{};
    bool IsShock{};  // The background plays its boss animation too.
};

// The catch-effect rules of the game configuration. The first rule that holds a catch's rate applies.
struct GlobalEffectConfig {
    static inline std::vector<SceneFishEffectState> mStateList;
    static inline i32 MinRate = 0;  // The smallest of all rules: catches below it show nothing.
};
