// The start-up stage, and the count through which loaders tell it that they have begun, finished or failed.
#pragma once

#include "base/hook.h"
#include "core/logic/logic.h"

class InitLogic final : public ILogic {
public:
    // Starts the procedure that brings the managers up in order.
    static inline Hook<void()> StartManagers;

    static void StartInit() { ++ms_InitStartCount; }
    static void EndInit() { ++ms_InitEndCount; }
    static bool IsCompletion() { return ms_InitStartCount == ms_InitEndCount; }

    // A failure lasts. RecordFailure is the form that logs nothing.
    static void SetInitFailed();
    static void RecordFailure() { ms_State = false; }
    static bool HasFailed() { return !ms_State; }

    bool Init(ILogicUI& ui, const LogicParams& params) override;

private:
    static inline bool ms_State = true;
    static inline i32 ms_InitStartCount = 0;
    static inline i32 ms_InitEndCount = 0;
};
