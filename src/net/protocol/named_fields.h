// Walks a record's fields together with their names, for those who store or print records.
#pragma once

#include <string_view>

#include "net/protocol/codec/wire_shape.h"

// Calls visit(name, field) for each field in wire order. WireNumber and WireRecord tell the kinds of field apart.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    std::string_view names = Record::FieldNames;
    const auto visitNext = [&](auto& field) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size());
        visit(name, field);
    };
    record.VisitFields([&](auto&... fields) { (visitNext(fields), ...); });
}
