// Turns commands into bytes and back. It keeps no state, may be used from any thread and never throws.
#pragma once

#include <memory>
#include <optional>

#include "base/types.h"
#include "net/protocol/net_cmd_base.h"

class NetCmdHelper {
public:
    static bool CheckCmdType(NetCmdType type);

    // The command behind `prefixSize` zero bytes, which the transport fills in. Logs an error and gives nothing for a
    // record that is not registered or does not fit the 16-bit size field.
    static std::optional<Bytes> CmdToBytes(const NetCmdBase& cmd, size_t prefixSize = 0);
    static std::optional<Bytes> CmdToBytes(const SendCmdPack& pack, size_t prefixSize = 0);
    // For a transport whose frames begin with their own length: the first two bytes count everything, the prefix too.
    static std::optional<Bytes> CmdToCountedBytes(const NetCmdBase& cmd, size_t prefixLength);

    // The one command that `frame` holds, or null. A frame without a whole header or with a number beyond the last is
    // refused silently, any other with an error line. The size field is not compared with the frame's length, and
    // bytes after a record without a tail are ignored.
    static std::unique_ptr<NetCmdBase> ByteToCmd(ByteView frame);
};
