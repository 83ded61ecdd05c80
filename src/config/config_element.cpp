/*
 * Reads the operator's XML through pugixml and turns what is wrong with it into a ConfigError that
 * says where. ConfigDocument parses the text and owns the tree; ConfigElement is a light handle on
 * one node of it. Typed reads pass through Convert, which checks that the attribute exists and
 * then picks a conversion by the type asked for. Faults found in an element end in Fail, which
 * puts the element's path before the problem.
 */
#include "config/config_element.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace {

// A piece that is no number gives 0, and so does every piece when there are too few or too many.
template <class Vector>
Vector ParseVector(std::string_view text) {
    // For a Vec3, "1,x,3" gives (1, 0, 3), while "1,2" gives (0, 0, 0). Empty pieces are not
    // counted, so "1,,2" is a valid Vec2.
    Vector vector(0);
    const auto pieces = Split(text, ',', EmptyPieces::Drop);
    if (std::ssize(pieces) == Vector::length()) {
        for (int axis = 0; const std::string& piece : pieces)
            vector[axis++] = Parse<f32>(piece).value_or(0);
    }
    return vector;
}

// As in "/GameConfig/FishShops/Shop[2]/Item[14]".
std::string PathOf(pugi::xml_node node) {
    constexpr int DeepestShown = 8;
    std::string path;
    // Climbs from the node and puts each name in front of the path so far. The document node has
    // no parent, which ends the climb before it is printed. In a deeper tree only the lowest eight
    // levels are shown.
    for (int depth = 0; node.parent() && depth < DeepestShown; node = node.parent(), ++depth) {
        int place = 1;
        // Counts the earlier siblings of the same name, so places start at 1. The number is left
        // out when no sibling shares the name.
        for (auto earlier = node; (earlier = earlier.previous_sibling(node.name()));)
            ++place;
        const bool isAlone = place == 1 && !node.next_sibling(node.name());
        path = fmt::format("/{}{}{}", node.name(), isAlone ? "" : fmt::format("[{}]", place), path);
    }
    return path;
}

}  // namespace

ConfigElement ConfigElement::Child(const char* name) const {
    const auto child = TryChild(name);
    if (!child)
        Fail(fmt::format("has no element \"{}\"", name));
    return *child;
}

std::optional<ConfigElement> ConfigElement::TryChild(const char* name) const {
    // pugixml returns an empty node when nothing matches, and that tests as false.
    if (const pugi::xml_node child = m_Node.child(name))
        return ConfigElement(child);
    return std::nullopt;
}

std::vector<ConfigElement> ConfigElement::Children() const {
    std::vector<ConfigElement> children;
    for (const pugi::xml_node child : m_Node) {
        // Text between the elements is a node of its own in pugixml and must not be returned as a
        // child.
        if (child.type() == pugi::node_element)
            children.emplace_back(child);
    }
    return children;
}

std::vector<ConfigElement> ConfigElement::Children(const char* name) const {
    auto children = Children();
    std::erase_if(children, [name](const ConfigElement& child) { return child.Name() != name; });
    return children;
}

// The results follow the order of the document, parent by parent, and a parent without such
// children adds nothing.
std::vector<ConfigElement> ConfigElement::Grandchildren(const char* parent, const char* name) const {
    std::vector<ConfigElement> all;
    for (const ConfigElement& child : Children(parent)) {
        const auto some = child.Children(name);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

DateTime ConfigElement::RequireBeginTime(i32 minute) const {
    // The minute comes from the caller; the other parts are attributes that must all be present.
    const auto time = DateTime::Make(Require<i32>("BeginYear"), Require<i32>("BeginMonth"), Require<i32>("BeginDay"),
                                     Require<i32>("BeginHour"), minute);
    if (!time)
        Fail("begins at a time that does not exist");
    return *time;
}

std::vector<u8> ConfigElement::RequireRange(const char* first, const char* last) const {
    const u8 from = Require<u8>(first);
    const u8 to = Require<u8>(last);
    // A u8 can never exceed 255, so with that end the loop below would wrap to 0 and run forever.
    // 3 to 5 gives 3, 4, 5, and 5 to 3 gives an empty list.
    if (to == 255)
        FailAttribute(last, "may be 254 at most");
    std::vector<u8> numbers;
    for (u8 number = from; number <= to; ++number)
        numbers.push_back(number);
    return numbers;
}

void ConfigElement::Fail(std::string_view problem) const {
    throw ConfigError(fmt::format("{} {}", PathOf(m_Node), problem));
}

void ConfigElement::FailAttribute(const char* name, std::string_view problem) const {
    Fail(fmt::format("attribute \"{}\" {}", name, problem));
}

template <class T>
T ConfigElement::Convert(const char* name) const {
    // This check must come first: pugixml gives an empty string for a missing attribute, which
    // would look the same as one that is present but empty.
    if (!Has(name))
        FailAttribute(name, "is missing");
    const std::string_view text = m_Node.attribute(name).value();
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Even "false" and an empty text read as true.
        return text != "0";
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto number = Parse<T>(text);
        if (!number)
            FailAttribute(name, fmt::format("is not a number in range: \"{}\"", Utf16Left(text, 40)));
        return *number;
    } else {
        return ParseVector<T>(text);
    }
}

// Convert is defined in this source file only, so each type that other files read must be listed
// here, or the program will not link. Enumerations need no line of their own, but their underlying
// type does.
template u8 ConfigElement::Convert(const char*) const;
template u16 ConfigElement::Convert(const char*) const;
template u32 ConfigElement::Convert(const char*) const;
template i16 ConfigElement::Convert(const char*) const;
template i32 ConfigElement::Convert(const char*) const;
template i64 ConfigElement::Convert(const char*) const;
template f32 ConfigElement::Convert(const char*) const;
template bool ConfigElement::Convert(const char*) const;
template std::string ConfigElement::Convert(const char*) const;
template Vec2 ConfigElement::Convert(const char*) const;
template Vec3 ConfigElement::Convert(const char*) const;

ConfigDocument::ConfigDocument(std::string_view text, std::string_view errorPrefix) {
    // The encoding is named so that pugixml does not guess it from the first bytes. load_buffer
    // works on its own copy, so the text may be released once the constructor returns.
    const auto result = m_Document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw ConfigError(fmt::format("{} {} at byte {}", errorPrefix, result.description(), result.offset));
}
