/*
 * Moves states between the data file's JSON and keyed entries, where each stays raw JSON until it
 * is first asked for by type.
 */
#include "sandbox/rules/saved.h"

#include <stdexcept>

namespace sandbox {

void* SavedStates::Entry::As(const std::type_info& wanted) const {
    if (wanted != *type)
        throw std::logic_error(std::string("two saved states share a key: ") + wanted.name() + ", " + type->name());
    return state.get();
}

void SavedStates::Load(const Json& json) {
    for (const auto& [key, stored] : json.Members())
        m_Entries[key].stored = stored;
}

Json SavedStates::Save() const {
    Json json = Json::Object();
    // An entry nobody asked for has no `save`, so its stored JSON goes back unchanged.
    for (const auto& [key, entry] : m_Entries)
        json.Set(key, entry.state ? entry.save(entry.state.get()) : entry.stored);
    return json;
}

}  // namespace sandbox
