// The ways to the rewards' windows that their tests and the gallery share.
#pragma once

#include "player/game_event.h"
#include "player/player_role.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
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

// From the logon screen through the hall's sign-in to today's reward pop-up.
inline void SignInToday(Game& game) {
    ReachMainPage(game);
    game.Tap("QianDao");
    game.RunUntilOpen(UISignWnd::WindowPath);
    game.RunFor(1);
    game.Tap("UISignWnd/SignBtn");
    game.RunUntil([&] { return game.IsShown("UISignWnd/Signed"); }, "the signed day");
    game.RunFor(0.5f);
}
