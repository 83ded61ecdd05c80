#pragma once

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "base/types.h"

// Time as of the start of the current frame, in seconds, taken from Clock::Current().
class FrameTime {
public:
    // A longer gap between two frames counts as this much, so that animations do not jump after a stall.
    static constexpr f32 MaxDelta = 1.0f / 3;

    static f32 Delta() { return ms_Delta; }
    // The sum of all deltas.
    static f64 Now() { return static_cast<f64>(ms_NowMs) / 1000; }
    // The same with stalls counted in full, in whole milliseconds. It is told in no other unit: a time kept in
    // seconds falls short of a whole second now and then (2.3 - 1.3 is 0.99999999999999978), and what waits for it
    // would end a frame late.
    static i64 RealNowMs() { return ms_RealNowMs; }
    // A length in seconds as whole milliseconds, to the nearest.
    static i64 Milliseconds(f64 seconds) { return Truncate<i64>(std::round(seconds * 1000)); }
    static u64 Count() { return ms_Count; }

private:
    friend class Engine;

    static void Advance();

    static inline f32 ms_Delta = 0;
    static inline i64 ms_NowMs = 0;
    static inline i64 ms_RealNowMs = 0;
    static inline u64 ms_Count = 0;
    static inline std::optional<i64> ms_LastTick;
};
