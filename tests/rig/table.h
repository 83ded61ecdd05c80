// How a test gets to a fishing table and away from it.
#pragma once

#include "sandbox/sandbox.h"
#include "sandbox/table/tables.h"
#include "tests/rig/game.h"

struct Seating {
    u8 Room = 0;
    ServerSeatId Seat = ServerSeatId::BottomLeft;
    // By default the table stays empty but for what the test puts there.
    bool Bots = false;
    bool Spawning = false;
};

// Logs on as a guest unless the hall is up, and returns the sandbox's table once the client plays at it.
sandbox::Table& SitAtTable(Game& game, const Seating& seating = {});

// For a join that the test has started itself.
sandbox::Table& RunUntilSeated(Game& game);

// Returns once the hall is up again.
void LeaveTable(Game& game);

// Sends the client a command and waits until it has been handled.
void Push(Game& game, const NetCmdBase& command);

// Taps the sea where a player aims, at a point in the UI's units from the screen's centre: the bars' buttons keep their
// places in those at every shape of the screen, and so does the point among them. Throws where a control stands there,
// which would take the tap instead.
void TapTheSea(Game& game, Vec2 units);

// Puts a fish that keeps still for 25 seconds on both sides, and returns its id once the client shows it.
u16 PlaceFish(Game& game, u8 fishType);
