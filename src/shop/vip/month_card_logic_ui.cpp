/*
 * Fills the month card window and answers its button according to the state of the player's card.
 * OnCreate binds the widgets, then sets the button and the reward list; OnShow replays the opening
 * tween, whose end decides whether the buy effect shows. UpdateMonthCardData rebuilds the list
 * from the configuration and ends in UpdateInfo, so one call refreshes both. The card's state is
 * read anew through Card() each time, and nothing of it is stored in the window.
 */
#include "shop/vip/month_card_logic_ui.h"

#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/role.h"
#include "player/player_role.h"
#include "player_data/shop/role_month_card.h"
#include "shop/pay/three_pay.h"
#include "ui/controls/button.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

RoleMonthCard& Card() {
    return PlayerRole::Instance().RoleMonthCard();
}

// True without a card, when the button buys, and with a card whose pay is still unclaimed. It is
// false in just the state in which UpdateInfo greys the button, so the two tests must change
// together.
bool InvitesATouch() {
    return !Card().IsInMonthCard() || Card().IsCanGetRoleMonthCardReward();
}

}  // namespace

REGISTER_WINDOW(MonthCardLogicUI);

std::span<const WidgetField<MonthCardLogicUI>> MonthCardLogicUI::DeclaredWidgets() {
    static constexpr WidgetField<MonthCardLogicUI> widgets[]{
        WidgetAt<&MonthCardLogicUI::m_RewardGrid>("Scroll View/Grid"),
        WidgetAt<&MonthCardLogicUI::m_RewardIcon>("Scroll View/RewardIcon"),
        WidgetAt<&MonthCardLogicUI::m_BuyButton>("rl/Buy"),
        WidgetAt<&MonthCardLogicUI::m_BuyLabel>("rl/Buy/Label"),
        WidgetAt<&MonthCardLogicUI::m_BuyEffect>("rl/Buy/effect"),
        ClickAt<&MonthCardLogicUI::OnCloseWnd>("Close"),
        SendsAt<&MonthCardLogicUI::OnGetReward, &MonthCardLogicUI::m_Claiming>(
            "rl/Buy", UntilAnswer<LC_Cmd_GetMonthCardReward>().WithWait()),
    };
    return widgets;
}

void MonthCardLogicUI::OnCreate() {
    m_Tranform = &GetNode();
    Instance = this;
    // The widget fields are empty until this call, so whatever uses them has to come after it.
    BindWidgets(*this);
    // The icon is the template that AddRewardCell clones; it stays hidden and the clones are
    // switched on one by one.
    m_RewardIcon->SetActive(false);
    if (const Ref<ScaleTween> tween = GetNode().Get<ScaleTween>())
        tween->Finished.Add(this, [this] { m_BuyEffect->SetActive(InvitesATouch()); });
    UpdateInfo();
    UpdateMonthCardData();
}

void MonthCardLogicUI::OnShow() {
    PlayTween();
}

void MonthCardLogicUI::PlayTween() {
    if (const Ref<ScaleTween> tween = GetNode().Get<ScaleTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

// Once greyed, the button stays so while the window lives: a refresh only changes the label.
void MonthCardLogicUI::UpdateInfo() {
    const Ref<Label>& label = m_BuyLabel;
    if (!Card().IsInMonthCard())
        return label->SetText(StringTable::GetString("VD_MonthCard1"));
    if (Card().IsCanGetRoleMonthCardReward())
        return label->SetText(StringTable::GetString("ActivityText4"));
    m_BuyButton->PressScale = 1;
    m_BuyButton->SetAvailable(false);  // Greyed, and deaf to touches.
    label->SetText(StringTable::GetString("ActivityText3"));
    label->EditStyle().Top = label->EditStyle().Bottom = Color::White;
    label->SetColor(Color::White);
    m_BuyEffect->SetActive(false);
}

// The old cells are cleared once a reward with items has been found. If the configuration has no
// such reward, the list stays as it was and the button is still refreshed.
void MonthCardLogicUI::UpdateMonthCardData() {
    if (!m_RewardIcon)
        return;
    const FishConfig& config = FishConfig::Instance();
    const std::optional<tagRewardOnce> reward = config.GetRewardOnceByID(config.m_RewardConfig.MonthCardRewardID);
    if (reward && !reward->RewardItemVec.empty()) {
        ClearGrid();
        for (const tagItemOnce& item : reward->RewardItemVec)
            AddRewardCell(item);
    }
    m_RewardGrid->Get<Grid>()->ArrangeLater();
    UpdateInfo();
}

// Whether it claimed the day's pay; a purchase of the card is the store's, which holds it with its own guard.
bool MonthCardLogicUI::OnGetReward() {
    // The card's state is asked at the touch itself, so a label that has not been refreshed yet
    // cannot turn a claim into a purchase.
    if (Card().IsInMonthCard())
        return Card().GetRoleMonthCardReward();
    ThreePay::StorePurchase(ThreePay::MonthCardProduct);
    return false;
}

void MonthCardLogicUI::OnCloseWnd() {
    WindowsManager::Instance().Close<MonthCardLogicUI>();
}
