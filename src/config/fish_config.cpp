/*
 * Puts freshly read tables in force and answers lookups in them, and gives GlobalEffectConfig its
 * own copy of the catch-effect rules.
 */
#include "config/fish_config.h"

#include <algorithm>

#include "base/containers.h"

void FishConfig::Adopt(GameTables tables) {
    static_cast<GameTables&>(*this) = std::move(tables);

    // Has to follow the move, which brings the new rules into m_StateEffects.
    GlobalEffectConfig::mStateList = m_StateEffects;
    const auto lowest = std::ranges::min_element(m_StateEffects, {}, &SceneFishEffectState::MinRate);
    // Without rules there is no smallest rate to read, so 0 is published.
    GlobalEffectConfig::MinRate = lowest != m_StateEffects.end() ? lowest->MinRate : 0;
}

std::optional<tagRewardOnce> FishConfig::GetRewardOnceByID(u16 rewardId) const {
    if (const auto* reward = Find(m_RewardConfig.RewardMap, rewardId))
        return *reward;
    return std::nullopt;
}

const tagItemConfig* FishConfig::FindItem(u32 itemId) const {
    return Find(m_ItemInfo.m_ItemMap, itemId);
}

u32 FishConfig::GetWriteSec() const {
    // 05:30 gives 5 * 3600 + 30 * 60 = 19800.
    return m_FishUpdate.UpdateHour * 3600u + m_FishUpdate.UpdateMin * 60u;
}

DateTime FishConfig::GetMinDateTime(DateTime time) {
    return time.Date().AddMinutes(time.Hour() * 60 + time.Minute());
}
