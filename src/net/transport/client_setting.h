// The constants that both ends of a connection agree on. Times are in milliseconds, sizes in bytes.
#pragma once

#include "base/types.h"

struct ClientSetting {
    // Opens the gate's handshake reply; the bytes spell "GATE".
    static constexpr u32 CONNECT_RESULT = 0x45544147;

    // How long one send or receive of a handshake may take.
    static constexpr u32 CONNECT_TIMEOUT = 5000;
    // How long a TCP connect, or the exchange of hellos, may take.
    static constexpr u32 CONNECT_WAIT = 3000;
    // The silence after which a connection is given up.
    static constexpr u32 TIMEOUT = 5000;
    static constexpr u32 HEARTBEAT_TICK = 1000;
    static constexpr u32 UDP_RESEND_TICK = 35;
    // The pause between two passes of a connection's thread.
    static constexpr u32 SLEEP_TIME = 1;

    static constexpr int SOCKET_RECV_BUFF_SIZE = 8192;
    static constexpr int SOCKET_SEND_BUFF_SIZE = 8192;
    static constexpr std::size_t RECV_BUFF_SIZE = 8192;
    static constexpr std::size_t CMD_MIN_SIZE = 4;
};
