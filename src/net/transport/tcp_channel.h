// Commands over a byte stream: each is framed by its own size, and heartbeats fill the silences. Both ends run the
// same machine.
#pragma once

#include <array>

#include "net/transport/channel.h"
#include "net/transport/client_setting.h"

class TcpChannel final : public Channel {
public:
    TcpChannel(Link& link, CommandPort& port, u32 now);

    bool Pass(u32 now) override;

private:
    enum class Framing { NeedsBytes, HeldBack, Failed };

    bool Receive(u32 now);
    Framing DeliverFrames();
    void MakeRoom();
    void Send(u32 now);
    bool FlushPending(u32 now);

    Link& m_Link;
    CommandPort& m_Port;
    u32 m_SendTick;
    u32 m_RecvTick;

    std::array<u8, ClientSetting::RECV_BUFF_SIZE> m_Buff{};
    std::size_t m_Offset = 0;    // The first byte that is not yet delivered.
    std::size_t m_RecvSize = 0;  // How many such bytes there are.

    Bytes m_Pending;  // What the link has not yet taken of a command or heartbeat. Nothing may overtake it.
};
