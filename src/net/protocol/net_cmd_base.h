// The header that every command starts with, and the bases from which the records in commands/ derive.
#pragma once

#include <memory>
#include <typeinfo>

#include "base/types.h"
#include "net/protocol/net_cmd_type.h"
#include "net/protocol/wire_fields.h"

// CMD_MAX_SIZE is what the servers declare; nothing enforces it. The size field and the transports set the real limits.
enum class NetCmdLimit : u16 { CMD_MAX_SIZE = 1024 };

enum class CmdDirection : u8 { ToServer, ToClient, Both };

struct NetCmdBase {
    static constexpr size_t HeaderSize = 4;

    u16 CmdSize{};  // As received. The encoder writes the real length and leaves this alone.
    u8 SubCmdType{};
    u8 CmdType{};  // The main command.

    NetCmdBase() = default;
    explicit NetCmdBase(NetCmdType type);
    NetCmdBase(const NetCmdBase&) = default;
    NetCmdBase& operator=(const NetCmdBase&) = default;
    virtual ~NetCmdBase();

    NetCmdType GetCmdType() const { return static_cast<NetCmdType>(CmdType << 8 | SubCmdType); }
    MainCmdType GetMainCmdType() const { return static_cast<MainCmdType>(CmdType); }
    u8 GetSubCmdType() const { return SubCmdType; }
    u16 GetCmdSize() const { return CmdSize; }

    // A record is born with its usual number; this is for the few that travel under several.
    void SetCmdType(NetCmdType type);

    // The command as its record, or null when it is another.
    template <class Record>
    const Record* TryAs() const {
        return dynamic_cast<const Record*>(this);
    }

    // The command as its record, for a handler that has looked at the number. Throws when it is another.
    template <class Record>
    const Record& As() const {
        const Record* record = TryAs<Record>();
        if (!record)
            ThrowNotA(typeid(Record));
        return *record;
    }

    // A record lists only the fields that follow the header.
    WIRE_FIELDS()

private:
    [[noreturn]] void ThrowNotA(const std::type_info& record) const;
};

// A command that is only its header: the heartbeat, unless given another number.
struct NetCmd : NetCmdBase {
    using NetCmdBase::NetCmdBase;
};

// The base of a record that knows its usual number and the way it travels.
template <NetCmdType Number, CmdDirection Way>
struct NumberedCmd : NetCmdBase {
    static constexpr NetCmdType UsualType = Number;
    static constexpr CmdDirection Direction = Way;

    NumberedCmd() : NetCmdBase(Number) {}
};

template <NetCmdType Number>
using ToServer = NumberedCmd<Number, CmdDirection::ToServer>;
template <NetCmdType Number>
using ToClient = NumberedCmd<Number, CmdDirection::ToClient>;
template <NetCmdType Number>
using BothWays = NumberedCmd<Number, CmdDirection::Both>;

// A received command on its way to the main thread.
struct NetCmdPack {
    std::shared_ptr<const NetCmdBase> cmd;
    u32 tick{};  // The millisecond tick at which it arrived.
};

// An outgoing command in a send queue. It is encoded by its own class, whatever number it carries.
struct SendCmdPack {
    std::shared_ptr<const NetCmdBase> Cmd;

    SendCmdPack() = default;
    // Takes a copy of the whole record, so the sender may reuse its own.
    explicit SendCmdPack(const NetCmdBase& cmd);
};
