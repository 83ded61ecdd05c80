/*
 * Reads colours written as 3, 4, 6 or 8 hexadecimal digits, with or without a leading #; on
 * failure `ParseValue` leaves the old colour in place.
 */
#include "engine/render/color.h"

#include <charconv>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays at 255 when the text has only three channels.
    u8 channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Stopping short of the last digit means a bad character, as in "1g".
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        // Doubles the digit: f gives 15 * 17 = 255, and 8 gives 136, the same as 88.
        if (digits == 1)
            channels[i] *= 17;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

bool ParseValue(std::string_view text, Color& value) {
    const auto color = Color::FromHex(text);
    value = color.value_or(value);
    return color.has_value();
}
