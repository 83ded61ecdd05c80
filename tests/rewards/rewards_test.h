// The ways to the rewards' windows that their tests and the gallery share.
#pragma once

#include "player/game_event.h"
#include "player/player_role.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/sandbox.h"
#include "tests/rig/game.h"

// Both sides count a deed, as they do at a table.
inline void CountBothSides(Game& game, EventTargetType event, sandbox::Deed deed, u32 count, u32 bind = 0) {
    PlayerRole::Instance().HandleEvent(event, bind, count);
    game.Server().Get<sandbox::Goals>().Count(game.Server().Player(), deed, count, bind);
    game.RunFor(0.5f);
}

inline void CatchFish(Game& game, u32 count) {
    CountBothSides(game, ET_CatchFish, sandbox::Deed::CatchFish, count);
}
