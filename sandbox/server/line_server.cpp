/*
 * Serves the logon server's streams and the gate's datagrams without blocking, all from repeated
 * calls of Pass. A logon connection that gets a session becomes a StreamLine at once. A gate
 * connection only receives a ticket; the client then sends that ticket in a hello datagram, and
 * OnHello opens a GateLine for its address. Later datagrams are queued on the line with that
 * address, and its channel reads them from there. A line whose Pass returns false is removed.
 */
#include "sandbox/server/line_server.h"

#include <stdexcept>
#include <system_error>

#include "net/transport/tcp_channel.h"
#include "net/transport/udp_channel.h"
#include "sandbox/features/logon.h"
#include "sandbox/rules/session_port.h"

namespace sandbox {
namespace {

constexpr u32 TicketLifeMs = 10'000;
// Bounds on what a flood can make one pass do, and one line hold.
constexpr int DatagramsPerPass = 256;
constexpr std::size_t DatagramsPerLine = 64;

Socket Listen(bool bTCP, u16 port) {
    const std::optional<SocketAddress> address = SocketAddress::Parse(Options::Host, port);
    if (!address)
        throw std::invalid_argument(std::string("cannot listen on ") + Options::Host);
    try {
        return Socket::Listen(bTCP, *address);
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot listen on port " + std::to_string(port));
    }
}

// Hands each connection that waits on `listener` to `take`.
template <class Take>
void AcceptEach(Socket& listener, Take take) {
    for (;;) {
        std::optional<Socket> socket = listener.Accept();
        if (!socket)
            return;
        take(std::move(*socket));
    }
}

}  // namespace

// One client of the logon server.
class LineServer::StreamLine final : private Link {
public:
    StreamLine(Sandbox& sandbox, std::shared_ptr<Session> session, Socket socket, u32 now)
        : m_Socket(std::move(socket)), m_Port(sandbox, std::move(session)), m_Channel(*this, m_Port, now) {}

    // False once the port has closed or the channel gives up; LineServer then removes the line.
    // The port is asked first, so a closed one does not run its channel again.
    bool Pass(u32 now) { return m_Port.IsOpen() && m_Channel.Pass(now); }

private:
    // Unlike a client, a server lets go as soon as the other end has closed.
    Transfer Receive(std::span<u8> buffer) override {
        const Transfer received = m_Socket.Receive(buffer);
        return received.status == Status::Done && received.size == 0 ? Transfer{Status::Failed} : received;
    }
    Transfer Send(ByteView bytes) override { return m_Socket.Send(bytes); }

    // Order matters: the channel is built on the port and on this line, so it comes last and is
    // destroyed first. The line must also keep its address, which std::list gives it.
    Socket m_Socket;
    SessionPort m_Port;
    TcpChannel m_Channel;
};

// One client of the game server. All share the gate's socket, which sorts their datagrams by sender.
class LineServer::GateLine final : private Link {
public:
    GateLine(Sandbox& sandbox, std::shared_ptr<Session> session, Socket& socket, const SocketAddress& peer,
             GateTicket ticket, u32 now)
        : peer(peer),
          ticket(ticket),
          m_Socket(socket),
          m_Port(sandbox, std::move(session)),
          m_Channel(*this, m_Port, now) {}

    bool Pass(u32 now) { return m_Port.IsOpen() && m_Channel.Pass(now); }

    // Copies the bytes, since the caller reuses its buffer for the next datagram. With 64 waiting,
    // a further one is dropped.
    void Queue(ByteView datagram) {
        if (m_Waiting.size() < DatagramsPerLine)
            m_Waiting.emplace_back(datagram.begin(), datagram.end());
    }

    const SocketAddress peer;
    const GateTicket ticket;

private:
    // Gives one datagram a call, oldest first. If it is longer than the buffer, its rest is
    // dropped with it.
    Transfer Receive(std::span<u8> buffer) override {
        if (m_Waiting.empty())
            return {Status::WouldBlock};
        const std::size_t size = std::min(buffer.size(), m_Waiting.front().size());
        std::copy_n(m_Waiting.front().begin(), size, buffer.begin());
        m_Waiting.pop_front();
        return {Status::Done, size};
    }
    Transfer Send(ByteView bytes) override { return m_Socket.SendTo(bytes, peer); }

