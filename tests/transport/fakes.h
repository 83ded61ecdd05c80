// Stand-ins for both sides of a channel.
#pragma once

#include <algorithm>
#include <deque>
#include <limits>

#include "net/transport/channel.h"
#include "net/transport/line_words.h"

// A command of `size` bytes that carries `number` behind its header.
inline Bytes NumberedCommand(u32 number, u16 size = 8) {
    Bytes command(size, 0x5A);
    ToBytes(size, command);
    ToBytes(number, command, 4);
    return command;
}

inline Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

struct FakePort : CommandPort {
    std::deque<Bytes> outgoing;
    std::vector<Bytes> delivered;
    std::size_t capacity = std::numeric_limits<std::size_t>::max();
    bool decodes = true;

    bool CanDeliver() const override { return delivered.size() < capacity; }

    bool Deliver(ByteView command) override {
        delivered.emplace_back(command.begin(), command.end());
        return decodes;
    }

    std::optional<Bytes> TakeOutgoing(std::size_t prefixSize) override {
        if (outgoing.empty()) {
            return std::nullopt;
        }
        Bytes command = Joined({Bytes(prefixSize), outgoing.front()});
        outgoing.pop_front();
        return command;
    }
};

// Each receive yields one entry of `incoming`, or as much of it as fits; each send becomes an entry of `sent`.
struct FakeLink : Link {
    std::deque<Bytes> incoming;
    std::vector<Bytes> sent;
    Transfer whenEmpty{Status::WouldBlock};
    std::size_t sendLimit = std::numeric_limits<std::size_t>::max();

    Transfer Receive(std::span<u8> buffer) override {
        if (incoming.empty()) {
            return whenEmpty;
        }
        Bytes& next = incoming.front();
        const std::size_t size = std::min(buffer.size(), next.size());
        std::copy_n(next.begin(), size, buffer.begin());
        next.erase(next.begin(), next.begin() + size);
        if (next.empty()) {
            incoming.pop_front();
        }
        return {Status::Done, size};
    }

    Transfer Send(ByteView bytes) override {
        const std::size_t size = std::min(sendLimit, bytes.size());
        if (size == 0) {
            return {Status::WouldBlock};
        }
        sent.emplace_back(bytes.begin(), bytes.begin() + size);
        return {Status::Done, size};
    }
};

// One channel on a stepped clock, which starts just before the tick wraps.
template <class ChannelType>
struct Bench {
    template <class... Extra>
    explicit Bench(Extra&... extra) : channel(link, port, now, extra...) {}

    // One pass a millisecond. False as soon as the connection is lost.
    bool Run(u32 milliseconds) {
        for (u32 i = 0; i < milliseconds; ++i) {
            if (!channel.Pass(++now)) {
                return false;
            }
        }
        return true;
    }

    bool Feed(Bytes bytes) {
        link.incoming.push_back(std::move(bytes));
        return Run(1);
    }

    u32 now = 0xFFFFFFF0;
    FakeLink link;
    FakePort port;
    ChannelType channel;
};
