#include "net/transport/tcp_ping.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <thread>
#include <vector>

#include "net/transport/line_words.h"
#include "net/transport/socket.h"

namespace {

constexpr std::size_t MaxReplySize = 32;

// False when the time ran out.
bool Probe(PingData& server, u32 start, u32 timeout) {
    const auto address = SocketAddress::Parse(server.IP, server.Port);
    if (!address) {
        return true;
    }
    const auto timeLeft = [&] { return timeout - std::min(timeout, RealTickMs() - start); };
    try {
        Socket socket = Socket::CreateSocket(true, *address);
        if (!socket.Connect(*address, timeLeft(), {})) {
            return false;
        }
        // The first word may come in pieces; a server that hangs up before it has none to show.
        std::array<u8, MaxReplySize> reply{};
        std::size_t size = 0;
        while (size < WordSize) {
            if (!socket.WaitUntilReadable(timeLeft(), {})) {
                return false;
            }
            const auto received = socket.Receive(std::span(reply).subspan(size));
            if (received.status == Link::Status::Failed ||
                (received.status == Link::Status::Done && received.size == 0)) {
                return true;
            }
            size += received.size;
        }
        server.Ping = RealTickMs() - start;
        server.Online = WordAt<u32>(reply);
    } catch (const std::system_error&) {
        // A server that refuses has no time to show.
    }
    return true;
}

}  // namespace

bool TCPPing::Ping(std::span<PingData> servers, u32 timeout) {
    const u32 start = RealTickMs();
    std::vector<std::jthread> probes;
    for (PingData& server : servers) {
        server.Ping = start;
        probes.emplace_back([&server, start, timeout] { server.Completion = Probe(server, start, timeout); });
    }
    probes.clear();  // Joins them: each ends by the time-out.
    return std::ranges::all_of(servers, &PingData::Completion);
}
