// Makes the pair of a stage, and knows which stage lies forward and back.
#pragma once

#include "base/hook.h"
#include "core/logic/logic.h"

class LogicFlowManager {
public:
    // Fills in the two objects of a pair whose type is set.
    static inline Hook<void(LogicRuntimeData& pair)> CreateLogic;

    static LogicPair GetLogic(LogicType type);
    // Null, and logged, where there is no such neighbour.
    static LogicPair GetForwardLogic(LogicType type);
    static LogicPair GetBackLogic(LogicType type);
};
