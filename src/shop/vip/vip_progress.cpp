/*
 * Works out the progress towards the next VIP level from the configuration and the player's total
 * alone, without touching the window that shows it.
 */
#include "shop/vip/vip_progress.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"

namespace {

// Both sums are held in tenths of the unit shown, and the division drops the rest: a total of 259
// with 1000 needed reads "25/100".
std::string ProgressText(u32 total, u32 need) {
    return Format("{0}/{1}", total / 10, need / 10);
}

}  // namespace

std::optional<VipProgress> ComputeVipProgress(const tagRoleVipConfig& config, u8 vipLevel, u32 totalRecharge) {
    u32 need = 0;
    u8 next = 0;
    // Level 0 is measured against the entry of level 1, so the configuration needs no entry for
    // level 0 itself.
    if (vipLevel == 0) {
        const tagVipOnce* first = Find(config.VipMap, u8{1});
        if (!first)
            return std::nullopt;
        need = first->NeedRechatgeRMBSum;
        next = first->VipLevel;
    } else {
        const tagVipOnce* entry = Find(config.VipMap, vipLevel);
        if (!entry)
            return std::nullopt;
        // The top is marked by an upper level of 0 or of one past the maximum. The text then sets
        // the total against the level's own need, with a full bar. The sum is made in u32, so a
        // maximum of 255 gives 256 and does not wrap to 0.
        if (entry->UpperVipLevel == 0 || u32{entry->UpperVipLevel} == u32{config.MaxVipLevel} + 1)
            return VipProgress{ProgressText(totalRecharge, entry->NeedRechatgeRMBSum), 1, true, 0, 0};
        const tagVipOnce* upper = Find(config.VipMap, entry->UpperVipLevel);
        if (!upper)
            return std::nullopt;
        need = upper->NeedRechatgeRMBSum;
        next = entry->UpperVipLevel;
    }
    // A level that needs nothing is reached already.
    const f32 bar = need == 0 ? 1.0f : std::clamp(static_cast<f32>(totalRecharge) / static_cast<f32>(need), 0.0f, 1.0f);
    // The test keeps the unsigned subtraction from wrapping when the total has passed the need.
    // With 1000 needed and 250 paid the bar stands at 0.25 and 75 remain.
    const u32 remaining = need >= totalRecharge ? (need - totalRecharge) / 10 : 0;
    return VipProgress{ProgressText(totalRecharge, need), bar, false, remaining, next};
}
