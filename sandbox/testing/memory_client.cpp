/*
 * Joins an INetClient to a sandbox in memory, by one of two routes. For the logon server, Connect
 * builds a Stream, two byte queues with a TcpChannel at each end, and each Update moves it along.
 * For the game server, Update hands the session's outbox to the handler command by command. Send
 * gives encoded commands to the sandbox directly, except that a game line holds them back while it
 * is dark or has a backlog. A line lost on either route ends with the session dropped and
 * NET_DISCONNECT reported.
 */
#include "sandbox/testing/memory_client.h"

#include <deque>
#include <utility>

#include "base/random.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/transport/client_setting.h"
#include "net/transport/line_words.h"
#include "net/transport/tcp_channel.h"
#include "sandbox/rules/session_port.h"

namespace sandbox {
namespace {

constexpr std::size_t GarbledSize = 64;
constexpr u16 OversizedLength = 9000;

// One direction of a stream.
struct ByteQueue {
    std::deque<u8> bytes;
    bool closed = false;  // Its writer has hung up.
};

// One end of a stream: it reads one queue and writes the other.
class StreamEnd : public Link {
public:
    // The flag is kept by reference, so one write to the Stream's m_Dark darkens or lights both
    // ends together.
    StreamEnd(ByteQueue& in, ByteQueue& out, const bool& dark) : m_In(in), m_Out(out), m_Dark(dark) {}

    Transfer Receive(std::span<u8> buffer) override {
        // Darkness is tested before closure, so a hang-up goes unnoticed until the line is lit
        // again. The queued bytes stay where they are.
        if (m_Dark)
            return {Status::WouldBlock};
        // The hang-up shows only once the queue is drained. Bytes written before it are still
        // read, and then Done with size 0 marks the end, as a socket's zero-length read does.
        if (m_In.bytes.empty())
            return m_In.closed ? Transfer{Status::Done, 0} : Transfer{Status::WouldBlock};
        // With 10 bytes queued and a buffer of 4, three calls give 4, 4 and 2 bytes.
        const std::size_t size = std::min(buffer.size(), m_In.bytes.size());
        std::copy_n(m_In.bytes.begin(), size, buffer.begin());
        m_In.bytes.erase(m_In.bytes.begin(), m_In.bytes.begin() + static_cast<std::ptrdiff_t>(size));
        return {Status::Done, size};
    }

    Transfer Send(ByteView bytes) override {
        if (m_Dark)
            return {Status::WouldBlock};
        if (m_Out.closed)
            return {Status::Failed};
        m_Out.bytes.insert(m_Out.bytes.end(), bytes.begin(), bytes.end());
        return {Status::Done, bytes.size()};
    }

protected:
    ByteQueue& m_In;
    ByteQueue& m_Out;
    const bool& m_Dark;
};

// The server's end, where the wiretap spoils a command on its way. The channel hands over one whole command or
// heartbeat at a time, and this end always takes all of it.
class ServerEnd final : public StreamEnd {
public:
    ServerEnd(ByteQueue& in, ByteQueue& out, const bool& dark, Sandbox& sandbox)
        : StreamEnd(in, out, dark), m_Sandbox(sandbox) {}

    // The server writes to the client's queue, so this turns true both when a fault below closes
    // that queue and when Stream::Pass does.
    bool HasHungUp() const { return m_Out.closed; }

