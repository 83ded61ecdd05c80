// Shared by the source files of RoleMonth.
#pragma once

#include "config/fish_config.h"

// Null for an id that is not configured.
inline const tagMonthConfig* FindMatch(u8 matchId) {
    return Find(FishConfig::Instance().m_MatchInfo.m_MonthMap, matchId);
}

// The price and gain of a player's next purchase of match gold; null when there is none to make.
inline const tagMonthConvert* NextGoldPurchase(const tagMonthConfig& match, u8 purchasesMade) {
    if (purchasesMade == std::numeric_limits<u8>::max())
        return nullptr;
    return Find(match.m_ConvertMap, static_cast<u8>(purchasesMade + 1));
}
