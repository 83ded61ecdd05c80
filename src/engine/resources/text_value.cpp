#include "engine/resources/text_value.h"

namespace {

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, size_t leastCount) {
    std::vector<f32> numbers;
    if (!ParseValue(text, numbers) || numbers.size() < leastCount || numbers.size() > size_t{Vector::length()})
        return false;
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

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t begin = text.find_first_not_of(Blanks); begin != text.npos;) {
        const size_t end = text.find_first_of(Blanks, begin);
        words.push_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(Blanks, end);
    }
    return words;
}
