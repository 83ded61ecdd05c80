#include "base/json.h"

#include <nlohmann/json.hpp>

using Value = nlohmann::ordered_json;

struct Json::Access {
    static Json Own(Value value) {
        Json json;
        json.m_Value = std::make_shared<Value>(std::move(value));
        return json;
    }

    static Json Part(const Json& whole, const Value& part) {
        Json json;
        json.m_Value = std::shared_ptr<void>(whole.m_Value, const_cast<Value*>(&part));
        return json;
    }

    static const Value& Read(const Json& json) {
        static const Value null;
        return json.m_Value ? *static_cast<const Value*>(json.m_Value.get()) : null;
    }

    static Value& Write(Json& json, Value::value_t type) {
        if (Read(json).type() != type)
            json = Own(Value(type));
        else if (json.m_Value.use_count() > 1)
            json = Own(Read(json));
        return *static_cast<Value*>(json.m_Value.get());
    }
};

Json::Json(bool value) : Json(Access::Own(value)) {}

Json::Json(f64 value) : Json(Access::Own(value)) {}

Json::Json(std::string_view text) : Json(Access::Own(text)) {}

Json Json::FromSigned(i64 value) {
    return Access::Own(value);
}

Json Json::FromUnsigned(u64 value) {
    return Access::Own(value);
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Access::Own(Value::object());
    for (const auto& [name, value] : members)
        object.Set(name, value);
    return object;
}

Json Json::Array(const std::vector<Json>& items) {
    Json array = Access::Own(Value::array());
    for (const Json& item : items)
        array.Append(item);
    return array;
}

std::optional<Json> Json::Parse(std::string_view text) {
    // Copying and writing recurse, so a hostile reply must not nest without end.
    constexpr int MaxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Value::parse_event_t, Value&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (value.is_discarded() || tooDeep)
        return std::nullopt;
    return Access::Own(std::move(value));
}

bool Json::IsNull() const {
    return Access::Read(*this).is_null();
}

bool Json::IsBool() const {
    return Access::Read(*this).is_boolean();
}

bool Json::IsNumber() const {
    return Access::Read(*this).is_number();
}

bool Json::IsText() const {
    return Access::Read(*this).is_string();
}

bool Json::IsArray() const {
    return Access::Read(*this).is_array();
}

bool Json::IsObject() const {
    return Access::Read(*this).is_object();
}

bool Json::Has(std::string_view name) const {
    return Access::Read(*this).contains(name);
}

Json Json::operator[](std::string_view name) const {
    const Value& value = Access::Read(*this);
    const auto member = value.find(name);
    return member != value.end() ? Access::Part(*this, *member) : Json();
}

Json Json::At(std::size_t index) const {
    return IsArray() && index < Size() ? Access::Part(*this, Access::Read(*this)[index]) : Json();
}

std::size_t Json::Size() const {
    return IsArray() || IsObject() ? Access::Read(*this).size() : 0;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (IsArray()) {
        for (const Value& item : Access::Read(*this))
            items.push_back(Access::Part(*this, item));
    }
    return items;
}

std::vector<Json::Member> Json::Members() const {
    std::vector<Member> members;
    if (IsObject()) {
        for (const auto& [name, value] : Access::Read(*this).items())
            members.emplace_back(name, Access::Part(*this, value));
    }
    return members;
}

std::optional<std::string> Json::TryText() const {
    if (IsText())
        return Access::Read(*this).get<std::string>();
    if (IsNumber())
        return Dump();
    return std::nullopt;
}

bool Json::Bool(bool fallback) const {
    return IsBool() ? Access::Read(*this).get<bool>() : fallback;
}

Json& Json::Set(std::string_view name, const Json& value) {
    Value copy = Access::Read(value);
    Access::Write(*this, Value::value_t::object)[std::string(name)] = std::move(copy);
    return *this;
}

Json& Json::Append(const Json& item) {
    Value copy = Access::Read(item);
    Access::Write(*this, Value::value_t::array).push_back(std::move(copy));
    return *this;
}

std::string Json::Dump(bool indented) const {
    return Access::Read(*this).dump(indented ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}
