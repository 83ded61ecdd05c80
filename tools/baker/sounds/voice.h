#pragma once

// Turns one note into samples.

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tools/baker/sounds/score.h"

namespace baker {

constexpr int SampleRate = 44100;
using Samples = std::vector<float>;

// The nearest whole count of samples; none for a negative time.
inline size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0, static_cast<double>(seconds) * SampleRate)));
}

// The RMS of the loudest twentieth of a second, which is close to how loud a short sound seems.
float Loudness(std::span<const float> samples);

// The note from its start to the end of its release, at loudness 1, so that a recipe's gains mean the same for every
// instrument.
Samples Sing(const Note& note);

}  // namespace baker
