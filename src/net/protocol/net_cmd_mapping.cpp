/*
 * Answers each lookup from one CommandRegistry, which the first caller builds; C++ makes other
 * threads that arrive meanwhile wait until it is complete.
 */
#include "net/protocol/net_cmd_mapping.h"

#include "net/protocol/registry/command_registry.h"

namespace {

const CommandRegistry& Registry() {
    // Never destroyed: a connection's thread may still be decoding while the process's statics go.
    static const CommandRegistry* const registry = new CommandRegistry;
    return *registry;
}

}  // namespace

bool NetCmdMapping::GlobalInit() {
    return Registry().AcceptedAll();
}

bool NetCmdMapping::IsRegisterCmd(NetCmdType type) {
    return GetTypeInfo(type) != nullptr;
}

const NetTypeInfo* NetCmdMapping::GetTypeInfo(NetCmdType type) {
    return Registry().Find(type);
}

i32 NetCmdMapping::GetMapCount() {
    return static_cast<i32>(All().size());
}

const std::vector<NetTypeInfo>& NetCmdMapping::All() {
    return Registry().Entries();
}

const RecordLayout* NetCmdMapping::FindLayout(const NetCmdBase& cmd) {
    // On a reference to a polymorphic object typeid yields the dynamic class, so a derived record
    // finds its own layout.
    return Registry().FindLayout(typeid(cmd));
}
