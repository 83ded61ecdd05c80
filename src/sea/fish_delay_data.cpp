/*
 * Runs one slow-down in three stretches. ComputeAllDelayTime has to come first, since
 * ComputeScaling reads the end times and inverses that it stores; once AllTime has passed,
 * ComputeScaling clears DelayType and the factor stays 1.
 */
#include "sea/fish_delay_data.h"

#include <algorithm>

void FishDelayData::ComputeAllDelayTime() {
    Duration[2] += 0.000001f;  // So that AllTime is never 0.
    DurationTime2 = Duration[0] + Duration[1];
    AllTime = DurationTime2 + Duration[2];
    if (Duration[0] != 0)
        invDuration0 = 1 / Duration[0];
    if (Duration[2] != 0)
        invDuration2 = 1 / Duration[2];
}

f32 FishDelayData::ComputeScaling(f32 delta) {
    if (DelayType == FISH_DELAY_TYPE::DELAY_NONE)
        return 1;
    CurrentTime += delta;
    if (CurrentTime < Duration[0]) {
        DelayFactor = 1 - CurrentTime * invDuration0;
        // With Scaling 0.2 and a Duration[0] of 2, half a second gives 1 - 0.8 * 0.5 / 2 = 0.8.
        return 1 + (Scaling - 1) * CurrentTime * invDuration0;
    }
    if (CurrentTime < DurationTime2) {
        DelayFactor = 0;
        return Scaling;
    }
    if (CurrentTime < AllTime) {
        DelayFactor = std::min((CurrentTime - DurationTime2) * invDuration2, 1.f);
        return Scaling + (1 - Scaling) * DelayFactor;
    }
    DelayType = FISH_DELAY_TYPE::DELAY_NONE;
    return 1;
}
