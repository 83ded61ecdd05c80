// A small seeded random source whose sequence is the same on every machine. Secrets come from digest.h instead.
#pragma once

#include <iterator>
#include <utility>

#include "base/types.h"

class Random {
public:
    // The game's source, for the main thread. It is seeded by the system unless a test calls Seed.
    static Random& Shared();

    explicit Random(u64 seed = 0) : m_State(seed) {}

    void Seed(u64 seed) { m_State = seed; }

    u32 Next();

    // min <= n < max; min when that is empty.
    i32 Range(i32 min, i32 max);
    // min <= x <= max.
    f32 Range(f32 min, f32 max);
    // 0 <= x <= 1.
    f32 Value();

    bool Chance(f64 probability);

    // An index below `count`; 0 when there is none.
    std::size_t Index(std::size_t count);

    // Null for an empty list.
    template <class List>
    auto* Pick(List& list) {
        return std::empty(list) ? nullptr : &list[Index(std::size(list))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[Index(left)]);
    }

private:
    u64 m_State;
};
