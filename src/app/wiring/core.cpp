/*
 * Supplies labels, overlays and tools with texts, tips, reward details and screen sharing, which
 * they ask for through function hooks. The helpers hold no state and read FishConfig at each call;
 * DescribeReward and IsExItem both start from ItemsOf. Connect assigns them to the hooks.
 */
#include <algorithm>

#include "app/wiring/wiring.h"
#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/global_loading.h"
#include "core/string_table.h"
#include "platform/game_appliction.h"
#include "ui/widgets/label.h"

namespace {

constexpr u8 ExchangeShopId = 5;

// A reward that is not found gives an empty list, so DescribeReward then returns no pictures and
// IsExItem returns false without a test of their own.
std::vector<tagItemOnce> ItemsOf(u32 rewardId) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(static_cast<u16>(rewardId));
    return reward ? reward->RewardItemVec : std::vector<tagItemOnce>();
}

// An item without a configuration keeps its place as nullopt. For a known, an unknown and a known
// item the result is picture, nullopt, picture, so positions still match the reward's items.
std::vector<std::optional<RewardPicture>> DescribeReward(u32 rewardId) {
    std::vector<std::optional<RewardPicture>> pictures;
    for (const tagItemOnce& item : ItemsOf(rewardId)) {
        const tagItemConfig* config = FishConfig::Instance().FindItem(item.ItemID);
        pictures.push_back(config ? std::optional(RewardPicture{config->ItemIcon, item.ItemSum}) : std::nullopt);
    }
    return pictures;
}

// One item is enough, but that same item must be both configured and sold in the exchange shop. A
// missing shop gives false.
bool IsExItem(u16 rewardId) {
    const FishConfig& config = FishConfig::Instance();
    const tagShopConfig* shop = Find(config.m_ShopInfo.ShopMap, ExchangeShopId);
    return shop && std::ranges::any_of(ItemsOf(rewardId), [&](const tagItemOnce& item) {
               const auto sellsIt = [&](const auto& article) { return article.second.ItemInfo.ItemID == item.ItemID; };
               return config.m_ItemInfo.m_ItemMap.contains(item.ItemID) &&
                      std::ranges::any_of(shop->ShopItemMap, sellsIt);
           });
}

// Sharing waits for the callback, because the picture's file has to be saved before its path is
// handed over.
void ShareScreen() {
    GameTools::SaveScreenImage(GameAppliction::ShareImageName, Forever(), [] {
        GameAppliction::GetInstance().Share(
            {.shareType = ShareInfoDate::Picture, .localimageurl = GameAppliction::FullShareImagePathName()});
    });
}

const Wiring Connect([] {
    Label::LookUpText = [](std::string_view key) { return ReplaceAll(StringTable::GetString(key), "\\n", "\n"); };
    GameTools::IsExItem = IsExItem;
    GlobalLoading::LoadingTips = [] { return FishConfig::Instance().TipsText; };
    LevelUpPanel::DescribeReward = DescribeReward;
    LevelUpPanel::ShareScreen = ShareScreen;
});

}  // namespace
