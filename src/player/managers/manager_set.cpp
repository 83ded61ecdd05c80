/*
 * Builds one slot for each registered class; a lookup that misses yields a shared do-nothing slot,
 * and Require turns that miss into an exception.
 */
#include "player/managers/manager_set.h"

#include <stdexcept>

ManagerSet::ManagerSet() {
    for (const auto& [key, make] : Makers())
        m_Slots.emplace(key, make());
}

std::unordered_map<ManagerSet::Key, ManagerSet::Maker>& ManagerSet::Makers() {
    // A function-local static is constructed on first use, so registrations in other source files
    // can precede this file's globals.
    static std::unordered_map<Key, Maker> makers;
    return makers;
}

ManagerSet::Slot& ManagerSet::Find(Key key) {
    static Slot empty;
    const auto slot = m_Slots.find(key);
    return slot != m_Slots.end() ? *slot->second : empty;
}

ManagerSet::Slot& ManagerSet::Require(Key key) {
    Slot& slot = Find(key);
    if (!slot.Object())
        throw std::logic_error("A manager of the player was asked for that has no ManagerRegistration");
    return slot;
}
