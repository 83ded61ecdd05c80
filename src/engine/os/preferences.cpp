/*
 * Keeps typed values in a sorted map that is filled from XML at first use. Getters look in the
 * map, setters change it and raise a Changed flag, and Save turns the whole map back into XML only
 * when that flag is up. Close saves and drops the map, so the next access loads it afresh.
 */
#include "engine/os/preferences.h"

#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include <pugixml.hpp>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/os/device.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<i32, f32, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// By the index of the variant.
constexpr const char* KindNames[] = {"Int", "Float", "Text"};

struct Store {
    fs::path File;
    Values Entries;
    bool Changed = false;
};

// Empty until TheStore is first called, and again after Close.
std::optional<Store> openStore;

std::optional<Value> ReadValue(std::string_view kind, const char* text) {
    if (kind == KindNames[0])
        return Parse<i32>(text);
    if (kind == KindNames[1])
        return Parse<f32>(text);
    return kind == KindNames[2] ? std::optional<Value>(text) : std::nullopt;
}

std::optional<Values> ReadValues(const fs::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str()) || !document.child("Preferences"))
        return std::nullopt;
    Values values;
    for (const pugi::xml_node entry : document.child("Preferences").children()) {
        const auto value = ReadValue(entry.name(), entry.attribute("value").value());
        // One bad entry condemns the whole file: an element named Bool, which is not among
        // KindNames, makes Open set everything aside rather than load the rest.
        if (!value)
            return std::nullopt;
        values[entry.attribute("key").value()] = *value;
    }
    return values;
}

Store Open(const fs::path& file) {
    if (!FileExists(file))
        return {file};
    if (auto values = ReadValues(file))
        return {file, std::move(*values)};
    const fs::path aside = file.string() + ".damaged";
    std::error_code error;
    // With the error code, a failed rename is logged instead of thrown, and the program goes on
    // with an empty store either way.
    fs::rename(file, aside, error);
    if (error)
        LogError("{} is damaged, so the defaults apply; it cannot be set aside as {}: {}", file.string(),
                 aside.filename().string(), error.message());
    else
        LogError("{} is damaged, so the defaults apply; it is set aside as {}", file.string(),
                 aside.filename().string());
    return {file};
}

Store& TheStore() {
    if (!openStore)
        openStore = Open(Device::DataFolder() / "preferences.xml");
    return *openStore;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Values& entries = TheStore().Entries;
    const auto found = entries.find(key);
    // Kinds are not converted. A value stored as the float 2.5 gives GetInt its fallback, not 2.
    const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    // The value is passed as a copy, since it is compared and moved from below. An existing entry
    // is left untouched here, so the comparison still sees the old value.
    const auto [entry, added] = store.Entries.try_emplace(std::string(key), value);
    // Writing 5 over 5 leaves the flag alone and saves a write. Variants of different kinds are
    // unequal, so the integer 1 over the float 1 counts as a change.
    store.Changed |= added || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace

bool Preferences::Has(std::string_view key) {
    return TheStore().Entries.contains(key);
}

i32 Preferences::GetInt(std::string_view key, i32 fallback) {
    return Get(key, fallback);
}

f32 Preferences::GetFloat(std::string_view key, f32 fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, i32 value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, f32 value) {
    // NaN is unequal even to itself, so storing it would make each repeated Set look like a
    // change.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    TheStore().Changed |= TheStore().Entries.erase(std::string(key)) > 0;
}

void Preferences::Clear() {
    TheStore().Entries.clear();
    TheStore().Changed = true;
}

void Preferences::Save() {
    // Testing openStore directly, not through TheStore, keeps a Save with nothing loaded from
    // reading the file.
    if (!openStore || !std::exchange(openStore->Changed, false))
        return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Preferences");
    for (const auto& [key, value] : openStore->Entries) {
        // The element name is the value's kind, which ReadValue matches against the same table, so
        // KindNames must keep the order of the variant's types.
        pugi::xml_node entry = root.append_child(KindNames[value.index()]);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = std::visit([](const auto& v) { return fmt::format("{}", v); }, value).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    WriteFileAtomic(openStore->File, text.str(), FileAccess::OwnerOnly);
}

void Preferences::Close() {
    Save();
    openStore.reset();
}
