#include "net/protocol/net_cmd_base.h"

#include <stdexcept>

#include <fmt/format.h>

#include "net/protocol/net_cmd_mapping.h"

NetCmdBase::NetCmdBase(NetCmdType type) {
    SetCmdType(type);
}

NetCmdBase::~NetCmdBase() = default;

void NetCmdBase::SetCmdType(NetCmdType type) {
    CmdType = static_cast<u8>(static_cast<u16>(type) >> 8);
    SubCmdType = static_cast<u8>(type);
}

void NetCmdBase::ThrowNotA(const std::type_info& record) const {
    throw std::logic_error(
        fmt::format("{} is a {}, not a {}", CmdName(GetCmdType()), RecordName(typeid(*this)), RecordName(record)));
}

SendCmdPack::SendCmdPack(const NetCmdBase& cmd) {
    // Of an unregistered record only the header can be kept; the encoder will refuse it and report its number.
    const RecordLayout* layout = NetCmdMapping::FindLayout(cmd);
    Cmd = layout ? layout->Clone(cmd) : std::make_unique<NetCmdBase>(cmd);
}
