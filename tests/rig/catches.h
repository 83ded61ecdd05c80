// Catches on demand, with no shot and no luck involved.
#pragma once

#include "tests/rig/table.h"

namespace sandbox {
class Peer;
}

// Places a fish, and has the catcher win `gold` for it at the lowest bet: the sandbox books that, and the fish dies on
// the client. Returns once it has begun to.
void CatchFor(Game& game, sandbox::Account& catcher, u8 fishType, i64 gold, std::optional<u8> chestType = {});

// Catches a fish that carries a chest, and waits until its boxes can be opened.
void CatchAChest(Game& game, u8 chestType);

// Gives the client's player what the lottery's first level asks for, and opens its window.
void OpenTheLottery(Game& game);

ClientSeatId ClientSeatOf(Game& game, const sandbox::Account& player);

// Seats a scripted player at the client's table, and waits until the client shows them.
void JoinTheTable(Game& game, sandbox::Account& player);

// Sits the client down at a table with bots, and seats `fourth` in the seat that they leave empty, if they leave one.
void FillTheTable(Game& game, sandbox::Peer& fourth);
