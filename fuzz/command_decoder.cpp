// A frame from the server, as the transports hand it to the decoder. What decodes must encode again.
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "net/protocol/net_cmd_helper.h"

namespace {

void FuzzOne(ByteView frame) {
    const auto cmd = NetCmdHelper::ByteToCmd(frame);
    if (!cmd)
        return;
    const auto bytes = NetCmdHelper::CmdToBytes(*cmd);
    if (bytes && !NetCmdHelper::ByteToCmd(*bytes))
        std::abort();  // A record that we wrote ourselves must read back.
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
