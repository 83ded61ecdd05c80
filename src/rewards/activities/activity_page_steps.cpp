// An activity page's steps as they are made from the page's template: each with the icons of its reward, its text
// and its claim button.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "rewards/activities/activity_pages.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Color Dimmed{0, 0, 1, 1};

}  // namespace

// The paths are looked up from each step's own copy of the template. Three fields share the node
// buy: the node itself, what colours it and what takes its clicks.
std::span<const WidgetField<ActivityPayWnd::StepParts>> ActivityPayWnd::StepParts::DeclaredWidgets() {
    static constexpr WidgetField<StepParts> widgets[]{
        // The icons of the reward, and their template.
        WidgetAt<&StepParts::Icons>("item"),
        WidgetAt<&StepParts::IconTemplate>("clone"),
        // What the step asks for.
        WidgetAt<&StepParts::Description>("desc"),
        // The claim button.
        WidgetAt<&StepParts::Buy>("buy"),
        WidgetAt<&StepParts::BuyPlate>("buy"),
        WidgetAt<&StepParts::BuyArea>("buy"),
        WidgetAt<&StepParts::BuyLabel>("buy/Label"),
        WidgetAt<&StepParts::BuyCoin>("buy/mony"),
    };
    return widgets;
}

// The coin is hidden in both cases; only the colour and the clicks depend on claimable.
void ActivityPayWnd::StepParts::ShowClaimable(bool claimable) const {
    BuyPlate->SetColor(claimable ? Color::White : Dimmed);
    BuyArea->SetEnabled(claimable);
    BuyCoin->SetActive(false);
}

void ActivityPayWnd::StepParts::ShowOnButton(std::string_view text) const {
    BuyLabel->SetText(text);
    BuyLabel->GetNode().SetPosition({});
}

// Can be called again: steps already in mInfo are kept, and only new ids get a copy of the
// template. Without an action or any steps it leaves the page as it was.
void ActivityPayWnd::InitObject() {
    const auto action = PlayerRole::Instance().ActionManager().GetAction(m_ActivityID);
    if (!action || action->GetConfig().EventMap.empty())
        return;
    const tagActionConfig& config = action->GetConfig();
    view->Get<ScrollView>()->ResetPosition();
    m_Period->SetText(config.GetActivityTime());
    const Ref<Grid> steps = grid->Get<Grid>();
    f32 made = 0;
    for (const auto& [id, step] : config.EventMap) {
        if (mInfo.contains(id))
            continue;
        const Ref<Node> object = clone->Clone(grid);
        const Ref<ScaleTween> popIn = object->Get<ScaleTween>();
        // The copies appear one after another, half a duration apart: with a Duration of 0.4 the
        // delays are 0, 0.2 and 0.4.
        if (popIn)
            popIn->Delay = made * popIn->Duration * 0.5f;
        // A null goes in too, which keeps one entry for each step made.
        mScales.push_back(popIn);
        ++made;
        object->SetScale(1);
        steps->AddChild(*object);

        StepParts parts;
        // Has to come before the button is renamed below, since the binding finds it by the name
        // buy.
        BindWidgets(parts, *object);
        AddRewardIcons(parts, step.RewardID);
        LabelClaimButton(parts, step);
        parts.Description->SetText(step.Common);
        // OnBuy is handed just the clicked node, so the node's name carries the step's id. The
        // page may have no m_Claim; the click then gets an empty PressBinding.
        parts.Buy->SetName(Format("{0}", id));
        ::OnClick(this, parts.Buy, {}, m_Claim ? m_Claim->Press() : PressBinding{},
                  [this](Node& button) { OnBuy(button); });
        object->SetActive(true);
        parts.Icons->SetPosition({parts.Icons->Position().x, 0, 0});
        parts.Icons->Get<Grid>()->ArrangeLater();
        // This entry makes a later call skip the step.
        mInfo[id] = {object, false, parts.Buy, parts};
    }
    steps->ArrangeLater();
    UpdatePayActivityData();
}

void ActivityPayWnd::AddRewardIcons(const StepParts& parts, u32 rewardId) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    // An unknown reward costs the step only its icons; its text and button are still made.
    if (!reward)
        return;
    for (const tagItemOnce& item : reward->RewardItemVec) {
        const tagItemConfig* known = FishConfig::Instance().FindItem(item.ItemID);
        if (!known)
            continue;  // An item that the configuration does not have gets no icon.
        const Ref<Node> icon = parts.IconTemplate->Clone(parts.Icons);
        icon->SetScale(1);
        // An icon without this component is still shown, but with nothing filled in.
        if (const Ref<UIRewardObjElement> cell = icon->Get<UIRewardObjElement>()) {
            cell->SetSprite(known->ItemIcon);
            cell->SetItemID(item.ItemID);
            cell->SetNumText(ActivityAmountText(item.ItemSum));
        }
        icon->SetActive(true);
    }
}

// OneCoinOffer leaves the coin and the label's place alone and shows FinishValue as the text. The
// other activities hide the coin and move a fixed text to the origin of the label's parent.
void ActivityPayWnd::LabelClaimButton(const StepParts& parts, const tagActionEventConfig& step) {
    if (m_ActivityID == OneCoinOffer) {
        parts.BuyLabel->SetText(ToText(step.FinishValue));
    } else {
        parts.BuyCoin->SetActive(false);
        parts.ShowOnButton(StringTable::GetString("ohtertext51"));
    }
}
