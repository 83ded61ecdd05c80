/*
 * Finds bound fields by a linear search through one component's list, and script classes in a map
 * for the whole program that ScriptClass constructors fill.
 */
#include "engine/scene/bindings.h"

#include <algorithm>
#include <map>

#include "base/callback.h"
#include "base/log.h"

namespace {

auto& ScriptClasses() {
    // Made on first use, because static ScriptClass objects in other source files may register
    // before statics here are constructed.
    static std::map<std::string_view, ScriptClass::Attach> classes;
    return classes;
}

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const Bindings::BoundField* Bindings::FindField(std::string_view name) const {
    return FindByName(m_Fields, name);
}

ScriptClass::ScriptClass(std::string_view name, Attach attach) {
    ScriptClasses()[name] = attach;
}

ScriptClass::Attach ScriptClass::Find(std::string_view name) {
    const auto found = ScriptClasses().find(name);
    return found == ScriptClasses().end() ? nullptr : found->second;
}
