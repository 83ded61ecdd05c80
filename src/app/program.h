#pragma once

// The whole of `morvane`: reads the command line and the settings, opens the window and plays until the player quits.
// Gives the exit status. Whatever keeps it from starting is told in one line on stderr.
int RunProgram(int argc, const char* const* argv);

// Undoes StartClient, in the only safe order.
void StopClient();
