/*
 * Drives three hall windows whose button either starts a purchase or claims a reward, depending on
 * how far the player's activity has come. Each window reads the activity again from the role's
 * action manager when an activity event arrives, so a purchase that has gone through changes the
 * button while the window stands. The first-frame handlers also close a window whose offer is
 * gone. Closing the one-time offer can open the first-charge gift, and the static IsPCOpen carries
 * over that the gift should lead on to the shop.
 */
#include "shop/offers/offer_windows.h"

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
#include "shop/pay/three_pay.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u32 GoldItem = 100, DiamondItem = 500;

RoleActionManager& Actions() {
    return PlayerRole::Instance().ActionManager();
}

template <class Tween>
void Replay(Node& node) {
    // Restart comes before PlayForward so that a tween which has already run plays from its
    // beginning when the window shows again. A window without such a tween simply appears.
    if (const Ref<Tween> tween = node.Get<Tween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

std::string CountText(u32 count) {
    return "X" + GameTools::GetBitNumberWNumFont("", count, 10000, 0, "0000");
}

}  // namespace

std::optional<i32> ClaimableStep(const tagActionConfig& config, const tagRoleActionInfo& info) {
    for (const auto& [stepId, step] : config.EventMap) {
        // A step is taken as claimed when its ID shares a bit with ActionStates, and reaching
        // FinishValue exactly is enough. With ActionStates 1 and ActionValue 10, a step of ID 1 is
        // skipped, and one of ID 2 with FinishValue 10 has its key returned.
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
    // A missing reward becomes an empty list, so the loop does nothing and both texts keep their
    // "0". Otherwise a gold item with a sum of 5000 gives "X5000". Should an item come twice, the
    // later sum replaces the earlier one; they are not added up.
    for (const tagItemOnce& item : reward ? reward->RewardItemVec : std::vector<tagItemOnce>{}) {
        if (item.ItemID == GoldItem)
            pay.Gold = "X" + std::to_string(item.ItemSum);
        else if (item.ItemID == DiamondItem)
            pay.Diamonds = "X" + std::to_string(item.ItemSum);
    }
    return pay;
}

// The first-charge gift.

REGISTER_WINDOW(UIFirstPunchWnd);

void UIFirstPunchWnd::OnCreate() {
    // The purchase pays through the activity, which then turns the button into the claim.
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 activity) {
        // The event is raised for other activities too, and only the gift's own changes the
        // button. SetButton then reads the value afresh, as the event carries just the activity's
        // number.
        if (activity == ActivityID)
            SetButton();
    });
    OnOpen();
}

void UIFirstPunchWnd::OnShow() {
    Replay<ScaleTween>(GetNode());
}

// A window can close itself once it stands, on its first frame.
void UIFirstPunchWnd::OnFirstFrame() {
    if (!Actions().GetFirstRechargeAction())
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
    };
    return widgets;
}

