/*
 * Starts the managers on entering the stage, and logs failures before recording them.
 */
#include "core/logic/init_logic.h"

#include "base/log.h"

void InitLogic::SetInitFailed() {
    LogError("SetInitFailed");
    RecordFailure();
}

bool InitLogic::Init(ILogicUI&, const LogicParams&) {
    StartManagers();
    return true;
}