    Socket& m_Socket;
    std::deque<Bytes> m_Waiting;
    SessionPort m_Port;
    UdpChannel m_Channel;
};

LineServer::LineServer(Sandbox& sandbox)
    : m_Sandbox(sandbox),
      m_LogonListener(Listen(true, sandbox.Setup().LogonPort())),
      m_GateListener(Listen(true, sandbox.Setup().GatePort())),
      m_GateDatagrams(Listen(false, sandbox.Setup().GatePort())) {}

LineServer::~LineServer() = default;

// Datagrams are sorted before the lines run, so that a line can handle in this pass what has just
// come in.
void LineServer::Pass(u32 now) {
    AcceptLogons(now);
    IssueTickets(now);
    ReceiveDatagrams(now);
    m_Streams.remove_if([now](StreamLine& line) { return !line.Pass(now); });
    m_GateLines.remove_if([now](GateLine& line) { return !line.Pass(now); });
}

void LineServer::AcceptLogons(u32 now) {
    AcceptEach(m_LogonListener, [&](Socket socket) {
        if (auto session = m_Sandbox.Connect(Server::Logon))
            m_Streams.emplace_back(m_Sandbox, std::move(session), std::move(socket), now);
    });
}

void LineServer::IssueTickets(u32 now) {
    // Unsigned subtraction keeps the age right when the tick wraps: issued at 4294967000 and
    // checked at 704, a ticket is 1000 ms old.
    std::erase_if(m_Tickets, [now](const IssuedTicket& issued) { return now - issued.tick > TicketLifeMs; });
    AcceptEach(m_GateListener, [&](Socket socket) {
        const GateTicket ticket{Logon::NewSecretId(), Logon::NewSecretId()};
        m_Tickets.push_back({ticket, now});
        // The port named here may differ from the one listened on, so that a relay can stand
        // between. The connection has then served its purpose; the client goes on by datagram.
        socket.Send(GateReply{ticket, m_Sandbox.Setup().NamedGatePort()}.Encode());
    });
}

void LineServer::ReceiveDatagrams(u32 now) {
    std::array<u8, ClientSetting::RECV_BUFF_SIZE> buffer;
    SocketAddress sender;
    for (int i = 0; i < DatagramsPerPass; ++i) {
        const Link::Transfer received = m_GateDatagrams.ReceiveFrom(buffer, sender);
        if (received.status != Link::Status::Done)
            return;
        const ByteView datagram = ByteView(buffer).first(received.size);
        // A hello is looked for first, even from an address that has a line, because a repeated
        // one must reach OnHello. Other datagrams from unknown senders are dropped.
        if (const auto hello = GateHello::Decode(datagram))
            OnHello(*hello, sender, now);
        else if (GateLine* line = FindIf(m_GateLines, [&](const GateLine& open) { return open.peer == sender; }))
            line->Queue(datagram);
    }
}

// A ticket opens one line. A client that missed the confirmation says hello again and gets another confirmation.
void LineServer::OnHello(const GateHello& hello, const SocketAddress& sender, u32 now) {
    // Erasing the ticket is what spends it: a repeated hello finds none here and goes straight to
    // the check below.
    if (std::erase_if(m_Tickets, [&](const IssuedTicket& issued) { return issued.ticket.Matches(hello.ticket); }) > 0) {
        // An address keeps one line at most, or its datagrams would go on to the old one.
        m_GateLines.remove_if([&](const GateLine& line) { return line.peer == sender; });
        if (auto session = m_Sandbox.Connect(Server::Game))
            m_GateLines.emplace_back(m_Sandbox, std::move(session), m_GateDatagrams, sender, hello.ticket, now);
    }
    const auto isTheirs = [&](const GateLine& line) {
        return line.peer == sender && line.ticket.Matches(hello.ticket);
    };
    // Confirms a new line and a repeat alike. Without a session, or with a spent or expired ticket
    // and no line of its own, a hello gets no answer.
    if (std::ranges::any_of(m_GateLines, isTheirs))
        m_GateDatagrams.SendTo(WordBytes(HeartbeatWord), sender);
}

}  // namespace sandbox
