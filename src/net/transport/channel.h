// A channel is the state machine of one end of a connection. It has no socket, thread or clock of its own: its owner
// gives it a link to the peer and a port to the program, and calls Pass with the time.
#pragma once

#include <optional>

#include "base/types.h"

// The way to the peer: a non-blocking socket, or whatever stands in for one.
class Link {
public:
    enum class Status { Done, WouldBlock, Failed };

    struct Transfer {
        Status status = Status::Done;
        std::size_t size = 0;  // 0 unless done. A receive that is done with 0 bytes is the end of a stream.
    };

    virtual ~Link() = default;
    virtual Transfer Receive(std::span<u8> buffer) = 0;
    virtual Transfer Send(ByteView bytes) = 0;
};

// The way to the program: where received commands go and where commands to send come from.
class CommandPort {
public:
    virtual ~CommandPort() = default;

    // While this is false the channel holds received commands back; none is lost.
    virtual bool CanDeliver() const = 0;
    // False when the bytes are no command.
    virtual bool Deliver(ByteView command) = 0;
    // The next command to send, encoded behind `prefixSize` bytes that the channel fills in.
    virtual std::optional<Bytes> TakeOutgoing(std::size_t prefixSize) = 0;
};

class Channel {
public:
    virtual ~Channel() = default;

    // Receives and sends what is due at the millisecond tick `now`. False means that the connection is lost.
    [[nodiscard]] virtual bool Pass(u32 now) = 0;
};
