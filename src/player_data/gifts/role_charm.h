// Charm. Every player carries a count of each kind of charm gift received; this weighs the counts and gives such gifts.
#pragma once

#include <span>

#include "base/types.h"

struct NetCmdBase;

class RoleCharm {
public:
    i32 GetCharmValue() const;
    // 0 for anyone but the player and those at the table.
    i32 GetCharmValue(u32 dwUserID) const;
    i32 GetCharmValue(std::span<const u32> charmInfo) const;

    // Pays with items from the bag, or else with money. False when refused and nothing was sent.
    bool AddTargetCharm(u32 dwDestUserID, u8 CharmIndex, u32 ItemSum) {
        return SendAddTargetUserCharm(dwDestUserID, CharmIndex, ItemSum);
    }

    bool HandleCmd(const NetCmdBase& obj);

private:
    bool SendAddTargetUserCharm(u32 userId, u8 charmIndex, u32 count);
};
