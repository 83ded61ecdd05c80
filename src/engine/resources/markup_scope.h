#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/markup.h"

// The names that "${...}" can use at some point of a prefab: a template's parameters, a repeat's counter, the kit's
// constants. Between the braces stands a name, or arithmetic (+ - * / % and brackets) on numbers and names, where
// "size.x", ".y", ".z" and ".w" pick one number of a list.
class MarkupScope {
public:
    explicit MarkupScope(const MarkupScope* outer = nullptr) : m_Outer(outer) {}

    void Define(Markup::Attribute value) { m_Values.push_back(std::move(value)); }
    const Markup::Attribute* Find(std::string_view name) const;

    // Empty when the value is nothing but a name whose own value is empty: that is how a parameter is optional.
    std::optional<Markup::Attribute> Substitute(const Markup::Attribute& attribute) const;
    std::string Substitute(std::string_view text, const MarkupPlace& place) const;

private:
    const MarkupScope* m_Outer;
    std::vector<Markup::Attribute> m_Values;
};
