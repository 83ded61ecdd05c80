// The two messages that lead through the gate: its reply to a TCP connect, and the client's hello over UDP.
#pragma once

#include <optional>

#include "base/types.h"

// The two words by which the gate knows whose hello it has received.
struct GateTicket {
    u32 a = 0;
    u32 b = 0;

    // A hello overwrites the top two bits of each word, so they do not count.
    bool Matches(const GateTicket& other) const;
};

struct GateReply {
    static constexpr std::size_t Size = 16;

    GateTicket ticket;
    u16 udpPort = 0;

    Bytes Encode() const;
    static std::optional<GateReply> Decode(ByteView bytes);
};

struct GateHello {
    GateTicket ticket;
    u32 gameIp = 0;
    u16 gamePort = 0;

    Bytes Encode() const;
    static std::optional<GateHello> Decode(ByteView bytes);
};
