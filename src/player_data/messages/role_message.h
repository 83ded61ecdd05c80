// Text that the whole server sees: sends the player's loudspeaker message, and passes broadcasts on for display.
#pragma once

#include <string>

#include "base/hook.h"
#include "base/types.h"

struct NetCmdBase;

class RoleMessage {
public:
    static inline Hook<void()> HornMessageSent;

    // It rolls by StepNum times, StepSec seconds apart. False when refused and nothing was sent.
    bool SendMessageToServer(const std::string& StrMessage, u32 MessageColor, u8 StepNum, u8 StepSec);

    bool HandleCmd(const NetCmdBase& obj);
};
