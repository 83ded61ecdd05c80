#pragma once

// Turns a score into a WAV file: sums its notes, adds the room, closes the loop of a tune and sets the loudness.

#include <string>

#include "tools/baker/sounds/score.h"

namespace baker {

// 16-bit PCM; a tune is stereo and any other sound mono. Throws when the score is silent.
std::string MixToWav(const Score& score);

}  // namespace baker
