/*
 * Wraps one XML node for the recipe readers, which look attributes up by name and then reject
 * whatever is left over. Each lookup through Text or Number records its name, so
 * RejectOtherAttributes belongs after the last one. An Element points into its XmlSource, which
 * must outlive it and stay at the same address.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/baker/source.h"

namespace baker {

// An element of a recipe. It remembers which attributes were asked for, so that a misspelt one is not lost on the ear.
class Element {
public:
    Element(const XmlSource& source, pugi::xml_node node)
        : m_Source(&source), m_Node(node), m_Where(source.Where(node)) {}

    const Location& Where() const { return m_Where; }
    std::string_view Kind() const { return m_Node.name(); }
    std::string Markup() const { return Serialise(m_Node); }
    std::string Content() const { return m_Node.text().get(); }

    std::vector<Element> Children() const {
        std::vector<Element> children;
        for (const auto child : Elements(m_Node))
            children.emplace_back(*m_Source, child);
        return children;
    }

    // Without a fallback the attribute is required; with one, even an empty one, a missing
    // attribute yields the fallback.
    std::string Text(const char* name, const char* fallback = nullptr) {
        m_Asked.insert(name);
        if (!m_Node.attribute(name) && !fallback)
            m_Where.Fail(std::string(Kind()) + " needs the attribute " + name);
        return m_Node.attribute(name).as_string(fallback);
    }

    float Number(const char* name, float fallback, float least, float most) {
        // An attribute that is present but empty counts as missing here. The fallback has to pass
        // the range check too.
        const std::string text = Text(name, "");
        const float value = text.empty() ? fallback : m_Where.Number(text);
        if (value < least || value > most)
            m_Where.Fail(std::string(name) + " is out of range");
        return value;
    }

    void RejectOtherAttributes() const {
        for (const auto attribute : m_Node.attributes()) {
            if (!m_Asked.contains(attribute.name()))
                m_Where.Fail(std::string(Kind()) + " has no attribute " + attribute.name());
        }
    }

    [[noreturn]] void Misplaced() const { m_Where.Fail(std::string(Kind()) + " does not belong here"); }

private:
    const XmlSource* m_Source;
    pugi::xml_node m_Node;
    Location m_Where;
    // Views, not copies: a name passed to Text must outlive the element, as a string literal does.
    std::set<std::string_view> m_Asked;
};

}  // namespace baker
