// What all the tables of a sandbox share.
#pragma once

#include <optional>
#include <vector>

#include "sandbox/table/table_rules.h"
#include "sea/path_file.h"
#include "sea/seats.h"

namespace sandbox {

class Sandbox;
class TableObserver;

enum class Luck { Fair, AlwaysCatch, NeverCatch };

// What a test may change. Switch the bots and the spawning off before the table opens, to find it empty.
struct TableControls {
    bool Bots = true;
    bool Spawning = true;
    bool BotsHoldFire = false;  // Seated bots stay but shoot no more, so that what they spent can settle.
    Luck Catches = Luck::Fair;
    std::optional<ServerSeatId> NextSeat;  // Where the next player to join sits, if it is free.
};

struct TableContext {
    Sandbox& Host;
    const TableControls& Controls;
    const std::vector<TableObserver*>& Observers;
    TableRules Rules;
    PathFile Paths;
};

}  // namespace sandbox
