// A player's statistics as the server keeps them; the features that count something write into the record.
#pragma once

#include "net/protocol/commands/game_data.h"
#include "sandbox/feature.h"

namespace sandbox {

struct Tally {
    static constexpr const char* Key = "statistics";
    tagRoleGameData record;
    SAVED_FIELDS(record)
};

}  // namespace sandbox
