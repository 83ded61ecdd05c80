// The sockets of the logon server and the gate, on loopback. They run the same channels as the client does.
#pragma once

#include <list>

#include "net/transport/gate_handshake.h"
#include "net/transport/socket.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class LineServer {
public:
    // Throws when a port is taken.
    explicit LineServer(Sandbox& sandbox);
    ~LineServer();

    // Accepts, receives and sends without blocking. Call it about once a millisecond.
    void Pass(u32 now);
    bool HasLines() const { return !m_Streams.empty() || !m_GateLines.empty() || !m_Tickets.empty(); }

private:
    class StreamLine;
    class GateLine;

    struct IssuedTicket {
        GateTicket ticket;
        u32 tick = 0;
    };

    void AcceptLogons(u32 now);
    void IssueTickets(u32 now);
    void ReceiveDatagrams(u32 now);
    void OnHello(const GateHello& hello, const SocketAddress& sender, u32 now);

    Sandbox& m_Sandbox;
    Socket m_LogonListener;
    Socket m_GateListener;
    Socket m_GateDatagrams;
    std::vector<IssuedTicket> m_Tickets;
    std::list<StreamLine> m_Streams;
    std::list<GateLine> m_GateLines;
};

}  // namespace sandbox
