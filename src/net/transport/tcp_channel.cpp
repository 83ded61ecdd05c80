#include "net/transport/tcp_channel.h"

#include <cstring>

#include "base/log.h"
#include "net/transport/line_words.h"

namespace {
constexpr std::size_t LeastFreeBytes = 128;
}

TcpChannel::TcpChannel(Link& link, CommandPort& port, u32 now)
    : m_Link(link), m_Port(port), m_SendTick(now), m_RecvTick(now) {}

bool TcpChannel::Pass(u32 now) {
    if (!Receive(now)) {
        return false;
    }
    Send(now);
    return true;
}

bool TcpChannel::Receive(u32 now) {
    const auto free = std::span(m_Buff).subspan(m_Offset + m_RecvSize);
    const auto received = free.empty() ? Link::Transfer{Link::Status::WouldBlock} : m_Link.Receive(free);
    m_RecvSize += received.size;

    const Framing framing = DeliverFrames();
    if (framing == Framing::Failed) {
        return false;
    }
    MakeRoom();

    // While we hold commands back the peer's heartbeats cannot get through, so its silence proves nothing.
    if (received.size > 0 || framing == Framing::HeldBack) {
        m_RecvTick = now;
    }
    return received.status != Link::Status::Failed && now - m_RecvTick <= ClientSetting::TIMEOUT;
}

TcpChannel::Framing TcpChannel::DeliverFrames() {
    while (m_RecvSize >= WordSize) {
        const ByteView waiting = ByteView(m_Buff).subspan(m_Offset, m_RecvSize);
        std::size_t size = WordSize;
        if (!IsHeartbeat(WordAt<u32>(waiting))) {
            size = WordAt<u16>(waiting);
            if (size > m_Buff.size()) {
                LogError("A command of {} bytes arrived, more than the {} that a line takes", size, m_Buff.size());
                return Framing::Failed;
            }
            if (size > waiting.size()) {
                break;
            }
            if (!m_Port.CanDeliver()) {
                return Framing::HeldBack;
            }
            // A runt is delivered too, so that the receiver reports it like any other command it cannot read.
            if (!m_Port.Deliver(waiting.first(size)) || size < ClientSetting::CMD_MIN_SIZE) {
                return Framing::Failed;
            }
        }
        m_Offset += size;
        m_RecvSize -= size;
    }
    return Framing::NeedsBytes;
}

void TcpChannel::MakeRoom() {
    if (m_Offset > 0 && m_Buff.size() - m_Offset - m_RecvSize < LeastFreeBytes) {
        std::memmove(m_Buff.data(), m_Buff.data() + m_Offset, m_RecvSize);
        m_Offset = 0;
    }
}

void TcpChannel::Send(u32 now) {
    if (!FlushPending(now)) {
        return;
    }
    if (auto command = m_Port.TakeOutgoing(0)) {
        m_Pending = std::move(*command);
    } else if (now - m_SendTick > ClientSetting::HEARTBEAT_TICK) {
        m_Pending = WordBytes(HeartbeatWord);
    }
    FlushPending(now);
}

bool TcpChannel::FlushPending(u32 now) {
    if (m_Pending.empty()) {
        return true;
    }
    const auto taken = static_cast<std::ptrdiff_t>(m_Link.Send(m_Pending).size);
    m_Pending.erase(m_Pending.begin(), m_Pending.begin() + taken);
    if (m_Pending.empty()) {
        m_SendTick = now;
    }
    return m_Pending.empty();
}
