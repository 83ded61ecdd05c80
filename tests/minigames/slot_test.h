// The ways into the slot game that its tests and the gallery share.
#pragma once

#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_loading.h"
#include "tests/hall/rooms_test.h"

// From the logon screen to the slot game's main window, with the loading curtain gone and the entry answered.
inline void EnterSlots(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonSlots");
    game.RunFor(1);
    game.Tap("View/Grid/SHZ");
    game.RunUntilOpen(Main_SHZ::WindowPath);
    game.RunUntilClosed(SHZ_Loading::WindowPath);
    game.RunFor(0.5f);
}
