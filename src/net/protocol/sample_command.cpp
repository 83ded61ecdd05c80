#include "net/protocol/sample_command.h"

#include "net/protocol/codec/field_sampler.h"

std::unique_ptr<NetCmdBase> MakeSampleCommand(const NetTypeInfo& info, SampleValues values, u64 seed) {
    auto cmd = info.StructType->CreateNetCmd();
    cmd->SetCmdType(info.CmdType);

    // Mixed with the number, or all commands that begin alike would get the same values from one seed.
    FieldSampler sampler(values, seed << 16 | static_cast<u16>(info.CmdType));
    info.StructType->Fill(*cmd, sampler);
    return cmd;
}
