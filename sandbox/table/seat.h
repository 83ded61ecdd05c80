// One player or bot at a table, and the commands that describe them to the others.
#pragma once

#include <optional>

#include "sandbox/rules/account.h"
#include "sandbox/table/attachments.h"
#include "sea/seats.h"

struct LC_Cmd_OtherUserInfo;
struct NetCmdPlayerJoin;

namespace sandbox {

struct Seat : Attachments {
    Seat(ServerSeatId id, Account& player) : Id(id), Player(player) {}

    u8 Number() const { return SeatIndex(Id); }
    // The server looks at the sea as the bottom row does.
    ClientSeatId Anchor() const { return SeatView().ServerToClientSeat(Id); }

    LC_Cmd_OtherUserInfo UserInfoCommand(u8 highestRate) const;
    NetCmdPlayerJoin JoinCommand(i64 balance, bool justArrived) const;

    const ServerSeatId Id;
    Account& Player;
    LauncherByte Cannon{.Valid = true};
    u8 RateIndex = 0;
    u8 LastBulletSerial = 0;
    f64 UnusedStake = 0;         // What missed shots were worth; it goes with the next hit.
    std::optional<f32> AwayFor;  // Seconds since the player's line broke.
};

}  // namespace sandbox
