/*
 * Decides whether an article is on sale and looks up shop links and table groups, giving null when
 * nothing matches.
 */
#include "config/tables/shops.h"

#include "base/containers.h"

bool tagShopItemConfig::IsInTime(DateTime now) const {
    return TimeVec.empty() || std::ranges::any_of(TimeVec, [now](const tagShopItemTimeConfig& period) {
               // Both ends count: 2 hours from 10:00 still include 12:00:00.
               return now >= period.BeginTime && now <= period.BeginTime.AddHours(period.LastHour);
           });
}

bool FishTableGroup::IsInGroup(u8 tableId) const {
    return Has(TableList, tableId);
}

const FishSkillToShop* FishScriptMap::GetSkillToShopInfoByID(u8 skillType, u8 rateType) const {
    // The key packs both types as GetID does: skill 2 with rate 5 gives 2 * 256 + 5 = 517.
    return Find(m_SkillToShopMap, FishSkillToShop{.SkillType = skillType, .RateType = rateType}.GetID());
}

const std::vector<u8>* FishScriptMap::GetTableGroupList(u8 tableId) const {
    const auto* group = FindIf(m_TableGroup, [tableId](const auto& entry) { return entry.second.IsInGroup(tableId); });
    return group ? &group->second.TableList : nullptr;
}
