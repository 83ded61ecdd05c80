// The tables behind NetCmdMapping, and the means by which the lists in this folder fill them.
#pragma once

#include <array>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "net/protocol/codec/field_codec.h"
#include "net/protocol/net_cmd_mapping.h"

class CommandRegistry {
public:
    CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    bool AcceptedAll() const { return m_AcceptedAll; }
    const std::vector<NetTypeInfo>& Entries() const { return m_Entries; }
    const NetTypeInfo* Find(NetCmdType type) const;
    const RecordLayout* FindLayout(const std::type_info& record) const;

private:
    void AddSessionCommands();
    void AddPlayerCommands();
    void AddServiceCommands();
    void AddBettingCommands();

    // Registers each record under its usual number.
    template <class... Records>
    void Add() {
        (InitCmdTypeInfo<Records>(Records::UsualType, Records::Direction), ...);
    }

    // Registers a record under any number. The first entry of a number holds.
    template <class Record>
    void InitCmdTypeInfo(NetCmdType type, CmdDirection direction) {
        Insert(type, direction, DescribeRecord<Record>());
    }

    void Insert(NetCmdType type, CmdDirection direction, const RecordLayout& layout);

    std::vector<NetTypeInfo> m_Entries;
    std::array<u16, static_cast<size_t>(CMD_MAX)> m_Places{};  // By number: its index in m_Entries plus one, or 0.
    std::unordered_map<std::type_index, RecordLayout> m_Layouts;
    bool m_AcceptedAll = true;
};
