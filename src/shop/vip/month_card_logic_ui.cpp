#include "shop/vip/month_card_logic_ui.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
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

bool InvitesATouch() {
    return !Card().IsInMonthCard() || Card().IsCanGetRoleMonthCardReward();
}

}  // namespace

std::string MonthCardCountText(u32 count) {
    return GameTools::GetBitNumberWNumFont("X", count, 10000, 0, "0000");
}

REGISTER_WINDOW(MonthCardLogicUI);

std::span<const WidgetField<MonthCardLogicUI>> MonthCardLogicUI::DeclaredWidgets() {
    static constexpr WidgetField<MonthCardLogicUI> widgets[]{
        WidgetAt<&MonthCardLogicUI::m_RewardGrid>("Scroll View/Grid"),
        WidgetAt<&MonthCardLogicUI::m_RewardIcon>("Scroll View/RewardIcon"),
        WidgetAt<&MonthCardLogicUI::m_BuyButton>("rl/Buy"),
        WidgetAt<&MonthCardLogicUI::m_BuyLabel>("rl/Buy/Label"),
        WidgetAt<&MonthCardLogicUI::m_BuyEffect>("rl/Buy/effect"),
    };
    return widgets;
}

void MonthCardLogicUI::OnCreate() {
    m_Tranform = &GetNode();
    Instance = this;
    OnClick("Close", [this] { OnCloseWnd(); });
    OnClick("rl/Buy", [this] { OnGetReward(); });
    BindWidgets(*this);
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

void MonthCardLogicUI::UpdateMonthCardData() {
    if (!m_RewardIcon)
        return;
    const FishConfig& config = FishConfig::Instance();
    const std::optional<tagRewardOnce> reward = config.GetRewardOnceByID(config.m_RewardConfig.MonthCardRewardID);
    if (reward && !reward->RewardItemVec.empty()) {
        ClearGrid();
        for (const tagItemOnce& item : reward->RewardItemVec) {
            const tagItemConfig* itemConfig = Find(config.m_ItemInfo.m_ItemMap, item.ItemID);
            const Ref<Node> cell = m_RewardIcon->Clone(m_RewardGrid);
            cell->SetActive(true);
            cell->SetScale(1);
            cell->SetPosition(Vec3(0));
            const Ref<UIRewardObjElement> element = cell->Get<UIRewardObjElement>();
            element->SetSprite(itemConfig ? itemConfig->ItemIcon : std::to_string(item.ItemID));
            element->SetNumText(MonthCardCountText(item.ItemSum));
            element->SetItemID(item.ItemID);
        }
    }
    m_RewardGrid->Get<Grid>()->ArrangeLater();
    UpdateInfo();
}

void MonthCardLogicUI::OnGetReward() {
    if (Card().IsInMonthCard())
        Card().GetRoleMonthCardReward();
    else
        ThreePay::StorePurchase(ThreePay::MonthCardProduct);
}

void MonthCardLogicUI::OnCloseWnd() {
    WindowsManager::Instance().Close<MonthCardLogicUI>();
}

void MonthCardLogicUI::ClearGrid() {
    m_RewardGrid->DestroyChildren();
}
