// The way from the start of the program to the first screen.
#pragma once

#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "tests/rig/game.h"

// Runs until the stage is the current one and the loading view has gone.
inline void RunUntilStage(Game& game, LogicType stage) {
    game.RunUntil([stage] { return LogicManager::Instance().ActiveLogicType() == stage && !GlobalLoading::IsUp(); },
                  "the stage to be on screen");
}
