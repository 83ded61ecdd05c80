// The slot game: spins, bonus turns, and the turns that a player left behind for the next visit.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

struct SlotState {
    static constexpr const char* Key = "slotGame";
    i32 turns = 0;     // Bonus turns not played yet.
    i64 stake = 0;     // The stake that they are played for.
    i64 bonusWon = 0;  // What the bonus play has won since the player came in, the spin that began it included.
    SAVED_FIELDS(turns, stake, bonusWon)
};

}  // namespace sandbox
