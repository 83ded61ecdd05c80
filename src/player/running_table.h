// What the model may know of the table scene, which lies above it.
#pragma once

#include <optional>

#include "base/hook.h"
#include "config/group_room_type.h"
#include "sea/seats.h"

struct RunningTable {
    GroupRoomType Group{};
    ClientSeatId MyClientSeat{};
};

// Nothing while no table scene is running.
inline Hook<std::optional<RunningTable>()> CurrentTable;
