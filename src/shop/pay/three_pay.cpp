/*
 * Runs the payment-method window: it binds the window's buttons, replays its opening tween at each
 * showing, and notes the chosen method and an order id in payInfo.
 */
#include "shop/pay/three_pay.h"

#include "base/log.h"
#include "config/server_setting.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(ThreePay);

void ThreePay::ShowPayWindow(const PayData& data) {
    // Only logs the item's id; the window is not opened and the request is not kept.
    LogError("ThreePay: the payment-method window takes no purchase ({})", data.itemid);
}

std::span<const WidgetField<ThreePay>> ThreePay::DeclaredWidgets() {
    static constexpr WidgetField<ThreePay> widgets[]{
        // These widgets may be absent from the layout, which is why OnShow tests scale before
        // playing it. Two different tweens are looked up on the same node "1".
        OptionalWidgetAt<&ThreePay::alpha>("1"),
        OptionalWidgetAt<&ThreePay::position>("1"),
        OptionalWidgetAt<&ThreePay::scale>("2"),
        OptionalWidgetAt<&ThreePay::alibtn>("alipay/bg"),
        OptionalWidgetAt<&ThreePay::wechatbtn>("wechatpay/bg"),
        ClickAt<&ThreePay::OnBreak>("1/break"),
        ClickAt<&ThreePay::OnAPay>("alipay/bg"),
        ClickAt<&ThreePay::OnWeChatType>("wechatpay/bg"),
    };
    return widgets;
}

void ThreePay::OnCreate() {
    BindWidgets(*this);
    GameAppliction::GetInstance().connectService();
}

void ThreePay::OnShow() {
    if (scale) {
        scale->Restart();
        scale->PlayForward();
    }
}

void ThreePay::OnAPay() {
    // Only the method, its post address and the order id are filled in; each press draws a new id.
    // Info() exposes the result.
    payInfo.paytype = GamePlatformAppliction::PayType::AliType;
    payInfo.aliPostHttp = ServerSetting::httpConfig.aliposthttp;
    payInfo.orderid = GenerrateOrderID();
}

void ThreePay::OnBreak() {
    WindowsManager::Instance().Close<ThreePay>();
}
