// The one permitted placeholder: it marks a call whose target does not exist yet, and can be searched for by name.
#pragma once

#include <string_view>

#include "base/hook.h"

enum class Tell { Nobody, Player };

// Shows the tip that a feature is not available.
inline Hook<void()> FeatureUnavailable;

// Where a button leads to the missing target, pass Tell::Player so that the button does not seem dead.
inline void NotBuiltYet([[maybe_unused]] std::string_view target, Tell tell = Tell::Nobody) {
    if (tell == Tell::Player)
        FeatureUnavailable();
}
