// What each player has given to others and been given, newest first.
#pragma once

#include <vector>

#include "net/protocol/commands/item.h"
#include "sandbox/rules/saved.h"

namespace sandbox {

struct GiveRecords {
    static constexpr const char* Key = "giveRecords";
    std::vector<tagRoleSendItem> newestFirst;
    SAVED_FIELDS(newestFirst)
};

}  // namespace sandbox
