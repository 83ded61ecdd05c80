/*
 * Turns the local player's VIP level into counts and multipliers. Each public method names a
 * field, and Bonus fetches it from the VipMap entry for the level that Me() reports. Count then
 * adds the bonus to a configured default, while Multiplier turns it from a percentage into a
 * factor.
 */
#include "player/role_vip.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "player/managers/manager_set.h"
#include "player/role_info.h"

namespace {

const ManagerRegistration<RoleVip> Registration;

// Gives 0 at level 0, even if VipMap has an entry for it, and at a level that has no entry.
template <class Amount>
Amount Bonus(Amount tagVipEffer::*field) {
    const u8 level = Me().GetVipLevel();
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, level);
    return level != 0 && vip ? vip->TotalLevel.*field : 0;
}

// The u8 operands add up as int, so 200 + 100 reaches Saturate as 300 instead of wrapping to 44.
u8 Count(u8 tagRoleVipConfig::*base, u8 tagVipEffer::*addition) {
    return Saturate<u8>(FishConfig::Instance().m_VipConfig.*base + Bonus(addition));
}

// A bonus of 25 gives 1.25. Casting first keeps the sum from wrapping in u32 and the division from
// dropping the fraction.
f32 Multiplier(u32 tagVipEffer::*percent) {
    return (static_cast<f32>(Bonus(percent)) + 100) / 100;
}

}  // namespace

u8 RoleVip::GetLauncherReBoundNum() const {
    return Count(&tagRoleVipConfig::DefaultLauncherReBoundNum, &tagVipEffer::LauncherReBoundNum);
}

u8 RoleVip::GetUseMedalSum() const {
    return Count(&tagRoleVipConfig::DefaultUseMedalSum, &tagVipEffer::AddUseMedalSum);
}

u32 RoleVip::AddAlmsSum() const {
    return Count(&tagRoleVipConfig::DefaultAlmsSum, &tagVipEffer::AddAlmsSum);
}

f32 RoleVip::AddMonthScoreRate() const {
    return Multiplier(&tagVipEffer::AddMonthScoreRate);
}

f32 RoleVip::AddReChargeRate() const {
    return Multiplier(&tagVipEffer::AddReChargeRate);
}

f32 RoleVip::AddCatchFishRate() const {
    return Multiplier(&tagVipEffer::AddCatchFishRate);
}

f32 RoleVip::AddAlmsRate() const {
    return Multiplier(&tagVipEffer::AddAlmsRate);
}