void UIFirstPunchWnd::OnOpen() {
    BindWidgets(*this);
    // The close button is hooked up before the check for the activity, so that it works even when
    // the method returns early.
    OnClick("Close", [] {
        // The exchange reads the flag and clears it in one step. The flag is static and outlives
        // the window, so without the reset each later closing would lead to the shop as well.
        if (std::exchange(IsPCOpen, false))
            GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
        WindowsManager::Instance().Close<UIFirstPunchWnd>();
    });
    if (!Actions().GetFirstRechargeAction())
        return;  // It closes on its first frame.
    SetButton();

    // The item of the layout serves only as the pattern for the cells. It stays hidden, and so
    // each copy has to be switched on below.
    mitem->SetActive(false);
    const FishConfig& config = FishConfig::Instance();
    const auto reward = config.GetRewardOnceByID(GiftRewardID);
    for (const tagItemOnce& gift : reward ? reward->RewardItemVec : std::vector<tagItemOnce>{}) {
        const tagItemConfig* known = Find(config.m_ItemInfo.m_ItemMap, gift.ItemID);
        if (!known)
            break;  // The list is cut short where an item is unknown.
        // A pack is left out but, unlike an unknown item, does not end the list. From gold, a pack
        // and diamonds come two cells; from gold, an unknown item and diamonds comes only the
        // gold.
        if (known->ItemTypeID == EItemType::IT_Package)
            continue;
        const Ref<Node> cell = mitem->Clone(Rewards);
        cell->SetName(std::to_string(gift.ItemID));
        cell->SetActive(true);
        cell->SetScale(1);
        cell->SetPosition(Vec3(0));
        GameTools::SetLabelText(cell, "Label", std::to_string(gift.ItemSum));
        const Ref<UIRewardObjElement> element = cell->Get<UIRewardObjElement>();
        element->SetSprite(std::to_string(gift.ItemID));
        element->SetNumText(CountText(gift.ItemSum));
        element->SetItemID(gift.ItemID);
    }
    // The grid is asked to arrange once, after the loop, when all the cells are in place.
    Rewards->Get<Grid>()->ArrangeLater();
}

// Once anything has been bought the gift is claimed; before, the button buys the first-charge offer.
void UIFirstPunchWnd::SetButton() {
    const auto first = Actions().GetFirstRechargeAction();
    if (!first)
        return;
    // A value of 0 keeps the button buying, and from 1 on it claims. The label and the handler are
    // chosen from the same flag, so the text agrees with what a press does.
    const bool bought = first->GetValue() > 0;
    FirstPunchLabel->SetText(StringTable::GetString(bought ? "VD_ButtonGet" : "first_punch_buy"));
    if (bought)
        OnClick("Bg/BtnRecharge", [this] { Claim(); });
    else
        OnClick("Bg/BtnRecharge", [] { ThreePay::RequestOffer(RechargeID); });
}

void UIFirstPunchWnd::Claim() {
    EventsManager::UINotificationEvents(UIEvent::UpdateBtnsGrid);
    // The claim is sent and the window closes at once; nothing here waits for the outcome.
    Actions().GetFirstRechargeReward();
    WindowsManager::Instance().Close<UIFirstPunchWnd>();
}

// The cannon offer.

REGISTER_WINDOW(UIQianPao);

void UIQianPao::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 activity) {
        // The widgets are bound only on the first frame. Without m_Started an event that came
        // earlier would run OnOpen while mEff is still unbound. Nothing is lost by ignoring it,
        // since OnFirstFrame calls OnOpen itself.
        if (activity == ShopID && m_Started)
            OnOpen();
    });
}

