// Purchases that leave the game through the phone's store, and the payment-method window, which nothing opens yet: it
// only makes an order id for its one method.
#pragma once

#include <string>
#include <string_view>

#include "config/channel/channel.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

// One purchase request.
struct PayData {
    GamePlatformAppliction::PayType paytype = GamePlatformAppliction::PayType::AppStorePay;
    i32 itemid = 0;
    std::string itemname;
    i32 price = 0;
    i32 count = 0;
    std::string aliPostHttp;
    std::string weChatPostHttp;
    std::string customParams;
    std::string orderid;
    u32 appstoreid = 0;
};

class ThreePay final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/Pay/Pay";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static std::span<const WidgetField<ThreePay>> DeclaredWidgets();
    // The store products that the game sells by name; every other recharge entry is sold as RechargeProduct(id).
    static constexpr std::string_view MonthCardProduct = "com.qz.morvane.month";
    static constexpr std::string_view OneCoinProduct = "com.qz.morvane.one";
    static constexpr std::string_view RechargeProductPrefix = "com.qz.morvane.recharge";

    static std::string RechargeProduct(u32 rechargeId);
    // The store purchase: on Android the host buys the product for the logged-on web account; elsewhere nothing. A
    // press while an earlier purchase waits for the store's answer buys nothing.
    static void StorePurchase(std::string_view productId);

    // An offer's purchase: the store purchase of its recharge entry.
    static void BuyShopPay(const std::string& orderText, u32 itemId, const std::string& name, i32 price, i32 count,
                           u32 appStoreId);
    static void ShowPayWindow(const PayData& data);

    // The text that names a player's purchase of a recharge entry: user id × 2^32 + entry, in decimal, in Base64.
    static std::string OrderText(u32 userId, u32 rechargeId);
    // Builds the request of an offer from its recharge entry; false when the configuration lacks it.
    static bool RequestOffer(u32 rechargeId);

    static std::string GenerrateOrderID();
    // The order id of a user at a local time, with the random draw: every part in plain decimal, one after another.
    static std::string MakeOrderID(u32 userId, i32 year, i32 hour, i32 minute, i32 second, i32 millisecond, u32 draw);

    void OnAPay();
    void OnWeChatType() {}
    void OnBreak();

    const PayData& Info() const { return payInfo; }

private:
    void OnCreate() override;
    void OnShow() override;

    PayData payInfo;
    Ref<class AlphaTween> alpha;
    Ref<class PositionTween> position;
    Ref<class ScaleTween> scale, alibtn, wechatbtn;
};
