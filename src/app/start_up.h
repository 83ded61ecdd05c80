// The start-up stage's work: it brings up, one in a frame, the managers that need the configuration.
#pragma once

#include "core/logic/logic.h"
#include "engine/routine.h"

// Ends by asking for the logon stage, or with the message that the game cannot start.
Routine MainInitProcedure();

class InitLogicUI final : public ILogicUI {
public:
    bool Init(ILogic& logic, const LogicParams& params) override;
};
