// A thin view of a JSON value, which keeps the JSON library out of every other file. Reading never throws: a member
// that is absent or of the wrong type reads as nothing. Members keep their order. Copies share one document.
#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numbers.h"

class Json {
public:
    using Member = std::pair<std::string, Json>;

    // Null, which is also what every missing member reads as.
    Json() = default;
    Json(bool value);
    Json(f64 value);
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}
    template <std::signed_integral T>
    Json(T value) : Json(FromSigned(value)) {}
    template <std::unsigned_integral T>
    Json(T value) : Json(FromUnsigned(value)) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(const std::vector<Json>& items = {});

    // Nothing for text that is not JSON.
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view name) const;
    Json operator[](std::string_view name) const;
    Json At(std::size_t index) const;

    // Of an array or an object; 0 and empty for anything else.
    std::size_t Size() const;
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    // A text, or a number as text: the web service is loose about which it sends.
    std::optional<std::string> TryText() const;
    std::string Text() const { return TryText().value_or(""); }

    // A number, or decimal text, that fits T.
    template <class T>
    std::optional<T> TryNumber() const {
        return ::Parse<T>(Text());
    }

    template <class T>
    T Number(T fallback = {}) const {
        return TryNumber<T>().value_or(fallback);
    }

    bool Bool(bool fallback = false) const;

    // These change this value alone, never the document that it was read from. Null becomes an object or an array.
    Json& Set(std::string_view name, const Json& value);
    Json& Append(const Json& item);

    std::string Dump(bool indented = false) const;

private:
    struct Access;

    static Json FromSigned(i64 value);
    static Json FromUnsigned(u64 value);

    std::shared_ptr<void> m_Value;  // Points at the value and keeps its whole document alive.
};