void UIQianPao::OnShow() {
    Replay<PositionTween>(GetNode());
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

// Runs on the first frame and again at each event of the activity. It sets the button to selling
// first and turns it into the claim only at the end, so each early return leaves a button that
// sells.
void UIQianPao::OnOpen() {
    mEff->SetActive(false);
    OnClick("Buttons/Close", [] { WindowsManager::Instance().Close<UIQianPao>(); });
    // The effect is held back until the window's opening movement is over.
    if (const Ref<PositionTween> tween = GetNode().Get<PositionTween>())
        tween->Finished.Add(this, [this] { mEff->SetActive(true); });
    OnClick("Buttons/AtBut", [] { ThreePay::RequestOffer(RechargeID); });
    if (!Actions().GetActionArray())
        return;  // Until the activities have come, the offer is for sale.
    // With the activities loaded, a missing one means that the offer is gone, and the window
    // closes. Before that, its absence would prove nothing, hence the check above.
    const auto offer = Actions().GetAction(ShopID);
    if (!offer)
        return WindowsManager::Instance().Close<UIQianPao>();
    // Only whether a step can be claimed matters here; its number is not used.
    if (!ClaimableStep(offer->GetConfig(), offer->GetInfo()))
        return;
    GameTools::SetActive(BtnCommd, "Sprite", false);
    GameTools::SetLabelText(BtnCommd, "Label", StringTable::GetString("ohtertext51"));
    GameTools::SetActive(BtnCommd, "Label", true);
    GameTools::SetActive(BtnCommd, "Label1", false);
    // This counts on the new handler taking the place of the purchase set above.
    OnClick("Buttons/AtBut", [this] { Claim(); });
}

// Whichever step was reached, the first is claimed.
void UIQianPao::Claim() {
    Actions().GetActionReward(ShopID, 1);
    // The hall bar may not be there, and then there is no icon to refresh.
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetQianPaoIcon();
    WindowsManager::Instance().Close<UIQianPao>();
}

// The one-time offer.

REGISTER_WINDOW(FirstScour);

bool FirstScour::IsOffered() {
    // The claimed bit decides before the activity is looked at: with bit 104 set the offer is over
    // even if its time still runs. While the states have not come, the pointer is null and the
    // offer counts as unclaimed.
    const int256* claimed = Me().GetActionStates();
    if (claimed && int256Function::GetBitStates(*claimed, ActivityID))
        return false;
    const auto offer = PlayerRole::Instance().ActionManager().GetAction(ActivityID);
    return offer && offer->GetConfig().IsInTime();
}

void FirstScour::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateFirstScour, [this] { UpdateData(); });
    // The activity's number is ignored, because UpdateData looks up its own activity whichever one
    // changed.
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8) { UpdateData(); });
    // The last claim ends the activity, which is announced for the whole list.
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { UpdateData(); });
    m_ActivityID = ActivityID;
    // It can always be closed, even when there is no offer to show.
    OnClick("Close", [this] { Close(); });
    const auto offer = Actions().GetAction(m_ActivityID);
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
    // Both buttons share one handler; OnBuy tells a claim from a purchase by id.
    OnClick("Get", [this] { OnBuy(); });
    OnClick("Buy", [this] { OnBuy(); });
    UpdateData();
}

void FirstScour::OnShow() {
    Replay<PositionTween>(GetNode());
}

// An offer that was done with before the window stood closes it now.
void FirstScour::OnFirstFrame() {
    UpdateData();
}

void FirstScour::UpdateData() {
    // This test has to come before the lookups below: once the last claim has ended the activity,
    // they would return early and leave the window open.
    const int256* claimed = Me().GetActionStates();
    if (claimed && int256Function::GetBitStates(*claimed, ActivityID))
        return WindowsManager::Instance().Close<FirstScour>();
    if (!Actions().GetActionArray())
        return;
    const auto offer = Actions().GetAction(m_ActivityID);
    if (!offer || offer->GetConfig().EventMap.empty())
        return;
    const tagActionEventConfig& first = offer->GetConfig().EventMap.begin()->second;
    // Exactly one of the two buttons shows. With a FinishValue of 1, a value of 0 shows Buy and a
    // value of 1 shows Get.
    const bool reached = offer->GetValue() >= first.FinishValue;
    GameTools::SetActive(&GetNode(), "Get", reached);
    GameTools::SetActive(&GetNode(), "Buy", !reached);
    // Until the step is reached id stays NoStep, which is what makes OnBuy go to the store.
    if (reached)
        id = first.ID;
}

void FirstScour::OnBuy() {
    if (id != NoStep)
        Actions().GetActionReward(m_ActivityID, id);
    else
        ThreePay::StorePurchase(ThreePay::OneCoinProduct);
}

void FirstScour::Close() {
    // Without the first-charge activity the gift window would close itself on its first frame, so
    // it is not opened and the flag is left alone.
    if (Actions().GetFirstRechargeAction()) {
        // The flag is set before the gift opens, and the gift's close button consumes it.
        UIFirstPunchWnd::IsPCOpen = true;
        WindowsManager::Instance().Open<UIFirstPunchWnd>();
    }
    WindowsManager::Instance().Close<FirstScour>();
}
