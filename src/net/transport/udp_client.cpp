#include "net/transport/udp_client.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "base/log.h"
#include "net/transport/udp_channel.h"

namespace {

constexpr u32 SendSlots = 256;
constexpr u32 BatchedSendSlots = 64;
constexpr u32 InSceneBit = 0x40000000;

// Larger than any message of the handshake, so that one that is too long is seen as such.
using HandshakeBuffer = std::array<u8, 64>;

bool IsConfirmed(Socket& socket) {
    HandshakeBuffer answer{};
    return socket.Receive(answer).size == WordSize && WordAt<u32>(answer) == HeartbeatWord;
}

}  // namespace

bool GateClient::Connect(const std::string& ip, int port, u32 newip, u16 newport, bool) {
    return SocketClient::Connect(ip, port, newip, newport, true);
}

std::optional<Socket> GateClient::Dial(const Destination& destination, const std::stop_token& stop) {
    try {
        const auto reply = FetchTicket(SocketAddress::ParseOrThrow(destination.ip, destination.port), stop);
        if (!reply) {
            return std::nullopt;
        }
        const SocketAddress gate = SocketAddress::ParseOrThrow(destination.ip, reply->udpPort);
        Socket socket = Socket::CreateSocket(false, gate);
        const GateHello hello{reply->ticket, destination.gameIp, destination.gamePort};
        if (socket.Connect(gate, ClientSetting::CONNECT_WAIT, stop) && Greet(socket, hello, stop)) {
            Confirm(socket, stop);
            return socket;
        }
    } catch (const std::runtime_error& error) {
        LogError("UDP连接失败:{}", error.what());
    }
    return std::nullopt;
}

// The gate writes its reply in one piece, but a stream may hand it over in several.
std::optional<GateReply> GateClient::FetchTicket(const SocketAddress& gate, const std::stop_token& stop) {
    Socket socket = Socket::CreateSocket(true, gate);
    if (!ConnectStream(socket, gate, stop, false)) {
        return std::nullopt;
    }
    HandshakeBuffer reply{};
    std::size_t size = 0;
    const u32 start = RealTickMs();
    while (size < GateReply::Size) {
        const u32 waited = RealTickMs() - start;
        if (!socket.WaitUntilReadable(ClientSetting::CONNECT_TIMEOUT - std::min(waited, ClientSetting::CONNECT_TIMEOUT),
                                      stop)) {
            if (stop.stop_requested()) {
                return std::nullopt;
            }
            throw std::system_error(ETIMEDOUT, std::generic_category(), "recv");
        }
        const auto received = socket.Receive(std::span(reply).subspan(size));
        if (received.status == Link::Status::Failed) {
            throw std::system_error(errno, std::generic_category(), "recv");
        }
        if (received.status == Link::Status::Done && received.size == 0) {
            break;  // The gate has hung up.
        }
        size += received.size;
    }
    auto decoded = GateReply::Decode(ByteView(reply).first(size));
    if (!decoded) {
        throw std::runtime_error(fmt::format("the gate answered with {} bytes that hold no ticket", size));
    }
    return decoded;
}

bool GateClient::Greet(Socket& socket, const GateHello& hello, const std::stop_token& stop) const {
    const u32 start = RealTickMs();
    while (RealTickMs() - start < ClientSetting::CONNECT_WAIT && !stop.stop_requested()) {
        socket.Send(hello.Encode());
        const u32 sent = RealTickMs();
        for (u32 waited = 0; waited < m_Pace.helloInterval; waited = RealTickMs() - sent) {
            if (!socket.WaitUntilReadable(m_Pace.helloInterval - waited, stop)) {
                break;
            }
            if (IsConfirmed(socket)) {
                return true;
            }
        }
    }
    return false;
}

void GateClient::Confirm(Socket& socket, const std::stop_token& stop) const {
    for (int i = 0; i < m_Pace.confirmations; ++i) {
        if (socket.Send(WordBytes(HeartbeatWord)).status != Link::Status::Done && m_Pace.logsConfirmationErrors) {
            LogError("UDP最后确认异常:{}", std::generic_category().message(errno));
        }
        PauseUnlessStopped(m_Pace.confirmationPause, stop);
    }
}

UDPClient::UDPClient(INetHandler& handler)
    : GateClient(handler, SendSlots,
                 {.helloInterval = 500, .confirmations = 3, .confirmationPause = 50, .logsConfirmationErrors = true}) {}

std::unique_ptr<Channel> UDPClient::MakeChannel(Link& link, CommandPort& port, u32 now) {
    return std::make_unique<UdpChannel>(link, port, now);
}

NewUDPClient::NewUDPClient(INetHandler& handler)
    : GateClient(handler, BatchedSendSlots,
                 {.helloInterval = 50, .confirmations = 4, .confirmationPause = 10, .logsConfirmationErrors = false}) {}

// The thread reads the mask, so it has to end before the mask does.
NewUDPClient::~NewUDPClient() {
    Close();
}

void NewUDPClient::JoinScene(bool atTable) {
    m_InSceneMask = atTable ? AnswerBit | InSceneBit : AnswerBit;
}

std::unique_ptr<Channel> NewUDPClient::MakeChannel(Link& link, CommandPort& port, u32 now) {
    return std::make_unique<BatchedUdpChannel>(link, port, now, m_InSceneMask);
}
