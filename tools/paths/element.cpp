/*
 * Turns the attributes of one XML node into typed values and fails with that node's place in the
 * source when one is missing or malformed. Positive and Whole build on Number, and Number and
 * Pairs take their string from Text, which is where a missing required attribute is caught. An
 * Element keeps a pointer to its XmlSource, so the source has to outlive it.
 */
#include "tools/paths/element.h"

#include <fmt/format.h>

namespace paths {

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : baker::Elements(m_Node))
        children.push_back({*m_Source, child});
    return children;
}

std::string Element::Text(const char* attribute) const {
    if (!Has(attribute))
        Fail(fmt::format("<{}> needs {}", Name(), attribute));
    return m_Node.attribute(attribute).value();
}

f32 Element::Number(const char* attribute, std::optional<f32> fallback) const {
    // An attribute that is present but empty counts as present, so it is parsed instead of giving
    // way to the fallback.
    return fallback && !Has(attribute) ? *fallback : m_Source->Where(m_Node).Number(Text(attribute));
}

f32 Element::Positive(const char* attribute, std::optional<f32> fallback) const {
    const f32 number = Number(attribute, fallback);
    if (number <= 0)
        Fail(fmt::format("{} must be more than 0", attribute));
    return number;
}

int Element::Whole(const char* attribute, int min, int max) const {
    const f32 number = Number(attribute);
    // The range is checked before the cast below, and NaN is refused too because it differs from
    // its own floor.
    if (number < static_cast<f32>(min) || number > static_cast<f32>(max) || number != std::floor(number))
        Fail(fmt::format("{} must be a whole number from {} to {}", attribute, min, max));
    return static_cast<int>(number);
}

Vec2 Element::Pair(const char* attribute, std::optional<Vec2> fallback) const {
    if (fallback && !Has(attribute))
        return *fallback;
    const std::vector<Vec2> pairs = Pairs(attribute);
    if (pairs.size() != 1)
        Fail(fmt::format("{} must be two numbers", attribute));
    return pairs.front();
}

std::vector<Vec2> Element::Pairs(const char* attribute) const {
    std::vector<Vec2> pairs;
    // "0 1, 2 3" is cut at the comma first, then each piece must yield exactly two numbers.
    for (const std::string& piece : baker::Words(Text(attribute), ",")) {
        const std::vector<f32> numbers = m_Source->Where(m_Node).Numbers(piece);
        if (numbers.size() != 2)
            Fail(fmt::format("\"{}\" in {} is not two numbers", piece, attribute));
        pairs.emplace_back(numbers[0], numbers[1]);
    }
    return pairs;
}

}  // namespace paths
