#pragma once

// Connects the upward calls of the player model's root and of the local player's record.
void WirePlayer();
