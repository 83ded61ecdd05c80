// The player's place for the mini-games: the model keeps one for the games that join the hall. It holds nothing yet;
// the slot game keeps its own state, and the betting games theirs.
#pragma once

#include "base/types.h"

// The mini-games that a player can be in.
enum class EMiniGame : u8 {
    Mini_None = 0,
    Mini_SHZ = 1,
    Mini_NiuNiu = 2,
};

class RoleMiNiGame {};
