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
        : m_source(&source), m_node(node), m_where(source.Where(node)) {}

    const Location& Where() const { return m_where; }
    std::string_view Kind() const { return m_node.name(); }
    std::string Markup() const { return Serialise(m_node); }
    std::string Content() const { return m_node.text().get(); }

    std::vector<Element> Children() const {
        std::vector<Element> children;
        for (const auto child : Elements(m_node))
            children.emplace_back(*m_source, child);
        return children;
    }

    std::string Text(const char* name, const char* fallback = nullptr) {
        m_asked.insert(name);
        if (!m_node.attribute(name) && !fallback)
            m_where.Fail(std::string(Kind()) + " needs the attribute " + name);
        return m_node.attribute(name).as_string(fallback);
    }

    float Number(const char* name, float fallback, float least, float most) {
        const std::string text = Text(name, "");
        const float value = text.empty() ? fallback : m_where.Number(text);
        if (value < least || value > most)
            m_where.Fail(std::string(name) + " is out of range");
        return value;
    }

    void RejectOtherAttributes() const {
        for (const auto attribute : m_node.attributes()) {
            if (!m_asked.contains(attribute.name()))
                m_where.Fail(std::string(Kind()) + " has no attribute " + attribute.name());
        }
    }

    [[noreturn]] void Misplaced() const { m_where.Fail(std::string(Kind()) + " does not belong here"); }

private:
    const XmlSource* m_source;
    pugi::xml_node m_node;
    Location m_where;
    std::set<std::string_view> m_asked;
};

}  // namespace baker
