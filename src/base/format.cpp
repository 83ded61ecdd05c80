#include "base/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "base/numbers.h"

namespace {

struct NumberStyle {
    std::size_t minDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;  // "N0": thousands separated by commas, as in "128,450".
};

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    if (style.empty())
        return std::nullopt;
    const std::size_t count = Parse<u8>(style.substr(1)).value_or(style.size() == 1 ? 2 : 0);
    if (style[0] == 'D' || style[0] == 'd')
        return NumberStyle{.minDigits = style.size() == 1 ? 1 : count};
    if (style[0] == 'F' || style[0] == 'f')
        return NumberStyle{.minDecimals = count, .maxDecimals = count};
    if (style[0] == 'N' || style[0] == 'n')
        return NumberStyle{.minDecimals = count, .maxDecimals = count, .grouped = true};
    if (style.find_first_not_of("0#.") != std::string_view::npos || style.size() > 32)
        return std::nullopt;

    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    return NumberStyle{zeros(whole), zeros(decimals), decimals.size()};
}

std::string Styled(std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative ? 1 : 0);
    const std::string_view whole = number.substr(0, number.find('.'));
    std::string decimals(number.substr(std::min(whole.size() + 1, number.size())));
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.minDecimals), '0');
    std::string digits = fmt::format("{:0>{}}", whole, style.minDigits);
    if (style.grouped)
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, 1, ',');
    return fmt::format("{}{}{}{}", negative ? "-" : "", digits, decimals.empty() ? "" : ".", decimals);
}

template <class T>
std::string NumberText(T number, const std::optional<NumberStyle>& style) {
    if constexpr (std::integral<T>) {
        return style ? Styled(fmt::to_string(number), *style) : fmt::to_string(number);
    } else {
        if (!style || !std::isfinite(number))
            return fmt::format("{:.{}G}", number, std::same_as<T, f32> ? 7 : 15);
        const f64 unit = std::pow(10.0, static_cast<f64>(style->maxDecimals));  // Halves round away from zero.
        return Styled(fmt::format("{:.{}f}", std::round(number * unit) / unit, style->maxDecimals), *style);
    }
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> values) {
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = Parse<u32>(placeholder.substr(0, colon));
    if (!index || *index >= values.size())
        return std::nullopt;
    return values[*index].ToText(placeholder.substr(std::min(colon + 1, placeholder.size())));
}

}  // namespace

std::string FormatArg::ToText(std::string_view style) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string_view>)
                return std::string(value);
            else
                return NumberText(value, ReadStyle(style));
        },
        m_Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> values) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const auto value = close != std::string_view::npos ? Fill(pattern.substr(1, close - 1), values) : std::nullopt;
        text += value ? *value : pattern.substr(0, 1);
        pattern.remove_prefix(value ? close + 1 : 1);
    }
    return text;
}
