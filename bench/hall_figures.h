// The hall's figures: its frame over a bare loop of the same rectangles, the steady frames with its busiest windows
// open, and what a long list costs over a short one. docs/performance.md says what each means.
#pragma once

#include <functional>

#include "base/types.h"

class Game;

struct HallFigures {
    f64 frameVsFloor = 0;
    f64 allocationsPerFrame = 0;
    f64 listGrowth = 0;
    // With every window of the hall opened once, before the long list's thousand players are added.
    f64 peakRssMb = 0;
};

// One frame: the server's part when asked, then the client's, timed until the device has finished it.
using FrameStep = std::function<f64(bool serverToo)>;

// From the hall's main page, which the player has reached, and back to it. On the way it opens every window of the
// hall once, for the peak of the memory.
HallFigures MeasureHall(Game& game, const FrameStep& step);
