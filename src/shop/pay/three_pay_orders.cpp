// Purchases through the phone's store, and the texts that name an order.
#include "base/clock.h"
#include "base/containers.h"
#include "base/digest.h"
#include "base/random.h"
#include "config/fish_config.h"
#include "core/scene_main.h"
#include "platform/game_appliction.h"
#include "player/roles/role_me.h"
#include "shop/pay/three_pay.h"

namespace {
constexpr i32 LargestDraw = 999'999'999;  // Never drawn.
}  // namespace

std::string ThreePay::RechargeProduct(u32 rechargeId) {
    return std::string(RechargeProductPrefix) + std::to_string(rechargeId);
}

void ThreePay::StorePurchase(std::string_view productId) {
    if (SceneMain::Platform() == RuntimePlatform::Android)
        GameAppliction::GetInstance().BuyInStore(std::string(productId));
}

// The store names the entry; the order text, name, price, count and store id are what a payment page would be given.
void ThreePay::BuyShopPay(const std::string& /*orderText*/, u32 itemId, const std::string& /*name*/, i32 /*price*/,
                          i32 /*count*/, u32 /*appStoreId*/) {
    StorePurchase(RechargeProduct(itemId));
}

std::string ThreePay::OrderText(u32 userId, u32 rechargeId) {
    const std::string number = std::to_string(u64{userId} * 4'294'967'296ULL + rechargeId);
    return Base64Encode(AsBytes(number));
}

bool ThreePay::RequestOffer(u32 rechargeId) {
    const tagFishRechargeInfo* entry = Find(FishConfig::Instance().m_FishRecharge.m_FishRechargeMap, rechargeId);
    if (!entry)
        return false;
    BuyShopPay(OrderText(Me().GetUserID(), rechargeId), rechargeId, entry->Name,
               static_cast<i32>(entry->dDisCountPrice), 1, entry->AppStoreID);
    return true;
}

std::string ThreePay::MakeOrderID(u32 userId, i32 year, i32 hour, i32 minute, i32 second, i32 millisecond, u32 draw) {
    std::string id = std::to_string(userId);
    for (const i32 part : {year, hour, minute, second, millisecond})
        id += std::to_string(part);
    return id + std::to_string(draw);
}

std::string ThreePay::GenerrateOrderID() {
    const DateTime now = Clock::Current().LocalNow();
    const auto draw = static_cast<u32>(Random::Shared().Range(0, LargestDraw));
    return MakeOrderID(Me().GetUserID(), now.Year(), now.Hour(), now.Minute(), now.Second(), now.Millisecond(), draw);
}
