// How a test gets past the logon screen.
#pragma once

#include "tests/rig/game.h"

// Plays the first window as a newcomer does, and returns once the hall is the stage and the loading view has gone. The
// account is game.Server().Player().
void LogOnAsGuest(Game& game);

// For a logon that the test has started itself, or that starts by itself.
void RunUntilLoggedOn(Game& game);

// Returns once the first window can be touched again.
void LogOff(Game& game);

// Logs off and then closes, as a player would, whatever was left open over the first window: tips, rewards, questions.
// False when that cannot be done, as when a message that only quits the game is up.
bool LogOffAndTidyUp(Game& game);

// For tips and dialogs: waits until a label shows that key's text.
void RunUntilKeyShown(Game& game, std::string_view key);
