#include "sandbox/server/line_relay.h"

#include <array>
#include <list>
#include <random>
#include <system_error>
#include <utility>

#include "net/transport/socket.h"
#include "sandbox/rules/options.h"

namespace sandbox {
namespace {

// Long enough that the client's receive sees the first piece alone.
constexpr u32 PieceGapMs = 5;
constexpr u32 DialMs = 1000;
// A client of the gate that has sent nothing for this long has gone, and its datagrams' way is forgotten.
constexpr u32 DatagramPeerLifeMs = 30'000;
constexpr int DatagramsPerPass = 256;

using Buffer = std::array<u8, 8192>;

SocketAddress Loopback(u16 port) {
    return SocketAddress::ParseOrThrow(Options::Host, port);
}

bool IsEnd(const Link::Transfer& transfer) {
    return transfer.status == Link::Status::Failed || (transfer.status == Link::Status::Done && transfer.size == 0);
}

// Writes as much of the first `most` of `bytes` as the socket takes. False when the socket has failed.
bool Flush(Socket& socket, Bytes& bytes, std::size_t most = SIZE_MAX) {
    if (bytes.empty())
        return true;
    const Link::Transfer sent = socket.Send(ByteView(bytes).first(std::min(most, bytes.size())));
    if (sent.status == Link::Status::Failed)
        return false;
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(sent.size));
    return true;
}

// One client's stream, and the relay's own to the server.
struct Stream {
    Socket client;
    Socket server;
    Bytes toServer;
    Bytes toClient;
    Bytes heldBack;  // The second piece of a reply, which waits until `heldUntil`.
    u32 heldUntil = 0;
    bool serverHasClosed = false;
};

struct DatagramPeer {
    SocketAddress client;
    Socket upstream;
    u32 lastHeard = 0;
};

// A datagram that a fault holds back until `due`.
struct LateDatagram {
    u32 due = 0;
    bool toClient = false;
    SocketAddress client;
    Bytes bytes;
};

}  // namespace

class LineRelay::Lines {
public:
    Lines(u16 listenBase, u16 serverBase)
        : m_Ports{.portBase = listenBase},
          m_Server{.portBase = serverBase},
          m_LogonListener(Socket::Listen(true, Loopback(m_Ports.LogonPort()))),
          m_GateListener(Socket::Listen(true, Loopback(m_Ports.GatePort()))),
          m_Datagrams(Socket::Listen(false, Loopback(m_Ports.GatePort()))) {}

    void SetFaults(const LineFaults& faults) {
        m_Faults = faults;
        m_Random.seed(faults.Seed);
    }
    const LineFaultCounts& Counts() const { return m_Counts; }

    void Pass(u32 now, bool dark, i64 splitAt, std::atomic<u32>& splits) {
        // A connect made in the dark never reaches anybody: it is held in silence, and the client sees its stream end
        // when the light comes back.
        if (dark) {
            for (Socket* listener : {&m_LogonListener, &m_GateListener}) {
                while (std::optional<Socket> client = listener->Accept())
                    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the while's condition tests it.
                    m_LostInTheDark.push_back(std::move(*client));
            }
            DropDatagrams();
            return;
        }
        m_LostInTheDark.clear();
        Accept(m_LogonListener, m_Server.LogonPort());
        Accept(m_GateListener, m_Server.GatePort());
        m_Streams.remove_if([&](Stream& stream) { return !Carry(stream, now, splitAt, splits); });
        CarryDatagrams(now);
        SendLateDatagrams(now);
    }

private:
    void Accept(Socket& listener, u16 serverPort) {
        while (std::optional<Socket> client = listener.Accept()) {
            try {
                Socket server = Socket::CreateSocket(true, Loopback(serverPort));
                if (server.Connect(Loopback(serverPort), DialMs, {}))
                    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the while's condition tests it.
                    m_Streams.push_back({.client = std::move(*client), .server = std::move(server)});
            } catch (const std::system_error&) {
                // The server is not there: the client sees its stream close, as it would have seen a refusal.
            }
        }
    }

