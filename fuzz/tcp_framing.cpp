// A byte stream from the server, cut into receives of any size, read by the TCP channel while the program takes
// commands at its own pace.
//
// Input: the size of each receive (1 to 256), how many commands the program takes (0 for all), whether it takes them
// for commands (odd for no), then the stream.
#include "fuzz/fuzz_input.h"
#include "net/transport/tcp_channel.h"
#include "tests/transport/fakes.h"

namespace {

void FuzzOne(ByteView bytes) {
    FuzzInput input(bytes);
    const std::size_t receiveSize = input.Byte() + 1u;
    const u8 capacity = input.Byte();
    FakeLink link;
    FakePort port;
    port.outgoing.push_back(NumberedCommand(7));
    if (capacity != 0)
        port.capacity = capacity;
    port.decodes = input.Byte() % 2 == 0;
    while (!input.Empty()) {
        const ByteView piece = input.Take(receiveSize);
        link.incoming.emplace_back(piece.begin(), piece.end());
    }
    TcpChannel channel(link, port, 0);
    for (u32 now = 1; now < 200 && channel.Pass(now * 20); ++now) {
        if (now == 100)
            port.capacity = std::numeric_limits<std::size_t>::max();
    }
}

}  // namespace

MORVANE_FUZZ_TARGET
