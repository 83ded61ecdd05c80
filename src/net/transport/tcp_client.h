// The connection to the logon server.
#pragma once

#include "net/transport/socket_client.h"

class TCPClient final : public SocketClient {
public:
    explicit TCPClient(INetHandler& handler);

private:
    std::optional<Socket> Dial(const Destination& destination, const std::stop_token& stop) override;
    std::unique_ptr<Channel> MakeChannel(Link& link, CommandPort& port, u32 now) override;
};
