// How values get into the data file and back. Numbers, enums, texts, lists, sets, maps and wire records need nothing;
// a struct lists its fields with SAVED_FIELDS. What the file lacks, or has in another shape, keeps its default.
#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "base/json.h"
#include "net/protocol/named_fields.h"

#define SAVED_FIELDS(...) WIRE_FIELDS(__VA_ARGS__)

namespace sandbox {

template <class T>
concept HasFields = requires {
    T::FieldNames;
};
template <class T>
concept IsText = std::derived_from<T, std::string>;
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (HasFields<T>) {
        Json object = Json::Object();
        ForEachField(value, [&](std::string_view name, const auto& field) { object.Set(name, ToJson(field)); });
        return object;
    } else if constexpr (IsText<T>) {
        return Json(std::string_view(value));
    } else if constexpr (IsMap<T>) {
        Json object = Json::Object();
        for (const auto& [key, element] : value)
            object.Set(ToJson(key).Text(), ToJson(element));
        return object;
    } else if constexpr (std::ranges::range<const T>) {
        Json array = Json::Array();
        for (const std::ranges::range_value_t<T>& element : value)
            array.Append(ToJson(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return Json(ToUnderlying(value));
    } else {
        return Json(value);
    }
}

template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
void FromJson(const Json& json, T& value) {
    if (json.IsNull())
        return;
    if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view name, auto& field) { FromJson(json[name], field); });
    } else if constexpr (IsText<T>) {
        value = json.Text();
    } else if constexpr (IsMap<T>) {
        value.clear();
        for (const auto& [key, element] : json.Members())
            FromJson(element, value[FromJson<typename T::key_type>(Json(key))]);
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Json& element : json.Items())
            value.insert(value.end(), FromJson<typename T::value_type>(element));
    } else if constexpr (std::ranges::range<T>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            FromJson(json.At(i), value[i]);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.Number(ToUnderlying(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.Bool(value);
    } else {
        value = json.Number(value);
    }
}

// What the features keep about one account, or about the world: a struct each, found by its type.
//
//     struct Mailbox {
//         static constexpr const char* Key = "mail";  // Its name in the file.
//         std::vector<Letter> letters;
//         SAVED_FIELDS(letters)
//     };
class SavedStates {
public:
    // Read from the file, or made with its defaults, when first asked for. The reference stays valid.
    template <class State>
    State& Get() {
        Entry& entry = m_Entries[State::Key];
        if (!entry.state) {
            entry.state = std::make_shared<State>(FromJson<State>(entry.stored));
            entry.save = [](const void* state) { return ToJson(*static_cast<const State*>(state)); };
            entry.type = &typeid(State);
        }
        return *static_cast<State*>(entry.As(typeid(State)));
    }

    void Load(const Json& json);
    Json Save() const;

private:
    struct Entry {
        Json stored;
        std::shared_ptr<void> state;
        Json (*save)(const void*) = nullptr;
        const std::type_info* type = nullptr;

        // Throws when two structs have chosen one key.
        void* As(const std::type_info& wanted) const;
    };

    std::map<std::string, Entry> m_Entries;
};

}  // namespace sandbox
