// The ways through the hall's rooms that its tests and the gallery share.
#pragma once

#include "hall/rooms/hall_create_room.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "hall/rooms/hall_select_room.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "tests/rig/logon.h"

// The first tab in the picker of the first room.
constexpr u8 TidePools = 60;

inline void RunUntilTextShown(Game& game, const std::string& text) {
    game.RunUntil([&] { return game.ShowsText(text); }, text);
}

inline void ReachMainPage(Game& game) {
    LogOnAsGuest(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunFor(1);
}

inline void ReachCarousel(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonEntertainment");
    game.RunUntilOpen(HallLoginUI_Room::WindowPath);
    game.RunFor(0.5f);
}

inline void ReachPicker(Game& game) {
    ReachCarousel(game);
    game.Tap("Item/0/selectsitdown");
    game.RunUntilShown("room/item/1");
    game.RunFor(0.5f);
}
