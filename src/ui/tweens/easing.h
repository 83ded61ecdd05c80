// The curves along which a tween can travel.
#pragma once

#include "base/types.h"

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    Late,    // Hardly moves until the last quarter.
    Back,    // Overshoots a little and settles: a pop.
    Bounce,  // Lands, and bounces three times.
};

// Maps progress from 0 to 1 onto the curve. Both ends are exact.
f32 Eased(Ease ease, f32 progress);
