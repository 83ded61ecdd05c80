// Every list that a player sees must move under a finger and under the wheel once it holds more than its frame shows.
#pragma once

#include <string>
#include <vector>

#include "tests/rig/game.h"

// The lists shown under `root` that are longer than their frames and that a finger can reach, each wheeled and then
// dragged both ways; the paths of those that stood still under either.
std::vector<std::string> ListsThatDoNotScroll(Game& game, Node& root);
