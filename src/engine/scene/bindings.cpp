#include "engine/scene/bindings.h"

#include <algorithm>
#include <map>

#include "base/callback.h"
#include "base/log.h"

namespace {

auto& ScriptClasses() {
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

const Bindings::BoundHandler* Bindings::FindHandler(std::string_view name) const {
    return FindByName(m_Handlers, name);
}

Component* FindHandlerOwner(const Node& node, std::string_view handler) {
    for (const Node* above = &node; above; above = above->Parent())
        for (const auto& component : above->Components())
            if (Bindings(*component).FindHandler(handler))
                return component.get();
    return nullptr;
}

void CallHandler(Node& sender, std::string_view handler) {
    if (sender.IsDestroyed())
        return;
    if (Component* owner = FindHandlerOwner(sender, handler))
        Guarded("A prefab's handler", [&] { Bindings(*owner).FindHandler(handler)->Call(sender); });
    else
        ContentError("No script above {} has the handler {}", sender.Path(), handler);
}

ScriptClass::ScriptClass(std::string_view name, Attach attach) {
    ScriptClasses()[name] = attach;
}

ScriptClass::Attach ScriptClass::Find(std::string_view name) {
    const auto found = ScriptClasses().find(name);
    return found == ScriptClasses().end() ? nullptr : found->second;
}
