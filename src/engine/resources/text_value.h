#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "base/vector_math.h"

// How values are written in prefabs and in the settings file. Each form answers false for text that is not such a
// value. Give a type of your own an overload beside it, and attributes, bound fields and settings can have that type.

bool ParseValue(std::string_view text, std::string& value);
// "true" or "false".
bool ParseValue(std::string_view text, bool& value);
// Numbers separated by blanks. A Vec3 may leave out z, which is then 0.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);

template <class T>
requires std::is_arithmetic_v<T>
bool ParseValue(std::string_view text, T& value) {
    const auto number = Parse<T>(text);
    if (number)
        value = *number;
    return number.has_value();
}

// A list of one-word values, separated by blanks.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& word : SplitWords(text)) {
        T value{};
        if (!ParseValue(word, value))
            return false;
        values.push_back(std::move(value));
    }
    return true;
}
