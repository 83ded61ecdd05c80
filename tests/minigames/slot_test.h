// The ways into the slot game, and the spins, that its tests and the gallery share.
#pragma once

#include "minigames/slot/main_shz.h"
#include "minigames/slot/shz_loading.h"
#include "net/protocol/commands/shz.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/table.h"

// From the hall's main page to the loading curtain.
inline void TapIntoSlots(Game& game) {
    game.Tap("ButtonSlots");
    game.RunFor(1);
    game.Tap("View/Grid/SHZ");
}

// From the logon screen to the slot game's main window, with the loading curtain gone and the entry answered.
inline void EnterSlots(Game& game) {
    ReachMainPage(game);
    TapIntoSlots(game);
    game.RunUntilOpen(Main_SHZ::WindowPath);
    game.RunUntilClosed(SHZ_Loading::WindowPath);
    game.RunFor(0.5f);
}

// The server sends the player's whole record again, as it does when a table is left. The statistics go with the old
// record, so the hall, which the way home from the slot game starts, asks for them anew.
inline void ResendTheRecord(Game& game) {
    game.Server().Get<sandbox::Tables>().SendWholeRecord(game.Server().Player());
    game.RunFor(0.5f);
}

// A spin whose result is written here: the sandbox does not hear of it. Pressed with "PlayerInfo/auto", the machine
// then goes on spinning by itself.
inline void Land(Game& game, std::array<i32, 15> icons, i64 win, i32 turns = 0,
                 std::string_view button = "PlayerInfo/start") {
    game.Server().Tap().muted.insert(CMD_CL_Cmd_MainSHZ);
    game.Tap(button);
    LC_CMD_SHZStart result;
    result.result_icons = icons;
    result.win_score = win;
    result.bouns_times = turns;
    Push(game, result);
}

// Line 2 and line 3, the top and the bottom row, win with lancers.
inline constexpr std::array<i32, 15> TwoLines{4, 4, 4, 4, 1, 2, 8, 3, 5, 6, 4, 4, 4, 0, 7};
inline constexpr std::array<i32, 15> NoWin{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6};
inline constexpr std::array<i32, 15> ThreeWilds{8, 8, 8, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4};
