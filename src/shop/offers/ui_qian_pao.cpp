// The cannon offer.
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "shop/offers/offer_support.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/three_pay.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIQianPao);

void UIQianPao::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 activity) {
        // An event before the first frame is dropped, as OnOpen uses widgets that Init has not
        // bound yet. The first frame calls OnOpen anyway and reads the activity's state then.
        if (activity == ShopID && m_Started)
            OnOpen();
    });
}

void UIQianPao::OnShow() {
    ReplayTween<PositionTween>(GetNode());
}

void UIQianPao::OnFirstFrame() {
    m_Started = true;
    // Init must precede OnOpen, which uses mEff at once.
    Init();
    OnOpen();
}

std::span<const WidgetField<UIQianPao>> UIQianPao::DeclaredWidgets() {
    static constexpr WidgetField<UIQianPao> widgets[]{
        WidgetAt<&UIQianPao::BtnClose>("Buttons/Close"),
        WidgetAt<&UIQianPao::BtnCommd>("Buttons/AtBut"),
        WidgetAt<&UIQianPao::mEff>("BG/Sprite1/Ef_ForestChoiceUI"),
        WidgetAt<&UIQianPao::m_CommdIcon>("Buttons/AtBut/Sprite"),
        WidgetAt<&UIQianPao::m_CommdLabel>("Buttons/AtBut/Label"),
        WidgetAt<&UIQianPao::m_CommdPrice>("Buttons/AtBut/Label1"),
        ClickAt<&CloseWindowOf<UIQianPao>>("Buttons/Close"),
    };
    return widgets;
}

void UIQianPao::Init() {
    BindWidgets(*this);
}

// Can run several times while the window stands, once for each event of the activity, so it starts
// from the selling state each time.
void UIQianPao::OnOpen() {
    mEff->SetActive(false);
    // The effect appears only when the window has finished moving in.
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>())
        tween->Finished.Add(this, [this] { mEff->SetActive(true); });
    OnClick(BtnCommd, [] { ThreePay::RequestOffer(RechargeID); });
    if (!PlayerActions().GetActionArray())
        return;  // Until the activities have come, the offer is for sale.
    const auto offer = PlayerActions().GetAction(ShopID);
    // The list of activities is there but this one is not in it, so nothing is left to sell or
    // claim.
    if (!offer)
        return WindowsManager::Instance().Close<UIQianPao>();
    // No step is both reached and unclaimed, so the button goes on selling.
    if (!ClaimableStep(offer->GetConfig(), offer->GetInfo()))
        return;
    // The icon and the price belong to the sale. They give way to the label with the claim's text
    // before the press is bound to Claim.
    m_CommdIcon->SetActive(false);
    m_CommdLabel->SetText(StringTable::GetString("ohtertext51"));
    m_CommdLabel->GetNode().SetActive(true);
    m_CommdPrice->SetActive(false);
    ::OnClick(this, BtnCommd, {}, HeldPress("the window closes on the press"), [this] { Claim(); });
}

// Whichever step was reached, the first is claimed.
void UIQianPao::Claim() {
    PlayerActions().GetActionReward(ShopID, 1);
    // The bar is absent when the hall's buttons do not stand, and the claim goes through without
    // it.
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetQianPaoIcon();
    WindowsManager::Instance().Close<UIQianPao>();
}
