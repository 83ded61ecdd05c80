/*
 * Looks a reward up in FishConfig and joins its first item's configuration with its amount; the
 * item is held by reference, not copied.
 */
#include "scene_skills/prizes/prize.h"

#include "config/fish_config.h"

std::optional<Prize> Prize::Of(u16 rewardId) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    if (!reward || reward->RewardItemVec.empty())
        return std::nullopt;
    const tagItemOnce& first = reward->RewardItemVec.front();
    const tagItemConfig* item = FishConfig::Instance().FindItem(first.ItemID);
    return item ? std::optional(Prize{*item, first.ItemSum}) : std::nullopt;
}