    // How much of what waits for a stream may go in this pass: all of it, or with cut streams a random part, the rest
    // following a pass later.
    std::size_t PieceOf(const Bytes& waiting) {
        if (!m_Faults.CutStreams || waiting.size() < 2)
            return waiting.size();
        const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, waiting.size())(m_Random);
        m_Counts.StreamCuts += piece < waiting.size() ? 1 : 0;
        return piece;
    }

    // False once the stream has ended.
    bool Carry(Stream& stream, u32 now, i64 splitAt, std::atomic<u32>& splits) {
        Buffer buffer;
        if (!Flush(stream.server, stream.toServer, PieceOf(stream.toServer)))
            return false;
        if (stream.toServer.empty()) {
            const Link::Transfer received = stream.client.Receive(buffer);
            if (IsEnd(received))
                return false;
            stream.toServer.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received.size));
        }

        if (stream.toClient.empty() && !stream.heldBack.empty() && now - stream.heldUntil < 0x80000000u)
            stream.toClient = std::exchange(stream.heldBack, {});
        if (!Flush(stream.client, stream.toClient, PieceOf(stream.toClient)))
            return false;
        if (stream.toClient.empty() && stream.heldBack.empty() && !stream.serverHasClosed) {
            const Link::Transfer received = stream.server.Receive(buffer);
            stream.serverHasClosed = IsEnd(received);
            const std::size_t size = received.size;
            const auto cut =
                splitAt > 0 && static_cast<std::size_t>(splitAt) < size ? static_cast<std::size_t>(splitAt) : size;
            stream.toClient.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(cut));
            stream.heldBack.assign(buffer.begin() + static_cast<std::ptrdiff_t>(cut),
                                   buffer.begin() + static_cast<std::ptrdiff_t>(size));
            stream.heldUntil = now + PieceGapMs;
            if (!stream.heldBack.empty())
                ++splits;
            if (!Flush(stream.client, stream.toClient, PieceOf(stream.toClient)))
                return false;
        }
        return !stream.serverHasClosed || !stream.toClient.empty() || !stream.heldBack.empty();
    }

    void CarryDatagrams(u32 now) {
        Buffer buffer;
        SocketAddress sender;
        for (int i = 0; i < DatagramsPerPass; ++i) {
            const Link::Transfer received = m_Datagrams.ReceiveFrom(buffer, sender);
            if (received.status != Link::Status::Done)
                break;
            if (DatagramPeer* peer = PeerFor(sender)) {
                peer->lastHeard = now;
                Forward(now, false, *peer, ByteView(buffer).first(received.size));
            }
        }
        for (DatagramPeer& peer : m_Peers) {
            for (int i = 0; i < DatagramsPerPass; ++i) {
                const Link::Transfer received = peer.upstream.Receive(buffer);
                if (received.status != Link::Status::Done)
                    break;
                Forward(now, true, peer, ByteView(buffer).first(received.size));
            }
        }
        m_Peers.remove_if([now](const DatagramPeer& peer) { return now - peer.lastHeard > DatagramPeerLifeMs; });
    }

    bool Roll(f32 chance) { return chance > 0 && std::uniform_real_distribution<f32>(0, 1)(m_Random) < chance; }

    // Loses, doubles and holds back datagrams as the faults say; sends the rest at once.
    void Forward(u32 now, bool toClient, DatagramPeer& peer, ByteView datagram) {
        ++m_Counts.Datagrams;
        if (Roll(m_Faults.LoseChance)) {
            ++m_Counts.Lost;
            return;
        }
        const int copies = Roll(m_Faults.DoubleChance) ? 2 : 1;
        m_Counts.Doubled += copies - 1;
        for (int copy = 0; copy < copies; ++copy) {
            if (Roll(m_Faults.DelayChance)) {
                ++m_Counts.Delayed;
                const u32 delay =
                    std::uniform_int_distribution<u32>(1, std::max<u32>(m_Faults.LongestDelayMs, 1))(m_Random);
                m_Late.push_back({now + delay, toClient, peer.client, Bytes(datagram.begin(), datagram.end())});
            } else if (toClient) {
                m_Datagrams.SendTo(datagram, peer.client);
            } else {
                peer.upstream.Send(datagram);
            }
        }
    }

    void SendLateDatagrams(u32 now) {
        for (auto late = m_Late.begin(); late != m_Late.end();) {
            if (now - late->due >= 0x80000000u) {
                ++late;
                continue;
            }
            if (late->toClient) {
                m_Datagrams.SendTo(late->bytes, late->client);
            } else {
                // The client's way may have been forgotten meanwhile; then the datagram is lost with it.
                for (DatagramPeer& peer : m_Peers) {
                    if (peer.client == late->client)
                        peer.upstream.Send(late->bytes);
                }
            }
            late = m_Late.erase(late);
        }
    }

    DatagramPeer* PeerFor(const SocketAddress& client) {
        for (DatagramPeer& peer : m_Peers) {
            if (peer.client == client)
                return &peer;
        }
        try {
            Socket upstream = Socket::CreateSocket(false, Loopback(m_Server.GatePort()));
            upstream.Connect(Loopback(m_Server.GatePort()), DialMs, {});
            return &m_Peers.emplace_back(DatagramPeer{client, std::move(upstream)});
        } catch (const std::system_error&) {
            return nullptr;
        }
    }

    void DropDatagrams() {
        Buffer buffer;
        SocketAddress sender;
        for (int i = 0; i < DatagramsPerPass && m_Datagrams.ReceiveFrom(buffer, sender).status == Link::Status::Done;)
            ++i;
        for (DatagramPeer& peer : m_Peers) {
            for (int i = 0; i < DatagramsPerPass && peer.upstream.Receive(buffer).status == Link::Status::Done;)
                ++i;
        }
    }

    const Options m_Ports;
    const Options m_Server;
    Socket m_LogonListener;
    Socket m_GateListener;
    Socket m_Datagrams;
    std::list<Stream> m_Streams;
    std::list<DatagramPeer> m_Peers;
    std::vector<Socket> m_LostInTheDark;
    LineFaults m_Faults;
    LineFaultCounts m_Counts;
    std::mt19937_64 m_Random{1};
    std::list<LateDatagram> m_Late;
};

LineRelay::LineRelay(u16 listenBase, u16 serverBase)
    : m_Lines(std::make_unique<Lines>(listenBase, serverBase)), m_Thread([this](const std::stop_token& stop) {
          while (PauseUnlessStopped(1, stop)) {
              const std::lock_guard lock(m_FaultsMutex);
              m_Lines->Pass(RealTickMs(), m_Dark, m_SplitAt, m_Splits);
          }
      }) {}

LineRelay::~LineRelay() = default;

void LineRelay::SetFaults(const LineFaults& faults) {
    const std::lock_guard lock(m_FaultsMutex);
    m_Lines->SetFaults(faults);
}

LineFaultCounts LineRelay::FaultCounts() const {
    const std::lock_guard lock(m_FaultsMutex);
    return m_Lines->Counts();
}

}  // namespace sandbox
