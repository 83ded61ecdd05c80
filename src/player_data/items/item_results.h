// The two managers that only take answers: to opening a package, and to the work of the forge. RoleItem and the
// fish-coin panel send the requests.
#pragma once

#include "base/hook.h"
#include "base/types.h"

struct NetCmdBase;

class RolePackage {
public:
    bool HandleCmd(const NetCmdBase& obj);
};

class RoleForge {
public:
    static inline Hook<void(bool success, u8 rateIndex, u8 returnedStones)> Forged;

    bool HandleCmd(const NetCmdBase& obj);
};
