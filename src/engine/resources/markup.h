#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/text_value.h"

struct ResourceFile;

// Where a piece of markup was written.
struct MarkupPlace {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    // A content error, as "file:line: cause".
    void Report(std::string_view cause) const;
};

// An XML element of an asset, read with checks: a bad value is reported with its file and line and reads as absent,
// and ReportUnread then names whatever nobody asked for, so a misspelt attribute never goes unnoticed.
class Markup {
public:
    struct Attribute {
        std::string Name;
        std::string Value;
        MarkupPlace Place;
        bool WasRead = false;
    };

    // Empty, with a content error, for malformed XML.
    static std::optional<Markup> Parse(std::string_view xml, std::string fileName);
    static std::optional<Markup> Parse(const ResourceFile& file);

    bool Has(std::string_view name) const;

    // Sets the value and answers true when the attribute is there and well formed. T is whatever ParseValue reads.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const Attribute* attribute = Take(name);
        if (!attribute)
            return false;
        T parsed = value;
        if (!ParseValue(attribute->Value, parsed)) {
            ReportBadValue(*attribute);
            return false;
        }
        value = std::move(parsed);
        return true;
    }
    template <class T>
    std::optional<T> TryGet(std::string_view name) {
        T value{};
        return Read(name, value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }
    template <class T>
    T Get(std::string_view name, T fallback) {
        Read(name, fallback);
        return fallback;
    }
    std::string Get(std::string_view name, const char* fallback = "") { return Get<std::string>(name, fallback); }
    template <class T = std::string>
    T Require(std::string_view name) {
        if (!Has(name))
            Report("needs the attribute " + std::string(name));
        return Get<T>(name, T{});
    }
    // One of a list of words: Choice("pivot", Pivot::Centre, {{"left", Pivot::Left}, {"right", Pivot::Right}}).
    template <class T>
    T Choice(std::string_view name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const Attribute* attribute = Take(name);
        if (!attribute)
            return fallback;
        std::string allowed;
        for (const auto& [word, value] : choices) {
            if (word == attribute->Value)
                return value;
            allowed.append(allowed.empty() ? "" : ", ").append(word);
        }
        ReportBadValue(*attribute, allowed);
        return fallback;
    }
    // The children with that tag, which then count as read. In a prefab they are data and do not become nodes.
    std::vector<Markup*> TakeChildren(std::string_view tag);

    // A content error at this element.
    void Report(std::string_view cause) const;
    // Reports the attributes and children that nobody read, here and in the children that were read.
    void ReportUnread() const;

    // Adds or replaces; for defaults and styles, see SetDefault.
    void Set(Attribute attribute);
    // Gives the attribute a value unless it has one. It is no error if nobody reads it.
    void SetDefault(std::string_view name, std::string value);
    std::optional<Attribute> Extract(std::string_view name);

    std::string Tag;
    std::string Text;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;
    MarkupPlace Place;
    bool WasRead = false;

private:
    const Attribute* Take(std::string_view name);
    void ReportBadValue(const Attribute& attribute, std::string_view allowed = {}) const;
};
