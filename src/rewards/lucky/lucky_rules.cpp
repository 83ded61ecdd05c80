#include "rewards/lucky/lucky_rules.h"

#include <cmath>

#include "base/format.h"
#include "config/fish_config.h"

namespace {

constexpr u16 RedPacketConsumeType = 2;
constexpr u16 CouponItem = 2300;
constexpr u16 RedPacketItem = 200;
constexpr u32 TenThousand = 10000;

}  // namespace

const RoleLuackConfig& LuckyRules::Wheel() {
    return FishConfig::Instance().m_LuackyConfig;
}

u16 LuckyRules::CouponItemOf(u16 consumeType) {
    switch (consumeType) {
        case CouponsConsumeType:
            return CouponItem;
        case RedPacketConsumeType:
            return RedPacketItem;
        default:
            return consumeType;
    }
}

std::string LuckyRules::RecordAmount(u32 amount) {
    return amount < TenThousand ? Format("X{0}", amount) : Format("X{0}W", amount / TenThousand);
}

const tagItemConfig* LuckyRules::ItemOf(u32 itemId) {
    return FishConfig::Instance().FindItem(itemId);
}

std::optional<tagItemOnce> LuckyRules::FirstItemOf(u16 rewardId) {
    const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    if (!reward || reward->RewardItemVec.empty())
        return std::nullopt;
    return reward->RewardItemVec.front();
}

std::string LuckyRules::IconOf(u32 itemId) {
    const tagItemConfig* config = ItemOf(itemId);
    return config && !config->ItemIcon.empty() ? config->ItemIcon : std::to_string(itemId);
}

f32 LuckyRules::Normalized(f32 degrees) {
    const f32 angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}
