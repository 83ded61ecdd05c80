// The attributes of one kind of row in the operator's documents, declared once: the reader fills its record from the
// declaration, a fault names the row and the attribute, and tests walk the same list to see that each required
// attribute is really required.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "config/config_element.h"

// One attribute and the field of the record that it fills.
template <class Record>
struct RowField {
    const char* Name;
    bool IsRequired;
    void (*Read)(const ConfigElement& row, const char* name, Record& record);
};

namespace row_fields {

template <class Member>
struct MemberOf;
template <class Owner, class Field>
struct MemberOf<Field Owner::*> {
    using Record = Owner;
    using Type = Field;
};

template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;

// The type that an attribute is checked as: the field's own unless the declaration names a narrower one, as for a
// count of minutes that the document keeps below 65536 and the record holds in an i32.
template <auto Member, class As>
using ReadAs = std::conditional_t<std::is_void_v<As>, typename MemberOf<decltype(Member)>::Type, As>;

}  // namespace row_fields

// An attribute that must be there.
template <auto Member, class As = void>
constexpr RowField<row_fields::RecordOf<Member>> Must(const char* name) {
    using Record = row_fields::RecordOf<Member>;
    return {name, true, [](const ConfigElement& row, const char* attribute, Record& record) {
                record.*Member = row.Require<row_fields::ReadAs<Member, As>>(attribute);
            }};
}

// An attribute that reads as zero, false or empty when it is missing.
template <auto Member, class As = void>
constexpr RowField<row_fields::RecordOf<Member>> May(const char* name) {
    using Record = row_fields::RecordOf<Member>;
    return {name, false, [](const ConfigElement& row, const char* attribute, Record& record) {
                record.*Member = row.Attribute<row_fields::ReadAs<Member, As>>(attribute);
            }};
}

// An attribute that reads as `Otherwise` when it is missing.
template <auto Member, auto Otherwise>
constexpr RowField<row_fields::RecordOf<Member>> MayOr(const char* name) {
    using Record = row_fields::RecordOf<Member>;
    return {name, false, [](const ConfigElement& row, const char* attribute, Record& record) {
                record.*Member =
                    row.Has(attribute) ? row.Require<row_fields::ReadAs<Member, void>>(attribute) : Otherwise;
            }};
}

// A number that must be there and means "yes" only when it is 1.
template <auto Member>
constexpr RowField<row_fields::RecordOf<Member>> MustSwitch(const char* name) {
    using Record = row_fields::RecordOf<Member>;
    return {name, true, [](const ConfigElement& row, const char* attribute, Record& record) {
                record.*Member = row.RequireSwitch(attribute);
            }};
}

// The record of a row that is only one value, as in a list of bets or texts, or only a key and what it maps to,
// where the table keeps no record of its own for it.
template <class Type>
struct RowValue {
    Type Value{};
};
template <class KeyType, class ValueType>
struct RowEntry {
    KeyType Key{};
    ValueType Value{};
};

// What a test needs of a declaration, whatever its record.
struct DeclaredRow {
    struct Attribute {
        const char* Name;
        bool IsRequired;
    };
    const char* Path;
    std::vector<Attribute> Attributes;
};

// The rows found at `Path` below the document's root (elements joined by '/'), and their attributes in the order in
// which they are checked. A reader still does by hand what one row cannot say: keys, derived values and checks
// across rows.
template <class Record, std::size_t Count>
struct RowDeclaration {
    const char* Path;
    std::array<RowField<Record>, Count> Fields;

    void Read(const ConfigElement& row, Record& record) const {
        for (const RowField<Record>& field : Fields)
            field.Read(row, field.Name, record);
    }

    Record Read(const ConfigElement& row) const {
        Record record{};
        Read(row, record);
        return record;
    }

    DeclaredRow Describe() const {
        DeclaredRow row{Path, {}};
        for (const RowField<Record>& field : Fields)
            row.Attributes.push_back({field.Name, field.IsRequired});
        return row;
    }
};

template <class Record, class... Fields>
constexpr RowDeclaration<Record, sizeof...(Fields)> DeclareRows(const char* path, Fields... fields) {
    return {path, {fields...}};
}
