// Strict parsing, and conversions that are defined for every input, because most numbers here come from outside.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/types.h"

// A decimal number with an optional sign and white space around it, whatever the locale. Anything else, a value
// outside T's range and a float that is not finite give nothing. T is any fixed-width integer, f32 or f64.
template <class T>
std::optional<T> Parse(std::string_view text);

// Float to integer, toward zero. A value outside T's range gives the nearer limit, NaN gives 0.
template <std::integral T, std::floating_point Float>
T Truncate(Float value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<Float>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<Float>(Limits::max()))
        return Limits::max();
    return static_cast<T>(value);
}

// Integer to integer; a value outside T's range gives the nearer limit.
template <std::integral T, std::integral From>
constexpr T Saturate(From value) {
    if (std::in_range<T>(value))
        return static_cast<T>(value);
    return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Arithmetic that wraps round in the type of its first operand, signed types included.
template <std::integral T>
constexpr T WrappingAdd(T a, std::integral auto b) {
    return static_cast<T>(static_cast<u64>(a) + static_cast<u64>(b));
}

template <std::integral T>
constexpr T WrappingSub(T a, std::integral auto b) {
    return static_cast<T>(static_cast<u64>(a) - static_cast<u64>(b));
}

template <std::integral T>
constexpr T WrappingMul(T a, std::integral auto b) {
    return static_cast<T>(static_cast<u64>(a) * static_cast<u64>(b));
}

template <class Enum>
constexpr auto ToUnderlying(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}
