// The cannon offer.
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

REGISTER_WINDOW(UIQianPao);

void UIQianPao::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 activity) {
        if (activity == ShopID && m_Started)
            OnOpen();
    });
}

void UIQianPao::OnShow() {
    ReplayTween<PositionTween>(GetNode());
}

void UIQianPao::OnFirstFrame() {
    m_Started = true;
    Init();
    OnOpen();
}

std::span<const WidgetField<UIQianPao>> UIQianPao::DeclaredWidgets() {
    static constexpr WidgetField<UIQianPao> widgets[]{
        WidgetAt<&UIQianPao::BtnClose>("Buttons/Close"),
        WidgetAt<&UIQianPao::BtnCommd>("Buttons/AtBut"),
        WidgetAt<&UIQianPao::mEff>("BG/Sprite1/Ef_ForestChoiceUI"),
    };
    return widgets;
}

void UIQianPao::Init() {
    BindWidgets(*this);
}

void UIQianPao::OnOpen() {
    mEff->SetActive(false);
    OnClick("Buttons/Close", [] { WindowsManager::Instance().Close<UIQianPao>(); });
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>())
        tween->Finished.Add(this, [this] { mEff->SetActive(true); });
    OnClick("Buttons/AtBut", [] { ThreePay::RequestOffer(RechargeID); });
    if (!PlayerActions().GetActionArray())
        return;  // Until the activities have come, the offer is for sale.
    const auto offer = PlayerActions().GetAction(ShopID);
    if (!offer)
        return WindowsManager::Instance().Close<UIQianPao>();
    if (!ClaimableStep(offer->GetConfig(), offer->GetInfo()))
        return;
    GameTools::SetActive(BtnCommd, "Sprite", false);
    GameTools::SetLabelText(BtnCommd, "Label", StringTable::GetString("ohtertext51"));
    GameTools::SetActive(BtnCommd, "Label", true);
    GameTools::SetActive(BtnCommd, "Label1", false);
    OnClick("Buttons/AtBut", [this] { Claim(); });
}

// Whichever step was reached, the first is claimed.
void UIQianPao::Claim() {
    PlayerActions().GetActionReward(ShopID, 1);
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetQianPaoIcon();
    WindowsManager::Instance().Close<UIQianPao>();
}
