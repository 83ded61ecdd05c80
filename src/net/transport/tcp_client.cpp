#include "net/transport/tcp_client.h"

#include <system_error>

#include "base/log.h"
#include "net/transport/tcp_channel.h"

namespace {
constexpr u32 SendSlots = 128;
}

TCPClient::TCPClient(INetHandler& handler) : SocketClient(handler, SendSlots) {}

std::optional<Socket> TCPClient::Dial(const Destination& destination, const std::stop_token& stop) {
    const auto server = SocketAddress::Parse(destination.ip, destination.port);
    if (!server) {
        return std::nullopt;
    }
    try {
        Socket socket = Socket::CreateSocket(true, *server);
        if (ConnectStream(socket, *server, stop, true)) {
            return socket;
        }
    } catch (const std::system_error& error) {
        LogError("{}", error.what());
    }
    return std::nullopt;
}

std::unique_ptr<Channel> TCPClient::MakeChannel(Link& link, CommandPort& port, u32 now) {
    return std::make_unique<TcpChannel>(link, port, now);
}