    Transfer Send(ByteView bytes) override {
        if (m_Dark)
            return {Status::WouldBlock};
        // After CutAndSilent everything counts as sent, heartbeats too, so the server's channel
        // notices nothing while the client waits for the rest of its command.
        if (m_IsSilent)
            return {Status::Done, bytes.size()};
        // A reference into the tap, so the exchange below clears the fault there and it strikes
        // one command only.
        StreamFault& fault = m_Sandbox.Tap().nextLogonReply;
        // Heartbeats go through without using up the fault, which waits for a real command.
        if (fault == StreamFault::None || IsHeartbeat(WordAt<u32>(bytes)))
            return StreamEnd::Send(bytes);
        switch (std::exchange(fault, StreamFault::None)) {
            case StreamFault::Garbled: {
                // Seeded from the options, so runs with the same seed garble alike.
                Random noise(m_Sandbox.Setup().seed);
                Bytes garbled(GarbledSize);
                for (u8& byte : garbled)
                    byte = static_cast<u8>(noise.Next());
                return Keep(StreamEnd::Send(garbled), bytes);
            }
            case StreamFault::Oversized: {
                Bytes oversized(bytes.begin(), bytes.end());
                ToBytes(OversizedLength, oversized);
                return StreamEnd::Send(oversized);
            }
            case StreamFault::CutAndClosed:
                // Half is rounded down: of 25 bytes, 12 go out. The full 25 are reported, so the
                // channel does not try to send the rest.
                StreamEnd::Send(bytes.first(bytes.size() / 2));
                // Closing has to follow the send, which fails on a closed queue. The client reads
                // the half command first and then the end of the stream.
                m_Out.closed = true;
                return {Status::Done, bytes.size()};
            case StreamFault::CutAndSilent:
                StreamEnd::Send(bytes.first(bytes.size() / 2));
                m_IsSilent = true;
                return {Status::Done, bytes.size()};
            case StreamFault::None:
                break;
        }
        return StreamEnd::Send(bytes);
    }

private:
    // The channel is told that all of its command went, whatever went in its place.
    static Transfer Keep(Transfer sent, ByteView bytes) {
        // For a 20-byte command 64 garbled bytes are queued, but 20 are reported, the size the
        // channel handed over. A send that did not succeed is passed on unchanged.
        return sent.status == Status::Done ? Transfer{Status::Done, bytes.size()} : sent;
    }

    Sandbox& m_Sandbox;
    bool m_IsSilent = false;
};

// The client's commands go straight to the rules, so only heartbeats leave its end.
class ClientPort final : public CommandPort {
public:
    explicit ClientPort(INetHandler& handler) : m_Handler(handler) {}

    // A full handler holds delivery back here, as the HasSpace test in MemoryClient::Update does
    // on the game line.
    bool CanDeliver() const override { return m_Handler.HasSpace(); }
    bool Deliver(ByteView command) override { return m_Handler.Handle(command); }
    std::optional<Bytes> TakeOutgoing(std::size_t) override { return std::nullopt; }

private:
    INetHandler& m_Handler;
};

// The 32-bit count wraps after about 49.7 days. Unsigned subtraction, as in IsSilent, still gives
// the right span across the wrap.
u32 Now() {
    return static_cast<u32>(Clock::Current().TickMs());
}

}  // namespace

class MemoryClient::Stream {
public:
    // m_Session copies the pointer before m_ServerPort moves it away. This holds because m_Session
    // is declared first.
    Stream(Sandbox& sandbox, std::shared_ptr<Session> session, INetHandler& handler)
        : m_Session(session),
          m_ServerEnd(m_ToServer, m_ToClient, m_Dark, sandbox),
          m_ClientEnd(m_ToClient, m_ToServer, m_Dark),
          m_ServerPort(sandbox, std::move(session)),
          m_ClientPort(handler),
          m_ServerChannel(m_ServerEnd, m_ServerPort, Now()),
          m_ClientChannel(m_ClientEnd, m_ClientPort, Now()) {}

    // False once the client's end has given the line up.
    bool Pass(u32 now, bool dark) {
        // The loop below allows one pass more than there are commands waiting: three commands give
        // up to four passes, and an empty outbox still gives one.
        m_Dark = dark;
        // Each pass of a channel sends one command, and the client should not wait a pass for each.
        for (std::size_t passes = m_Session->outbox.size() + 1; passes > 0 && ServerIsUp(); --passes) {
            // Closing the queue makes ServerIsUp false, which also ends the loop.
            if (!m_ServerChannel.Pass(now))
                m_ToClient.closed = true;
        }
        // Also covers a session that the rules closed. The client's pass comes last, so it can
        // read in this same call what the server has just written, and then the end.
        if (!ServerIsUp())
            m_ToClient.closed = true;
        return m_ClientChannel.Pass(now);
    }

