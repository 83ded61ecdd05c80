/*
 * Fills the tables once, in the constructor, and from then on only reads them. Insert ties them
 * together: an entry points to its class's layout, and m_Places leads from a number to the entry.
 */
#include "net/protocol/registry/command_registry.h"

CommandRegistry::CommandRegistry() {
    AddSessionCommands();
    AddPlayerCommands();
    AddServiceCommands();
    AddBettingCommands();
}

const NetTypeInfo* CommandRegistry::Find(NetCmdType type) const {
    const u16 place = type < CMD_MAX ? m_Places[static_cast<u16>(type)] : 0;
    return place ? &m_Entries[place - 1] : nullptr;
}

const RecordLayout* CommandRegistry::FindLayout(const std::type_info& record) const {
    const auto found = m_Layouts.find(record);
    return found == m_Layouts.end() ? nullptr : &found->second;
}

void CommandRegistry::Insert(NetCmdType type, CmdDirection direction, const RecordLayout& layout) {
    if (Find(type)) {
        m_AcceptedAll = false;
        return;
    }
    // A class registered under several numbers keeps one layout. Elements of an unordered_map
    // never move, so the pointer stays good as the map grows.
    const RecordLayout& kept = m_Layouts.try_emplace(layout.Class(), layout).first->second;
    m_Entries.push_back({type, &kept, kept.FixedSize(), direction});
    m_Places.at(static_cast<u16>(type)) = static_cast<u16>(m_Entries.size());
}
