// Colours as authors write them: red, green, blue and a straight (not premultiplied) alpha, each from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

#include "base/types.h"

struct Color {
    f32 r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;

    static constexpr Color FromBytes(u8 r, u8 g, u8 b, u8 a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color FromRgb(u32 rgb) { return FromBytes(u8(rgb >> 16), u8(rgb >> 8), u8(rgb)); }

    // Reads RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(f32 alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// In a prefab: "#f80", "#ff8800" or "#ff880080".
bool ParseValue(std::string_view text, Color& value);

constexpr Color Mix(const Color& from, const Color& to, f32 t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
