#include "net/transport/udp_channel.h"

#include "base/log.h"

namespace {
constexpr int DatagramsPerPass = 2;
constexpr u32 BatchedKeepAliveTick = 2500;
constexpr std::size_t CommandTypeOffset = 2;
constexpr u32 DroppedReportTick = 10'000;
}  // namespace

StopAndWaitChannel::StopAndWaitChannel(Link& link, CommandPort& port, u32 now)
    : m_Port(port), m_Link(link), m_SendTick(now), m_RecvTick(now) {}

bool StopAndWaitChannel::Pass(u32 now) {
    for (int i = 0; i < DatagramsPerPass; ++i) {
        const std::size_t size = m_Link.Receive(m_RecvBuff).size;
        if (size == 0) {
            break;
        }
        if (!ReadDatagram(ByteView(m_RecvBuff).first(size))) {
            return false;
        }
        m_RecvTick = now;
    }
    ReportDropped(now);
    if (now - m_RecvTick > ClientSetting::TIMEOUT) {
        return false;
    }
    SendDue(now);
    return true;
}

void StopAndWaitChannel::Deliver(ByteView command) {
    if (m_Port.Deliver(command)) {
        return;
    }
    ++m_Dropped;
    m_LastDropped = {command[CommandTypeOffset + 1], command[CommandTypeOffset]};
}

void StopAndWaitChannel::ReportDropped(u32 now) {
    if (m_Dropped == 0 || (m_DroppedTold && now - *m_DroppedTold < DroppedReportTick)) {
        return;
    }
    LogWarning("dropped {} received command(s) that did not decode, the last {}:{}", m_Dropped, m_LastDropped[0],
               m_LastDropped[1]);
    m_Dropped = 0;
    m_DroppedTold = now;
}

bool StopAndWaitChannel::ReadDatagram(ByteView datagram) {
    while (datagram.size() >= WordSize) {
        const u32 word = WordAt<u32>(datagram);
        datagram = datagram.subspan(WordSize);
        if (!IS_ANSWER(word)) {
            if (!ReadData(word, datagram)) {
                return false;
            }
            m_bSendBackID = true;
        } else if (!IsHeartbeat(word) && RESET_ANSWER(word) == m_SendID) {
            m_SendBuff.reset();
        }
    }
    return true;
}

std::optional<ByteView> StopAndWaitChannel::TakeCommand(ByteView& rest) {
    const std::size_t size = rest.size() >= sizeof(u16) ? WordAt<u16>(rest) : 0;
    if (size < ClientSetting::CMD_MIN_SIZE || size > rest.size()) {
        return std::nullopt;
    }
    const ByteView command = rest.first(size);
    rest = rest.subspan(size);
    return command;
}

bool StopAndWaitChannel::SendNextCommand(u32 now) {
    m_SendBuff = m_Port.TakeOutgoing(PrefixSize);
    if (!m_SendBuff) {
        return false;
    }
    ToBytes(++m_SendID, *m_SendBuff, WordSize);
    if (!SendCommandInFlight(now)) {
        m_SendCmdTick = now - ClientSetting::UDP_RESEND_TICK - 1;  // Due again at the next pass.
    }
    return true;
}

bool StopAndWaitChannel::SendCommandInFlight(u32 now) {
    if (!m_SendBuff) {
        return false;
    }
    ToBytes(AnswerWord(), *m_SendBuff);
    if (!Transmit(*m_SendBuff, now)) {
        return false;
    }
    m_SendCmdTick = now;
    return true;
}

void StopAndWaitChannel::SendWord(u32 word, u32 now) {
    Transmit(WordBytes(word), now);
}

bool StopAndWaitChannel::Transmit(ByteView datagram, u32 now) {
    if (!CountsAsSent(m_Link.Send(datagram), datagram.size())) {
        return false;
    }
    m_SendTick = now;
    m_bSendBackID = false;  // Whenever one is due, the datagram carries it.
    return true;
}

bool UdpChannel::ReadData(u32 id, ByteView& rest) {
    const auto command = TakeCommand(rest);
    // A command for which there is no room stays unacknowledged, so the peer sends it again.
    if (command && id == m_RecvID + 1 && m_Port.CanDeliver()) {
        m_RecvID = id;
        Deliver(*command);
    }
    return command.has_value();
}

void UdpChannel::SendDue(u32 now) {
    if (HasCommandInFlight()) {
        if (IsResendDue(now) || m_bSendBackID) {
            SendCommandInFlight(now);
        }
        return;
    }
    if (SendNextCommand(now)) {
        return;
    }
    if (m_bSendBackID) {
        m_KeepAliveWord = AnswerWord();
    }
    if (m_bSendBackID || TicksSinceSend(now) > ClientSetting::HEARTBEAT_TICK) {
        SendWord(m_KeepAliveWord, now);
    }
}

// Any other failure is as good as a loss on the way, which the resending covers.
bool UdpChannel::CountsAsSent(Link::Transfer transfer, std::size_t) const {
    return transfer.status != Link::Status::WouldBlock;
}

bool BatchedUdpChannel::ReadData(u32 id, ByteView& rest) {
    if (rest.empty()) {
        return false;
    }
    const u32 end = id + rest.front();
    ByteView batch = rest.subspan(1);
    rest = {};  // A batch is the last item of its datagram.
    if (end <= m_RecvID) {
        return true;
    }
    for (; id < end; ++id) {
        const auto command = TakeCommand(batch);
        if (!command) {
            return false;
        }
        if (id >= m_RecvID && WordAt<u16>(*command, CommandTypeOffset) != 0) {
            if (!m_Port.CanDeliver()) {
                break;
            }
            Deliver(*command);
        }
    }
    m_RecvID = id;
    return true;
}

void BatchedUdpChannel::SendDue(u32 now) {
    if (HasCommandInFlight() && IsResendDue(now)) {
        SendCommandInFlight(now);
        return;
    }
    if (!HasCommandInFlight() && SendNextCommand(now)) {
        return;
    }
    if (m_bSendBackID || TicksSinceSend(now) > BatchedKeepAliveTick) {
        SendWord(AnswerWord(), now);
    }
}
