// Datagrams from the server, read by either UDP dialect while commands of our own are in flight.
//
// Input: the dialect (odd for the batched one), how many commands the program takes (0 for all), whether it takes
// them for commands (odd for no), then datagrams, each behind its length in two bytes.
#include <memory>

#include "fuzz/fuzz_input.h"
#include "net/transport/udp_channel.h"
#include "tests/transport/fakes.h"

namespace {

void FuzzOne(ByteView bytes) {
    FuzzInput input(bytes);
    const bool batched = input.Byte() % 2 == 1;
    const u8 capacity = input.Byte();
    FakeLink link;
    FakePort port;
    if (capacity != 0)
        port.capacity = capacity;
    port.decodes = input.Byte() % 2 == 0;
    for (u32 i = 0; i < 3; ++i)
        port.outgoing.push_back(NumberedCommand(i));
    while (!input.Empty()) {
        const ByteView datagram = input.Counted();
        link.incoming.emplace_back(datagram.begin(), datagram.end());
    }
    const std::atomic<u32> answerMask = 0;
    std::unique_ptr<Channel> channel;
    if (batched)
        channel = std::make_unique<BatchedUdpChannel>(link, port, 0, answerMask);
    else
        channel = std::make_unique<UdpChannel>(link, port, 0);
    for (u32 now = 1; now < 200 && !link.incoming.empty() && channel->Pass(now * 20); ++now) {
    }
}

}  // namespace

// A command that does not decode is told as a warning.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
