// The windows that the hall can open, one visit at a time, for the tests that break the game in each of them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/windows/window_lifetime.h"
#include "tests/rig/game.h"

// Every registered window that lives with the hall, one of its pages or the player, in the order of the register.
std::vector<const WindowClass*> HallWindows();

// The window's class, as a test's name.
std::string WindowName(const testing::TestParamInfo<const WindowClass*>& info);

// Opens it bare, as the window lifetime test does, without what an opener would hand it, and lets it settle. False
// when it closed itself, having nothing to show that way.
bool OpenBare(Game& game, const WindowClass& window);
