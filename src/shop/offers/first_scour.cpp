// The one-time offer.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/int256.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "shop/offers/offer_support.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/three_pay.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FirstScour);

bool FirstScour::IsOffered() {
    const int256* claimed = Me().GetActionStates();
    if (claimed && int256Function::GetBitStates(*claimed, ActivityID))
        return false;
    const auto offer = PlayerRole::Instance().ActionManager().GetAction(ActivityID);
    return offer && offer->GetConfig().IsInTime();
}

void FirstScour::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateFirstScour, [this] { UpdateData(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8) { UpdateData(); });
    // The last claim ends the activity, which is announced for the whole list.
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { UpdateData(); });
    m_ActivityID = ActivityID;
    // It can always be closed, even when there is no offer to show.
    OnClick("Close", [this] { Close(); });
    const auto offer = PlayerActions().GetAction(m_ActivityID);
    if (!offer)
        return;
    const tagActionConfig& config = offer->GetConfig();
    const OfferPay pay = OneTimeOfferPay(&config);
    GameTools::SetLabelText(&GetNode(), "gold", pay.Gold);
    GameTools::SetLabelText(&GetNode(), "diamonds", pay.Diamonds);
    // An activity without steps offers nothing to buy or claim.
    if (config.EventMap.empty()) {
        GameTools::SetActive(&GetNode(), "Get", false);
        return GameTools::SetActive(&GetNode(), "Buy", false);
    }
    tag = config.EventMap.begin()->second;
    OnClick("Get", [this] { OnBuy(); });
    OnClick("Buy", [this] { OnBuy(); });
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
    GameTools::SetActive(&GetNode(), "Get", reached);
    GameTools::SetActive(&GetNode(), "Buy", !reached);
    if (reached)
        id = first.ID;
}

void FirstScour::OnBuy() {
    if (id != NoStep)
        PlayerActions().GetActionReward(m_ActivityID, id);
    else
        ThreePay::StorePurchase(ThreePay::OneCoinProduct);
}

void FirstScour::Close() {
    if (PlayerActions().GetFirstRechargeAction()) {
        UIFirstPunchWnd::IsPCOpen = true;
        WindowsManager::Instance().Open<UIFirstPunchWnd>();
    }
    WindowsManager::Instance().Close<FirstScour>();
}
