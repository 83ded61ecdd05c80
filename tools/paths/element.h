// One element of the sea's description, whose every fault is reported with its file and line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/types.h"
#include "base/vector_math.h"
#include "tools/baker/source.h"

namespace paths {

class Element {
public:
    explicit Element(const baker::XmlSource& source) : Element(source, source.Root()) {}

    std::string Name() const { return m_Node.name(); }
    std::vector<Element> Children() const;
    [[noreturn]] void Fail(std::string_view cause) const { m_Source->Where(m_Node).Fail(cause); }

    bool Has(const char* attribute) const { return !m_Node.attribute(attribute).empty(); }
    bool Flag(const char* attribute) const { return m_Node.attribute(attribute).as_bool(); }

    // An attribute without a fallback is required.
    std::string Text(const char* attribute) const;
    f32 Number(const char* attribute, std::optional<f32> fallback = {}) const;
    f32 Positive(const char* attribute, std::optional<f32> fallback = {}) const;
    int Whole(const char* attribute, int min, int max) const;
    Vec2 Pair(const char* attribute, std::optional<Vec2> fallback = {}) const;
    // Pairs separated by commas.
    std::vector<Vec2> Pairs(const char* attribute) const;

    // What `known` holds under a name that this element mentions.
    template <class Map>
    const auto& Resolve(const Map& known, const std::string& name) const {
        const auto found = known.find(name);
        if (found == known.end())
            Fail("\"" + name + "\" is not defined");
        return found->second;
    }

    // Enters a value under this element's own name attribute.
    template <class Map>
    void Define(Map& known, typename Map::mapped_type value) const {
        if (!known.emplace(Text("name"), std::move(value)).second)
            Fail("\"" + Text("name") + "\" is defined twice");
    }

private:
    Element(const baker::XmlSource& source, pugi::xml_node node) : m_Source(&source), m_Node(node) {}

    const baker::XmlSource* m_Source;
    pugi::xml_node m_Node;
};

}  // namespace paths
