/*
 * Tests whether an item is a forging material, and rebuilds the price list of fish from
 * FishDataList.
 */
#include "config/settings/battle_settings.h"

#include <algorithm>

#include "base/containers.h"

bool BulletSetting::IsMaterial(u32 itemId) {
    return Has(Material_ids, itemId);
}

void FishSetting::SortByGold() {
    SortFishList.clear();
    for (std::size_t index = 0; index < FishDataList.size(); ++index) {
        const FishData& fish = FishDataList[index];
        if (fish.Gold != 0 && fish.IsFakeFish == 0)
            SortFishList.push_back({static_cast<u8>(index), fish.ID, fish.Gold});
    }
    // Stable, so fish of equal Gold keep their order in FishDataList.
    std::ranges::stable_sort(SortFishList, {}, &OrderFishByGold::Gold);
}
