/*
 * Derives each kind of result from Next, which advances the one 64-bit state, so the order of
 * calls decides what each caller gets.
 */
#include "base/random.h"

#include <random>

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

// SplitMix64. The standard distributions are avoided because they differ between libraries.
u32 Random::Next() {
    u64 bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<u32>((bits ^ (bits >> 31)) >> 32);
}

std::size_t Random::Index(std::size_t count) {
    // Scales 32 random bits to the count: 0x80000000 with a count of 10 gives 5.
    return static_cast<std::size_t>(u64{Next()} * count >> 32);
}

i32 Random::Range(i32 min, i32 max) {
    if (max <= min)
        return min;
    // Worked out in 64 bits, since max - min can exceed an i32.
    return static_cast<i32>(min + static_cast<i64>(Index(static_cast<std::size_t>(i64{max} - min))));
}

f32 Random::Range(f32 min, f32 max) {
    return min + (max - min) * Value();
}

f32 Random::Value() {
    // An f32 holds 24 bits exactly.
    return static_cast<f32>(Next() >> 8) / 0xFFFFFF;
}

bool Random::Chance(f64 probability) {
    return Next() < probability * 0x1p32;
}