    // The server has hung up, as the rules or the wiretap made it.
    bool ServerIsUp() const { return m_Session->isOpen && !m_ServerEnd.HasHungUp(); }

private:
    // The order of the members matters: the ends are built on the flag and the queues, and the
    // channels on the ends and ports, so each has to be declared after what it uses.
    std::shared_ptr<Session> m_Session;
    bool m_Dark = false;
    ByteQueue m_ToServer;
    ByteQueue m_ToClient;
    ServerEnd m_ServerEnd;
    StreamEnd m_ClientEnd;
    SessionPort m_ServerPort;
    ClientPort m_ClientPort;
    TcpChannel m_ServerChannel;
    TcpChannel m_ClientChannel;
};

MemoryClient::MemoryClient(Sandbox& sandbox, bool bTCP, INetHandler& handler)
    : INetClient(handler), m_Sandbox(sandbox), m_Server(bTCP ? Server::Logon : Server::Game) {}

MemoryClient::~MemoryClient() {
    Close();
}

// The address is ignored and only the port counts. After Close the client cannot connect again,
// since m_Closed is never reset.
bool MemoryClient::Connect(const std::string&, int port, u32, u16, bool) {
    const Options& options = m_Sandbox.Setup();
    if (!m_Closed && port == (m_Server == Server::Logon ? options.NamedLogonPort() : options.NamedGatePort()))
        m_Session = m_Sandbox.Connect(m_Server);
    if (m_Session && m_Server == Server::Logon)
        m_Stream = std::make_unique<Stream>(m_Sandbox, m_Session, m_Handler);
    return IsConnected();
}

// A logon line counts as connected for as long as its Stream exists, even when the session has
// closed, because the client may still have bytes to read.
bool MemoryClient::IsConnected() const {
    return m_Server == Server::Logon ? m_Stream != nullptr : m_Session && m_Session->isOpen;
}

// Tells whether there was a line to close, and reports no state change to the handler. Calling it
// again does nothing more.
bool MemoryClient::Close() {
    const bool wasConnected = IsConnected();
    if (m_Session && m_Session->isOpen)
        m_Sandbox.Disconnect(*m_Session);
    m_Stream.reset();
    m_Session.reset();
    m_Closed = true;
    return wasConnected;
}

void MemoryClient::Update() {
    if (m_Server == Server::Logon)
        return UpdateStream();
    if (IsConnected() && IsSilent())
        return;
    // The backlog goes out before answers are collected, in the order it was sent. The line is
    // tested each time round because a command can make the rules close the session.
    for (; IsConnected() && !m_HeldBack.empty(); m_HeldBack.pop_front())
        m_Sandbox.OnCommand(*m_Session, m_HeldBack.front());
    // What the handler has no space for stays in the outbox until a later Update.
    while (IsConnected() && !m_Session->outbox.empty() && m_Handler.HasSpace()) {
        m_Handler.Handle(m_Session->outbox.front());
        m_Session->outbox.pop_front();
    }
    if (m_Session && !m_Session->isOpen) {
        // The session is dropped before the handler is told, so IsConnected is already false in
        // the callback and the loss is reported once.
        m_Session.reset();
        m_Handler.StateChanged(NetState::NET_DISCONNECT);
    }
}

// Across a blackout both ends resend what they could not deliver, and give up when it lasts too long.
bool MemoryClient::IsSilent() {
    // Needs a session, which Update checks first. Any lit moment seen here starts the count
    // afresh.
    if (!m_Sandbox.Tap().dark) {
        m_DarkSince.reset();
        return false;
    }
    const u32 now = Now();
    // Keeps the first dark moment on later calls. The line is lost only when more than TIMEOUT has
    // passed, not at exactly TIMEOUT.
    m_DarkSince = m_DarkSince.value_or(now);
    if (now - *m_DarkSince > ClientSetting::TIMEOUT) {
        m_HeldBack.clear();
        m_Sandbox.Disconnect(*m_Session);
        m_Session.reset();
        m_Handler.StateChanged(NetState::NET_DISCONNECT);
    }
    // True also when the line has just been lost, so Update returns before it touches the session
    // that was reset.
    return true;
}

void MemoryClient::UpdateStream() {
    // Darkness counts only while the session is open. Once the rules have closed it, the line is
    // lit so that the client can read to the end.
    if (!m_Stream || m_Stream->Pass(Now(), m_Session->isOpen && m_Sandbox.Tap().dark))
        return;
    if (m_Session->isOpen)
        m_Sandbox.Disconnect(*m_Session);  // The server sees the client hang up.
    m_Stream.reset();
    m_Session.reset();
    m_Handler.StateChanged(NetState::NET_DISCONNECT);
}

void MemoryClient::Send(SendCmdPack pack) {
    const auto bytes = NetCmdHelper::CmdToBytes(pack);
    // A logon line can still be connected after its session closed, hence the separate test of
    // isOpen. Such a command is dropped silently.
    if (!bytes || !IsConnected() || !m_Session->isOpen)
        return;
    // A backlog holds new commands back even when the light has returned: B, sent before the next
    // Update, queues behind A instead of overtaking it.
    if (m_Server == Server::Game && (m_Sandbox.Tap().dark || !m_HeldBack.empty()))
        m_HeldBack.push_back(*bytes);
    else
        m_Sandbox.OnCommand(*m_Session, *bytes);
}

}  // namespace sandbox
