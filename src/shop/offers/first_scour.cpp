// The one-time offer.
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/int256.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "shop/offers/offer_support.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/three_pay.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(FirstScour);

bool FirstScour::IsOffered() {
    const int256* claimed = Me().GetActionStates();
    if (claimed && int256Function::GetBitStates(*claimed, ActivityID))
        return false;
    const auto offer = PlayerRole::Instance().ActionManager().GetAction(ActivityID);
    return offer && offer->GetConfig().IsInTime();
}

std::span<const WidgetField<FirstScour>> FirstScour::DeclaredWidgets() {
    static constexpr WidgetField<FirstScour> widgets[]{
        // What the offer pays.
        WidgetAt<&FirstScour::m_Gold>("gold"),
        WidgetAt<&FirstScour::m_Diamonds>("diamonds"),
        // Buy before the step is reached, claim after.
        WidgetAt<&FirstScour::m_Buy>("Buy"),
        WidgetAt<&FirstScour::m_Get>("Get"),
        // It can always be closed, even when there is no offer to show.
        ClickAt<&FirstScour::Close>("Close"),
    };
    return widgets;
}

void FirstScour::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateFirstScour, [this] { UpdateData(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8) { UpdateData(); });
    // The last claim ends the activity, which is announced for the whole list.
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { UpdateData(); });
    m_ActivityID = ActivityID;
    BindWidgets(*this);
    const auto offer = PlayerActions().GetAction(m_ActivityID);
    if (!offer)
        return;
    const tagActionConfig& config = offer->GetConfig();
    const OfferPay pay = OneTimeOfferPay(&config);
    m_Gold->SetText(pay.Gold);
    m_Diamonds->SetText(pay.Diamonds);
    // An activity without steps offers nothing to buy or claim.
    if (config.EventMap.empty()) {
        m_Get->SetActive(false);
        return m_Buy->SetActive(false);
    }
    tag = config.EventMap.begin()->second;
    // Only an offer with a step to buy or claim answers its buttons.
    ::OnClick(this, m_Get, {}, m_Claim.Press(), [this] { return OnBuy(); });
    ::OnClick(this, m_Buy, {}, m_Claim.Press(), [this] { return OnBuy(); });
    UpdateData();
}

void FirstScour::OnShow() {
    ReplayTween<PositionTween>(GetNode());
}

// An offer that was done with before the window stood closes it now.
void FirstScour::OnFirstFrame() {
    UpdateData();
}

void FirstScour::UpdateData() {
    const int256* claimed = Me().GetActionStates();
    if (claimed && int256Function::GetBitStates(*claimed, ActivityID))
        return WindowsManager::Instance().Close<FirstScour>();
    if (!PlayerActions().GetActionArray())
        return;
    const auto offer = PlayerActions().GetAction(m_ActivityID);
    if (!offer || offer->GetConfig().EventMap.empty())
        return;
    const tagActionEventConfig& first = offer->GetConfig().EventMap.begin()->second;
    const bool reached = offer->GetValue() >= first.FinishValue;
    m_Get->SetActive(reached);
    m_Buy->SetActive(!reached);
    if (reached)
        id = first.ID;
}

bool FirstScour::OnBuy() {
    if (id != NoStep)
        return m_Claim.Send(m_ActivityID, id);
    ThreePay::StorePurchase(ThreePay::OneCoinProduct);  // The store's own guard holds it, and its wait box.
    return false;
}

void FirstScour::Close() {
    if (PlayerActions().GetFirstRechargeAction()) {
        UIFirstPunchWnd::IsPCOpen = true;
        WindowsManager::Instance().Open<UIFirstPunchWnd>();
    }
    WindowsManager::Instance().Close<FirstScour>();
}
