/*
 * Encodes and decodes the gate's reply and the client's hello. StartMessage and ReadTicket handle
 * the check word and ticket that open both, and the four public methods add or read what follows.
 * The client takes the ticket from the reply and returns it, marked, in its hello, where Matches
 * can still recognise it.
 */
#include "net/transport/gate_handshake.h"

#include <limits>

#include "net/transport/client_setting.h"
#include "net/transport/line_words.h"

namespace {

constexpr u32 TicketMark = 0xC0000000;

// Both messages are a check word, the ticket, and then their own fields.
constexpr std::size_t TicketOffset = 4;
constexpr std::size_t FieldsOffset = 12;
// 4 bytes of check word, 8 of ticket, 4 of address and 2 of port.
constexpr std::size_t HelloSize = 18;

Bytes StartMessage(std::size_t size, u32 checkWord, GateTicket ticket) {
    Bytes bytes(size);
    ToBytes(checkWord, bytes);
    ToBytes(ticket.a, bytes, TicketOffset);
    ToBytes(ticket.b, bytes, TicketOffset + WordSize);
    return bytes;
}

std::optional<GateTicket> ReadTicket(ByteView bytes, std::size_t size, u32 checkWord) {
    // The size is compared first, because WordAt does not check bounds itself.
    if (bytes.size() != size || WordAt<u32>(bytes) != checkWord) {
        return std::nullopt;
    }
    return GateTicket{WordAt<u32>(bytes, TicketOffset), WordAt<u32>(bytes, TicketOffset + WordSize)};
}

}  // namespace

bool GateTicket::Matches(const GateTicket& other) const {
    // Bits that differ survive the XOR, and the mask drops the top two: 0x12345678 matches
    // 0xD2345678.
    return (((a ^ other.a) | (b ^ other.b)) & ~TicketMark) == 0;
}

Bytes GateReply::Encode() const {
    Bytes bytes = StartMessage(GateReply::Size, ClientSetting::CONNECT_RESULT, ticket);
    ToBytes(u32{udpPort}, bytes, FieldsOffset);
    return bytes;
}

std::optional<GateReply> GateReply::Decode(ByteView bytes) {
    const auto ticket = ReadTicket(bytes, GateReply::Size, ClientSetting::CONNECT_RESULT);
    if (!ticket) {
        return std::nullopt;
    }
    const u32 port = WordAt<u32>(bytes, FieldsOffset);
    // The reply carries the port in 32 bits. Without this check 70000 would be cut to 4464.
    if (port == 0 || port > std::numeric_limits<u16>::max()) {
        return std::nullopt;
    }
    return GateReply{*ticket, static_cast<u16>(port)};
}

Bytes GateHello::Encode() const {
    Bytes bytes = StartMessage(HelloSize, PingWord, {ticket.a | TicketMark, ticket.b | TicketMark});
    ToBytes(gameIp, bytes, FieldsOffset);
    ToBytes(gamePort, bytes, FieldsOffset + WordSize);
    return bytes;
}

std::optional<GateHello> GateHello::Decode(ByteView bytes) {
    const auto ticket = ReadTicket(bytes, HelloSize, PingWord);
    // Both marks must be set in both words. They stay in the decoded ticket, so compare it with
    // Matches.
    if (!ticket || (ticket->a & ticket->b & TicketMark) != TicketMark) {
        return std::nullopt;
    }
    return GateHello{*ticket, WordAt<u32>(bytes, FieldsOffset), WordAt<u16>(bytes, FieldsOffset + WordSize)};
}
