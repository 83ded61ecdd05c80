// Commands over datagrams, exactly once and in order: one command is in flight at a time, and it is sent again until
// the peer acknowledges it. docs/protocol.md has the layout of a datagram.
#pragma once

#include <array>
#include <atomic>

#include "net/transport/channel.h"
#include "net/transport/client_setting.h"
#include "net/transport/line_words.h"

// What the two dialects share: reading datagrams item by item, and the command in flight.
class StopAndWaitChannel : public Channel {
public:
    // The acknowledgement word and the id that stand before a command.
    static constexpr std::size_t PrefixSize = 2 * WordSize;

    bool Pass(u32 now) final;

protected:
    StopAndWaitChannel(Link& link, CommandPort& port, u32 now);

    // Reads the data item numbered `id` off the front of `rest`. False when it is malformed.
    virtual bool ReadData(u32 id, ByteView& rest) = 0;
    // Sends at most one datagram.
    virtual void SendDue(u32 now) = 0;
    virtual u32 AnswerWord() const = 0;
    virtual bool CountsAsSent(Link::Transfer transfer, std::size_t size) const = 0;

    // Takes one whole command off the front of `rest`, if one is there.
    static std::optional<ByteView> TakeCommand(ByteView& rest);

    bool HasCommandInFlight() const { return m_SendBuff.has_value(); }
    bool IsResendDue(u32 now) const { return now - m_SendCmdTick > ClientSetting::UDP_RESEND_TICK; }
    u32 TicksSinceSend(u32 now) const { return now - m_SendTick; }

    // Hands a received command to the port. One that does not decode is dropped, acknowledged all the same, and
    // counted.
    void Deliver(ByteView command);

    // False when the port has nothing to send.
    bool SendNextCommand(u32 now);
    // False when there is none, or it could not go.
    bool SendCommandInFlight(u32 now);
    void SendWord(u32 word, u32 now);

    CommandPort& m_Port;
    u32 m_RecvID = 1;
    bool m_bSendBackID = false;  // An acknowledgement is due.

private:
    bool ReadDatagram(ByteView datagram);
    bool Transmit(ByteView datagram, u32 now);
    // A line for the first command dropped, and then one at most every ten seconds with the count since.
    void ReportDropped(u32 now);

    Link& m_Link;
    u32 m_SendID = 1;
    u32 m_SendTick;
    u32 m_SendCmdTick = 0;
    u32 m_RecvTick;
    std::optional<Bytes> m_SendBuff;
    std::array<u8, ClientSetting::RECV_BUFF_SIZE> m_RecvBuff{};
    u32 m_Dropped = 0;
    std::array<u8, 2> m_LastDropped{};  // Its main and sub command.
    std::optional<u32> m_DroppedTold;
};

// The dialect of the game server, the same at both ends. An acknowledgement names the last command received.
class UdpChannel final : public StopAndWaitChannel {
public:
    UdpChannel(Link& link, CommandPort& port, u32 now) : StopAndWaitChannel(link, port, now) {}

private:
    bool ReadData(u32 id, ByteView& rest) override;
    void SendDue(u32 now) override;
    u32 AnswerWord() const override { return SET_ANSWER(m_RecvID); }
    bool CountsAsSent(Link::Transfer transfer, std::size_t size) const override;

    u32 m_KeepAliveWord = HeartbeatWord;  // Later the last acknowledgement that went out alone.
};

// The client's end of a dialect in which the server sends commands in batches. An acknowledgement names the command
// expected next and carries the bits of `answerMask`.
class BatchedUdpChannel final : public StopAndWaitChannel {
public:
    BatchedUdpChannel(Link& link, CommandPort& port, u32 now, const std::atomic<u32>& answerMask)
        : StopAndWaitChannel(link, port, now), m_AnswerMask(answerMask) {}

private:
    bool ReadData(u32 id, ByteView& rest) override;
    void SendDue(u32 now) override;
    u32 AnswerWord() const override { return SET_ANSWER(m_RecvID, m_AnswerMask); }
    bool CountsAsSent(Link::Transfer transfer, std::size_t size) const override { return transfer.size == size; }

    const std::atomic<u32>& m_AnswerMask;
};
