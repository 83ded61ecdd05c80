// The windows that the hall and the slot game can open, one visit at a time, for the tests that break the game in
// each of them, and the ways to where a player stands when they open one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/logic/logic.h"
#include "core/windows/window_lifetime.h"
#include "tests/rig/game.h"

// Where a player stands before opening the window, and comes back to once it is closed.
enum class Home { Hall, SlotGame };

LogicType StageOf(Home home);

struct VisitedWindow {
    std::string Name;  // As a test's name.
    std::string Path;  // Its resource path.
    Home From = Home::Hall;
    // The stage that it is open on: the slot game's curtain and main window are opened from the hall.
    LogicType Stage = LogicType::LOGIC_HALL;
    // As a player opens it from home, or bare; false when it closed itself, having nothing to show.
    std::function<bool(Game&)> Open;
    // Whether it is over, so that a player opens it again. Unset: nothing of the visit's is left to touch.
    std::function<bool()> IsOver;
};

// Every registered window that lives with the hall, one of its pages or the player, in the order of the register,
// each opened bare.
std::vector<VisitedWindow> HallWindows();

// The slot game's windows, each opened as a player opens it: the curtain, the main window, the bonus wheel (with turns
// left from a visit before), the settings, the win log and the help.
std::vector<VisitedWindow> SlotWindows();

std::string WindowName(const testing::TestParamInfo<VisitedWindow>& info);
void PrintTo(const VisitedWindow& window, std::ostream* out);

// Opens it bare, as the window lifetime test does, without what an opener would hand it, and lets it settle. False
// when it closed itself, having nothing to show that way.
bool OpenBare(Game& game, std::string_view path);

// From the hall, through the mini-games' page and the slot game's curtain, to its main window.
void EnterSlotGame(Game& game);

// From the logon screen, a table, the hall or the slot game, to home, as a player goes. False where a message that
// only quits the game stands in the way, or the logon buttons do not come back.
bool GoHome(Game& game, Home home);
