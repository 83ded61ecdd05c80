// Catches on demand, with no shot and no luck involved.
#pragma once

#include "tests/rig/table.h"

// Places a fish, and has the catcher win `gold` for it at the lowest bet: the sandbox books that, and the fish dies on
// the client. Returns once it has begun to.
void CatchFor(Game& game, sandbox::Account& catcher, u8 fishType, i64 gold);

ClientSeatId ClientSeatOf(Game& game, const sandbox::Account& player);

// Seats a scripted player at the client's table, and waits until the client shows them.
void JoinTheTable(Game& game, sandbox::Account& player);
