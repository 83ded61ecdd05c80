// The first-charge gift.
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "shop/offers/offer_support.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/three_pay.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIFirstPunchWnd);

void UIFirstPunchWnd::OnCreate() {
    // The purchase pays through the activity, which then turns the button into the claim.
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 activity) {
        if (activity == ActivityID)
            SetButton();
    });
    OnOpen();
}

void UIFirstPunchWnd::OnShow() {
    ReplayTween<ScaleTween>(GetNode());
}

// A window can close itself once it stands, on its first frame.
void UIFirstPunchWnd::OnFirstFrame() {
    if (!PlayerActions().GetFirstRechargeAction())
        WindowsManager::Instance().Close<UIFirstPunchWnd>();
}

std::span<const WidgetField<UIFirstPunchWnd>> UIFirstPunchWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIFirstPunchWnd> widgets[]{
        WidgetAt<&UIFirstPunchWnd::BtnClose>("Close"),
        WidgetAt<&UIFirstPunchWnd::BtnRecharge>("Bg/BtnRecharge"),
        WidgetAt<&UIFirstPunchWnd::FirstPunchLabel>("Bg/BtnRecharge/Label"),
        WidgetAt<&UIFirstPunchWnd::mitem>("Scroll View/item"),
        WidgetAt<&UIFirstPunchWnd::Rewards>("Scroll View/Rewards"),
        WidgetAt<&UIFirstPunchWnd::mLaun>("Bg/bg/Laun"),
        ClickAt<&UIFirstPunchWnd::OnClose>("Close"),
    };
    return widgets;
}

void UIFirstPunchWnd::OnOpen() {
    BindWidgets(*this);
    if (!PlayerActions().GetFirstRechargeAction())
        return;  // It closes on its first frame.
    SetButton();

    ShowGift();
}

// Once anything has been bought the gift is claimed; before, the button buys the first-charge offer.
void UIFirstPunchWnd::SetButton() {
    const auto first = PlayerActions().GetFirstRechargeAction();
    if (!first)
        return;
    const bool bought = first->GetValue() > 0;
    FirstPunchLabel->SetText(StringTable::GetString(bought ? "VD_ButtonGet" : "first_punch_buy"));
    if (bought)
        ::OnClick(this, BtnRecharge, {}, HeldPress("the window closes on the press"), [this] { Claim(); });
    else
        OnClick(BtnRecharge, [] { ThreePay::RequestOffer(RechargeID); });
}

void UIFirstPunchWnd::OnClose() {
    if (std::exchange(IsPCOpen, false))
        GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
    WindowsManager::Instance().Close<UIFirstPunchWnd>();
}

void UIFirstPunchWnd::Claim() {
    EventsManager::UINotificationEvents(UIEvent::UpdateBtnsGrid);
    PlayerActions().GetFirstRechargeReward();
    WindowsManager::Instance().Close<UIFirstPunchWnd>();
}
