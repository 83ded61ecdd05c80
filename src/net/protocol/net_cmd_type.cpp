/*
 * Looks a number up in a table generated from the same .def list as the enum, whose order decides
 * between names sharing a number.
 */
#include "net/protocol/net_cmd_type.h"

namespace {

struct NamedType {
    NetCmdType Type;
    const char* Name;
};

constexpr NamedType Names[] = {
#define NET_CMD(name, number) {name, #name},
#include "net/protocol/net_cmd_types.def"
#undef NET_CMD
};

}  // namespace

std::string CmdName(NetCmdType type) {
    for (const NamedType& named : Names) {
        if (named.Type == type)
            return named.Name;
    }
    return std::to_string(static_cast<u16>(type));
}
