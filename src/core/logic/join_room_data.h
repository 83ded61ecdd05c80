// What a table needs to start. The hall makes it from the answer to a join, and a reconnect from the one that resumes.
#pragma once

#include "base/types.h"

struct JoinRoomData {
    u8 Result{};
    u8 RoomID{};        // The kind of table, a key of the configuration.
    u8 Seat{};          // As the server numbers them.
    u8 LauncherType{};  // The cannon, with its valid flag in the top bit.
    u8 BackgroundImage{};
    u8 RateIndex{};
    i32 Energy{};
    u16 TableID{};
    u8 RoomType{};  // A PublicRoomType.
};
