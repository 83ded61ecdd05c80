// The registry: which record each command number decodes into. It fills itself on first use from the lists in
// registry/ and never changes afterwards, so every thread may read it.
#pragma once

#include <vector>

#include "net/protocol/codec/record_layout.h"
#include "net/protocol/net_cmd_base.h"

struct NetTypeInfo {
    NetCmdType CmdType{};
    const RecordLayout* StructType{};
    u16 StructSize{};  // The header and every field but a tail.
    CmdDirection Direction{};

    bool GoesToClient() const { return Direction != CmdDirection::ToServer; }
    bool GoesToServer() const { return Direction != CmdDirection::ToClient; }
};

class NetCmdMapping {
public:
    // Fills the registry now instead of at the first command. False when a number was listed twice, which is harmless:
    // its first entry holds.
    static bool GlobalInit();

    static bool IsRegisterCmd(NetCmdType type);
    static const NetTypeInfo* GetTypeInfo(NetCmdType type);
    static i32 GetMapCount();

    // Every entry, in the order of the lists.
    static const std::vector<NetTypeInfo>& All();

    // The layout of the command's own class, whatever its number; null when no number is registered for that class.
    static const RecordLayout* FindLayout(const NetCmdBase& cmd);
};
