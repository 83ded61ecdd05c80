/*
 * Turns text into strings, booleans and vectors; the vector overloads share one template that
 * reads a list of numbers and checks how many there are before it touches the result.
 */
#include "engine/resources/text_value.h"

namespace {

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, size_t leastCount) {
    std::vector<f32> numbers;
    if (!ParseValue(text, numbers) || numbers.size() < leastCount || numbers.size() > size_t{Vector::length()})
        return false;
    // Fills what was left out with zeros: "3 4" read as a Vec3 gives 3, 4, 0.
    numbers.resize(Vector::length());
    for (int i = 0; i < Vector::length(); ++i)
        value[i] = numbers[i];
    return true;
}

}  // namespace

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        return false;
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value, 2);
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value, 2);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value, 4);
}
