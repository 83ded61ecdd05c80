// Fills the "{0}" and "{1:00}" placeholders of the string table's texts. It never throws: a placeholder without a
// value stays as written. Outside text is only ever a value, never the pattern. (Fixed patterns in code use fmt.)
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/types.h"

// One value of a pattern. It points into a text that it is given, and so lives only as long as the call.
class FormatArg {
public:
    FormatArg(std::string_view text) : m_Value(text) {}
    FormatArg(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArg(const char* text) : m_Value(std::string_view(text)) {}
    FormatArg(f32 number) : m_Value(number) {}
    FormatArg(f64 number) : m_Value(number) {}
    template <std::signed_integral T>
    FormatArg(T number) : m_Value(i64{number}) {}
    template <std::unsigned_integral T>
    FormatArg(T number) : m_Value(u64{number}) {}

    // Styles for numbers: "00" or "D2" (at least two digits), "0.00" or "F2" (two decimals), "0.##" (at most two).
    std::string ToText(std::string_view style = {}) const;

private:
    std::variant<std::string_view, i64, u64, f32, f64> m_Value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

// A number as the player reads it; an f32 shows at most 7 significant digits.
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.ToText(style);
}
