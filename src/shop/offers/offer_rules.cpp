/*
 * Works out which step of an activity can be claimed and how the one-time offer's pay is written,
 * from the configuration and progress alone, without touching a window.
 */
#include "base/containers.h"
#include "config/fish_config.h"
#include "shop/offers/offer_windows.h"

namespace {

constexpr u32 GoldItem = 100, DiamondItem = 500;

}  // namespace

std::optional<i32> ClaimableStep(const tagActionConfig& config, const tagRoleActionInfo& info) {
    for (const auto& [stepId, step] : config.EventMap) {
        // The step's ID is used as a bit mask, while the map's key is returned. With ActionStates
        // 1, a step of ID 1 is passed over and one of ID 2 qualifies once its FinishValue is met.
        if ((step.ID & info.ActionStates) == 0 && info.ActionValue >= step.FinishValue)
            return stepId;
    }
    return std::nullopt;
}

// An activity without steps, or a first step without a reward, offers nothing.
OfferPay OneTimeOfferPay(const tagActionConfig* config) {
    OfferPay pay;
    if (!config || config->EventMap.empty())
        return pay;
    const auto reward = FishConfig::Instance().GetRewardOnceByID(config->EventMap.begin()->second.RewardID);
    for (const tagItemOnce& item : reward ? reward->RewardItemVec : std::vector<tagItemOnce>{}) {
        if (item.ItemID == GoldItem)
            pay.Gold = "X" + std::to_string(item.ItemSum);
        else if (item.ItemID == DiamondItem)
            pay.Diamonds = "X" + std::to_string(item.ItemSum);
    }
    return pay;
}
