// How far the player's purchases have come towards the next VIP level.
#pragma once

#include <optional>
#include <string>

#include "base/types.h"

struct tagRoleVipConfig;

// What the progress shows: "total/need", the bar's part, and the tip with what remains and the level it leads to.
// Nothing when the configuration lacks a level that it needs.
struct VipProgress {
    std::string Text;
    f32 Bar = 0;
    bool AtTop = false;
    u32 Remaining = 0;
    u8 NextLevel = 0;
};
std::optional<VipProgress> ComputeVipProgress(const tagRoleVipConfig& config, u8 vipLevel, u32 totalRecharge);
