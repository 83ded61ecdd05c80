// A value that changes over a time from 0 to 1, written as keys separated by commas:
//
//   "0, 1.2, 1"                 evenly spaced
//   "0:0, 0.1:1, 0.7:1, 1:0"    each at its own time
//   "0 0, 40 80"   "#fff, #f80"  vectors and colours
#pragma once

#include <string_view>
#include <vector>

#include "base/vector_math.h"

// How a curve gets from one key to the next.
enum class Blend : u8 { Linear, Smooth, In, Out, Step };

class Curve {
public:
    struct Key {
        f32 time;
        Vec4 value;
        int width;  // How many numbers were written.
    };

    Curve() = default;
    explicit Curve(const Vec4& constant) : Keys{{0, constant, 4}} {}

    // Before the first key and after the last, the curve keeps their values. One without keys is 0.
    Vec4 At(f32 time) const;

    std::vector<Key> Keys;
    Blend Easing = Blend::Linear;
};

bool ParseValue(std::string_view text, Curve& value);
// "linear", "smooth", "in" (starts slowly), "out" (ends slowly) or "step".
bool ParseValue(std::string_view text, Blend& value);
