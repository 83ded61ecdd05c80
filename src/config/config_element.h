#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/vector_math.h"

// A document that cannot be used. The text says where and why, for the error log.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of one of the operator's documents. Everything read through it is checked, and a fault throws a
// ConfigError that names the element and the attribute. It is valid as long as its ConfigDocument.
//
// Attributes are read as integers, enumerations, f32, text, bool (false only for "0") or vectors ("x,y,z").
class ConfigElement {
public:
    explicit ConfigElement(pugi::xml_node node) : m_Node(node) {}

    std::string_view Name() const { return m_Node.name(); }

    // The first child of that name.
    ConfigElement Child(const char* name) const;
    std::optional<ConfigElement> TryChild(const char* name) const;
    std::vector<ConfigElement> Children() const;
    std::vector<ConfigElement> Children(const char* name) const;
    // The `name` children of every `parent` child.
    std::vector<ConfigElement> Grandchildren(const char* parent, const char* name) const;

    bool Has(const char* name) const { return !m_Node.attribute(name).empty(); }

    // An attribute that must be there.
    template <class T>
    T Require(const char* name) const {
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(Convert<std::underlying_type_t<T>>(name));
        else
            return Convert<T>(name);
    }
    template <class T>
    void Require(const char* name, T& field) const {
        field = Require<T>(name);
    }

    // An attribute that reads as zero, false or empty when it is missing.
    template <class T>
    T Attribute(const char* name) const {
        return Has(name) ? Require<T>(name) : T{};
    }
    template <class T>
    void Attribute(const char* name, T& field) const {
        field = Attribute<T>(name);
    }

    // A number that means "yes" only when it is 1.
    bool RequireSwitch(const char* name) const { return Require<u8>(name) == 1; }
    // "BeginYear", "BeginMonth", "BeginDay" and "BeginHour".
    DateTime RequireBeginTime(i32 minute) const;
    // The numbers from one attribute through another, which may not be 255; none when they are the wrong way round.
    std::vector<u8> RequireRange(const char* first, const char* last) const;

    // Adds what this element describes to a table, which must not hold its key yet.
    template <class Key, class Value>
    void AddTo(OrderedMap<Key, Value>& table, const std::type_identity_t<Key>& key,
               const std::type_identity_t<Value>& value) const {
        if (!table.try_emplace(key, value).second)
            Fail("repeats the key of an earlier row");
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailAttribute(const char* name, std::string_view problem) const;

private:
    template <class T>
    T Convert(const char* name) const;

    pugi::xml_node m_Node;
};

// A parsed document. Comments are dropped; a DTD is skipped, and no entity of it is ever expanded or fetched.
class ConfigDocument {
public:
    // For a text that is not well formed, throws a ConfigError of `errorPrefix` and the parser's complaint.
    ConfigDocument(std::string_view text, std::string_view errorPrefix);

    ConfigElement Root() const { return ConfigElement(m_Document.document_element()); }

private:
    pugi::xml_document m_Document;
};
