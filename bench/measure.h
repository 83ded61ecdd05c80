// What the benchmarks share: timing, quantiles, and what a branch of the scene covers on the screen.
#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/rect.h"

class Node;

using BenchClock = std::chrono::steady_clock;

// What a benchmark's main does around its run: the main thread is marked for counting allocations, the shared dice
// seeded, and an error ends the run with its message.
int RunBenchmark(const char* name, const std::function<int()>& run);

f64 MillisecondsSince(BenchClock::time_point start);
// The time that all the process's threads have spent on a core, the driver's rasterising threads among them: on a busy
// machine that moves much less than the time on the clock, since a thread that waits for a core adds nothing.
f64 ProcessCpuMs();
f64 Quantile(std::vector<f64> values, f64 share);

// The part of a triangle, in pixels, that lies within `area`.
f32 ClippedArea(std::span<const Vec2, 3> corners, const Rect& area);
// The pixels of the 4 x 4 blocks that a triangle touches within `area`: a software driver shades whole blocks.
f32 BlockPixels(std::span<const Vec2, 3> corners, const Rect& area);

// What a branch covers, drawn alone into a list of its own: one rectangle per item, and the pixels that its
// triangles fill, counted once for each triangle that fills them.
struct Coverage {
    std::vector<Rect> rects;
    f32 pixels = 0;
    f32 blockPixels = 0;
    int triangles = 0;
};

Coverage Cover(Node& branch, bool wholeRectangles = false);
