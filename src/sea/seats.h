// The four seats of a table, as the server numbers them and as one client draws them. Both count 0 bottom left,
// 1 bottom right, 2 top right, 3 top left, but a player in the top row sees the sea mirrored so as to sit at the
// bottom. The two numberings are distinct types, and a value of either is always in range.
#pragma once

#include <array>
#include <optional>

#include "base/types.h"

constexpr u8 SeatCount = 4;

enum class ServerSeatId : u8 { BottomLeft, BottomRight, TopRight, TopLeft };
enum class ClientSeatId : u8 { BottomLeft, BottomRight, TopRight, TopLeft };

constexpr std::array AllServerSeats{ServerSeatId::BottomLeft, ServerSeatId::BottomRight, ServerSeatId::TopRight,
                                    ServerSeatId::TopLeft};
constexpr std::array AllClientSeats{ClientSeatId::BottomLeft, ClientSeatId::BottomRight, ClientSeatId::TopRight,
                                    ClientSeatId::TopLeft};

constexpr u8 SeatIndex(ServerSeatId seat) {
    return static_cast<u8>(seat);
}

constexpr u8 SeatIndex(ClientSeatId seat) {
    return static_cast<u8>(seat);
}

constexpr bool IsTopRow(ServerSeatId seat) {
    return seat >= ServerSeatId::TopRight;
}

constexpr bool IsTopRow(ClientSeatId seat) {
    return seat >= ClientSeatId::TopRight;
}

// The way in for a seat number from the wire.
constexpr std::optional<ServerSeatId> ToServerSeat(u8 number) {
    return number < SeatCount ? std::optional(AllServerSeats[number]) : std::nullopt;
}

// How one player sees the table. The default view is the server's own.
class SeatView {
public:
    constexpr SeatView() = default;
    constexpr explicit SeatView(ServerSeatId viewer) : m_Inversion(IsTopRow(viewer)) {}

    constexpr bool Inversion() const { return m_Inversion; }

    constexpr ClientSeatId ServerToClientSeat(ServerSeatId seat) const { return AllClientSeats[Map(SeatIndex(seat))]; }
    constexpr ServerSeatId ClientToServerSeat(ClientSeatId seat) const { return AllServerSeats[Map(SeatIndex(seat))]; }

    // Takes a packed cannon angle from the server's frame to this view's, or back.
    constexpr i16 AngleInversion(i16 angle) const { return m_Inversion ? static_cast<i16>(-angle) : angle; }

    constexpr f32 ComputeAngle(f32 degrees, ServerSeatId seat) const {
        return IsTopRow(seat) == m_Inversion ? degrees : 180 - degrees;
    }

private:
    static constexpr std::array<u8, SeatCount> SeatMapping{3, 2, 1, 0};

    constexpr u8 Map(u8 index) const { return m_Inversion ? SeatMapping[index] : index; }

    bool m_Inversion = false;
};

// A bullet's name on the wire: the shooter's seat in the high byte and a serial number in the low byte.
struct BulletName {
    ServerSeatId Seat{};
    u8 Serial{};

    static constexpr std::optional<BulletName> Unpack(u16 bulletId) {
        const auto seat = ToServerSeat(static_cast<u8>(bulletId >> 8));
        return seat ? std::optional(BulletName{*seat, static_cast<u8>(bulletId)}) : std::nullopt;
    }

    constexpr u16 Pack() const { return static_cast<u16>(SeatIndex(Seat) << 8 | Serial); }
};

// A cannon on the wire: its type in the low seven bits, and in the top bit whether the player may fire it.
struct LauncherByte {
    u8 Type{};
    bool Valid{};

    static constexpr LauncherByte Unpack(u8 byte) {
        return {static_cast<u8>(byte & ~ValidBit), (byte & ValidBit) != 0};
    }

    constexpr u8 Pack() const { return static_cast<u8>(Type | (Valid ? ValidBit : 0)); }

    static constexpr u8 ValidBit = 0x80;
};
