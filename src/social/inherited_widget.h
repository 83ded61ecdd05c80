// A row of a part's widget table for a field that the part inherits: a member pointer to a base's field names the
// base, so the table's own WidgetAt cannot take it.
#pragma once

#include <string_view>
#include <type_traits>

#include "core/windows/widget_table.h"

template <class Part, auto Member>
constexpr WidgetField<Part> InheritedWidgetAt(std::string_view path) {
    using Base = typename detail::WidgetMember<decltype(Member)>::WindowType;
    using T = typename detail::WidgetMember<decltype(Member)>::WidgetType;
    static_assert(std::is_base_of_v<Base, Part>);
    return {path,
            [](Part& part, const Node& root, std::string_view at) {
                if constexpr (std::is_same_v<T, Node>)
                    static_cast<Base&>(part).*Member = root.Find(at);
                else
                    static_cast<Base&>(part).*Member = root.template Find<T>(at);
            },
            [](const Node& root, std::string_view at) {
                if constexpr (std::is_same_v<T, Node>)
                    return static_cast<bool>(root.TryFind(at));
                else
                    return static_cast<bool>(root.template TryFind<T>(at));
            }};
}
