/*
 * Turns rewards into a short list of items with one entry for each id. The overload for reward ids
 * gives each a count of one and passes them to the overload for reward elements, which unpacks
 * them into items, adds up equal ids and then joins the gold. The overload for plain items only
 * adds up, and leaves different kinds of gold apart.
 */
#include "global_ui/rewards/reward_merge.h"

#include <algorithm>

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"

namespace {

constexpr u32 FirstGoldId = 100;
constexpr u32 LastGoldId = 103;
constexpr u32 GoldPileId = 101;
constexpr u32 MostLooseGold = 10000;

bool IsGold(const tagItemOnce& item) {
    return item.ItemID >= FirstGoldId && item.ItemID <= LastGoldId;
}

// The joined gold takes the place of the kind with the highest id.
std::vector<tagItemOnce> JoinGold(const std::vector<tagItemOnce>& items) {
    u32 total = 0;
    u32 highestId = 0;
    // A first pass finds the sum and the highest id, since the place of the joined entry is known
    // only after all kinds are seen.
    for (const tagItemOnce& item : items) {
        if (IsGold(item)) {
            total += item.ItemSum;
            highestId = std::max(highestId, item.ItemID);
        }
    }
    std::vector<tagItemOnce> joined;
    for (const tagItemOnce& item : items) {
        // Expects merged input, where each id occurs once; a repeated highest id would add the
        // total twice. For example, 4000 of id 100 and 7000 of id 102 become 11000 of id 101, in
        // the place of 102. A total of exactly 10000 keeps id 100.
        if (!IsGold(item))
            joined.push_back(item);
        else if (item.ItemID == highestId && total > 0)
            joined.emplace_back(total > MostLooseGold ? GoldPileId : FirstGoldId, total, 0);
    }
    return joined;
}

}  // namespace

std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<tagItemOnce>& items) {
    std::vector<tagItemOnce> merged;
    for (const tagItemOnce& item : items) {
        if (const auto same = std::ranges::find(merged, item.ItemID, &tagItemOnce::ItemID); same != merged.end())
            same->ItemSum += item.ItemSum;
        else
            merged.push_back(item);
    }
    return merged;
}

std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<RewardElement>& rewards) {
    std::vector<tagItemOnce> items;
    for (const auto& [rewardId, times] : rewards) {
        if (const auto reward = FishConfig::Instance().GetRewardOnceByID(rewardId)) {
            for (const tagItemOnce& item : reward->RewardItemVec)
                items.emplace_back(item, times);
        }
    }
    // Equal ids are added up first, as JoinGold relies on it.
    return JoinGold(MergeRewardItemVec(items));
}

std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<u16>& rewardIds) {
    std::vector<RewardElement> rewards;
    rewards.reserve(rewardIds.size());
    for (const u16 rewardId : rewardIds)
        rewards.push_back({rewardId, 1});
    return MergeRewardItemVec(rewards);
}
