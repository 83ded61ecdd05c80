// A slow-down in progress: the factor on a fish's speed as it eases down, holds and recovers.
#pragma once

#include <array>

#include "base/types.h"

enum class FISH_DELAY_TYPE : u8 { DELAY_NONE, DELAY_ATTACK, DELAY_SKILL };

struct FishDelayData {
    // Works out the derived times; call it after setting Duration.
    void ComputeAllDelayTime();
    f32 GetAllDelayTime() const { return AllTime; }

    // Advances the slow-down and returns the factor on the speed.
    f32 ComputeScaling(f32 delta);

    FISH_DELAY_TYPE DelayType = FISH_DELAY_TYPE::DELAY_NONE;
    f32 Scaling = 0;                // The factor while held.
    std::array<f32, 3> Duration{};  // Easing down, holding, recovering.
    f32 CurrentTime = 0;
    f32 DelayFactor = 1;  // 1 at the normal speed, 0 while held.

    f32 DurationTime2 = 0;  // When the hold ends.
    f32 AllTime = 0;
    f32 invDuration0 = 0;
    f32 invDuration2 = 0;
};

// The strength of a slowed fish's tint `time` seconds in: up from 0 to 1, held, and down again.
constexpr f32 TintLevel(f32 time, f32 rise, f32 hold, f32 fall) {
    if (time < rise)
        return time / rise;
    if (time < rise + hold)
        return 1;
    const f32 falling = time - hold - rise;
    return fall > 0 && falling < fall ? 1 - falling / fall : 0;
}
