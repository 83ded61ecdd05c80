// Adds equal items together for showing, in the order in which they were first met.
#pragma once

#include <vector>

#include "config/tables/items.h"

struct RewardElement;

std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<tagItemOnce>& items);
// These two skip unknown rewards, and join the four kinds of gold into one.
std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<RewardElement>& rewards);
std::vector<tagItemOnce> MergeRewardItemVec(const std::vector<u16>& rewardIds);
