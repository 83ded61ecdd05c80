// Tables of the enumerators that documents, settings and the host write by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

template <class Enum>
struct NamedValue {
    Enum Value;
    std::string_view Name;
};

// The decimal number for a value that the table lacks.
template <class Enum, std::size_t Count>
std::string NameIn(const NamedValue<Enum> (&table)[Count], Enum value) {
    for (const auto& entry : table) {
        if (entry.Value == value)
            return std::string(entry.Name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum, std::size_t Count>
std::optional<Enum> ValueIn(const NamedValue<Enum> (&table)[Count], std::string_view name) {
    for (const auto& entry : table) {
        if (entry.Name == name)
            return entry.Value;
    }
    return std::nullopt;
}
