// The manager of the answers to the work of the forge: changing a rate, breaking up and composing items, and turning
// them into fish coins or gold bullets. RoleItem and the fish-coin panel send the requests.
#pragma once

#include "base/hook.h"
#include "base/types.h"

struct NetCmdBase;

class RoleForge {
public:
    static inline Hook<void(bool success, u8 rateIndex, u8 returnedStones)> Forged;
    static inline Hook<void()> FishCoinsConverted;

    bool HandleCmd(const NetCmdBase& obj);
};
