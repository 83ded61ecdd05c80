/*
 * Turns outside text into a number, or into nothing when any part of it does not fit.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>

#include "base/text.h"

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and fails instead of
    // becoming -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The template's body is visible in this file alone, so a further type needs its own line here.
template std::optional<u8> Parse(std::string_view);
template std::optional<u16> Parse(std::string_view);
template std::optional<u32> Parse(std::string_view);
template std::optional<u64> Parse(std::string_view);
template std::optional<i8> Parse(std::string_view);
template std::optional<i16> Parse(std::string_view);
template std::optional<i32> Parse(std::string_view);
template std::optional<i64> Parse(std::string_view);
template std::optional<f32> Parse(std::string_view);
template std::optional<f64> Parse(std::string_view);
