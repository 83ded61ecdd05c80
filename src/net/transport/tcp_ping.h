// Measures how fast several servers answer a TCP connect, all at the same time.
#pragma once

#include <span>
#include <string>

#include "base/types.h"

// One server to probe.
struct PingData {
    std::string IP;
    u16 Port = 0;
    u32 Ping = 0;             // The milliseconds until its reply; the start tick if there was none.
    u32 Online = 0;           // The first word of its reply.
    bool Completion = false;  // The probe ended in time, with or without a reply.
};

struct TCPPing {
    // Blocks for at most `timeout` milliseconds. True when every probe ended in time.
    static bool Ping(std::span<PingData> servers, u32 timeout);
};
