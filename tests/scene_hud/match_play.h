// The ways into a match and the big match that the tests and the gallery share.
#pragma once

#include "hall/matches/hall_login_ui_contest.h"
#include "player/roles/role_me.h"
#include "scene_hud/matches/big_match.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/table.h"

// Signs up for the first match and enters it, as a player does from the main page.
inline sandbox::Table& EnterMatch(Game& game) {
    ReachMainPage(game);
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    game.Tap("ButtonFreeMatch");
    game.RunFor(2);
    game.Tap("matchitem/false");
    game.RunFor(1);
    game.Tap("matchitem/ture");
    game.RunUntil([] { return Me().IsInMatch(); }, "the match");
    return RunUntilSeated(game);
}

inline void OpenBigMatch(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonBigMatch");
    game.RunUntilOpen(BigMatch::WindowPath);
    game.RunFor(0.5f);
}

inline sandbox::Table& EnterBigMatch(Game& game) {
    OpenBigMatch(game);
    game.Tap("button/free");
    return RunUntilSeated(game);
}
