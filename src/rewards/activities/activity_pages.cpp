#include "rewards/activities/activity_pages.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "net/protocol/int256.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;

namespace {

constexpr u8 OneCoinOffer = IdOf(ActivityType::OneHaoLi);
constexpr Color Dimmed{0, 0, 1, 1};

void ShowClaimable(const ActivityPayWnd::StepParts& button, bool claimable) {
    button.BuyPlate->SetColor(claimable ? Color::White : Dimmed);
    button.BuyArea->SetEnabled(claimable);
    button.BuyCoin->SetActive(false);
}

void ShowOnClaimButton(const ActivityPayWnd::StepParts& button, std::string_view text) {
    button.BuyLabel->SetText(text);
    button.BuyLabel->GetNode().SetPosition({});
}

}  // namespace

std::string ActivityAmountText(u32 amount) {
    return GetBitNumber("X", amount, 10000, 0, "W");
}

const tagActionConfig* ActivityConfigOf(u8 id) {
    return Find(FishConfig::Instance().m_ActionInfo.m_ActionMap, id);
}

bool IsActivityDone(u8 id) {
    const int256* done = Me().GetActionStates();
    return done && int256Function::GetBitStates(*done, id);
}

std::span<const WidgetField<ActivityPayWnd>> ActivityPayWnd::DeclaredWidgets() {
    static constexpr WidgetField<ActivityPayWnd> widgets[]{
        WidgetAt<&ActivityPayWnd::view>("Scroll View"),      WidgetAt<&ActivityPayWnd::clone>("Scroll View/clone"),
        WidgetAt<&ActivityPayWnd::grid>("Scroll View/grid"), WidgetAt<&ActivityPayWnd::m_Description>("Title1"),
        WidgetAt<&ActivityPayWnd::m_Period>("Sprite/Label"),
    };
    return widgets;
}

std::span<const WidgetField<ActivityPayWnd::StepParts>> ActivityPayWnd::StepParts::DeclaredWidgets() {
    static constexpr WidgetField<StepParts> widgets[]{
        WidgetAt<&StepParts::Icons>("item"),         WidgetAt<&StepParts::IconTemplate>("clone"),
        WidgetAt<&StepParts::Description>("desc"),   WidgetAt<&StepParts::Buy>("buy"),
        WidgetAt<&StepParts::BuyPlate>("buy"),       WidgetAt<&StepParts::BuyArea>("buy"),
        WidgetAt<&StepParts::BuyLabel>("buy/Label"), WidgetAt<&StepParts::BuyCoin>("buy/mony"),
    };
    return widgets;
}

void ActivityPayWnd::Init(Ref<Node> go, u8 type) {
    m_ActivityID = type;
    m_BaseWndObject = go;
    BindWidgets(*this, *go);
    InitObject();
}

void ActivityPayWnd::SetDescription(std::string_view text) {
    m_Description->SetText(text);
}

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
        if (popIn)
            popIn->Delay = made * popIn->Duration * 0.5f;
        mScales.push_back(popIn);
        ++made;
        object->SetScale(1);
        steps->AddChild(*object);

        StepParts parts;
        BindWidgets(parts, *object);
        AddRewardIcons(parts, step.RewardID);
        LabelClaimButton(parts, step);
        parts.Description->SetText(step.Common);
        parts.Buy->SetName(Format("{0}", id));
        OnClick(parts.Buy, [this](Node& button) { OnBuy(button); });
        object->SetActive(true);
        parts.Icons->SetPosition({parts.Icons->Position().x, 0, 0});
        parts.Icons->Get<Grid>()->ArrangeLater();
        mInfo[id] = {object, false, parts.Buy, parts};
    }
    steps->ArrangeLater();
    UpdatePayActivityData();
}

void ActivityPayWnd::AddRewardIcons(const StepParts& parts, u32 rewardId) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    if (!reward)
        return;
    for (const tagItemOnce& item : reward->RewardItemVec) {
        const tagItemConfig* known = Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, item.ItemID);
        if (!known)
            continue;  // An item that the configuration does not have gets no icon.
        const Ref<Node> icon = parts.IconTemplate->Clone(parts.Icons);
        icon->SetScale(1);
        if (const Ref<UIRewardObjElement> cell = icon->Get<UIRewardObjElement>()) {
            cell->SetSprite(known->ItemIcon);
            cell->SetItemID(item.ItemID);
            cell->SetNumText(ActivityAmountText(item.ItemSum));
        }
        icon->SetActive(true);
    }
}

void ActivityPayWnd::LabelClaimButton(const StepParts& parts, const tagActionEventConfig& step) {
    if (m_ActivityID == OneCoinOffer) {
        parts.BuyLabel->SetText(ToText(step.FinishValue));
    } else {
        parts.BuyCoin->SetActive(false);
        ShowOnClaimButton(parts, StringTable::GetString("ohtertext51"));
    }
}

void ActivityPayWnd::UpdatePayActivityData() {
    if (!m_BaseWndObject)
        return;
    if (mInfo.empty())
        InitObject();
    const tagActionConfig* config = ActivityConfigOf(m_ActivityID);
    if (IsActivityDone(m_ActivityID)) {
        if (config && config->IsInTime()) {
            for (const auto& [id, step] : config->EventMap)
                SetNodeState(step.RewardID, id, step.FinishValue);
        } else {
            m_BaseWndObject->SetActive(false);
            EventsManager::UINotificationEvents(UIEvent::UpdateActiviRed, static_cast<ActivityType>(m_ActivityID));
        }
        return;
    }
    if (!PlayerRole::Instance().ActionManager().GetActionArray())
        return;
    const auto action = PlayerRole::Instance().ActionManager().GetAction(m_ActivityID);
    if (!action)
        return;
    for (const auto& [id, stepConfig] : action->GetConfig().EventMap) {
        ActivityInfo* step = Find(mInfo, id);
        if (!step)
            continue;
        if (IsStepClaimed(action->GetInfo().ActionStates, id))
            SetNodeState(stepConfig.RewardID, id, stepConfig.FinishValue);
        else
            ShowReached(*step, stepConfig, action->GetValue() >= stepConfig.FinishValue);
    }
}

void ActivityPayWnd::ShowReached(ActivityInfo& step, const tagActionEventConfig& config, bool reached) {
    step.GetReward = reached;
    ShowClaimable(step.Parts, reached);
    if (reached)
        return ShowOnClaimButton(step.Parts, StringTable::GetString("ActivityText4"));
    if (m_ActivityID == IdOf(ActivityType::LevelActivity) || m_ActivityID == OneCoinOffer)
        step.Parts.BuyLabel->SetText(ToText(config.FinishValue));
    else
        step.Parts.BuyLabel->SetText(StringTable::GetString("ohtertext51"));
}

void ActivityPayWnd::SetNodeState(u32 /*RewardID*/, i32 NodeID, i32 /*FinishValue*/) {
    ActivityInfo* step = Find(mInfo, NodeID);
    if (!step)
        return;
    step->GetReward = false;
    ShowClaimable(step->Parts, false);
    ShowOnClaimButton(step->Parts, StringTable::GetString("ActivityText3"));
}

// Step ids are single bits of an i32, so they are read back as one: a byte would lose every step from the ninth.
void ActivityPayWnd::OnBuy(Node& button) {
    const std::optional<i32> id = Parse<i32>(button.Name());
    const ActivityInfo* step = id ? Find(mInfo, *id) : nullptr;
    if (step && step->GetReward)
        PlayerRole::Instance().ActionManager().GetActionReward(m_ActivityID, *id);
}

void ActivityPayWnd::PlayTween() {
    view->Get<ScrollView>()->ResetPosition();
    for (const Ref<ScaleTween>& popIn : mScales) {
        if (popIn)
            popIn->Restart();
    }
}

void ActivityPayWnd::ClearMessage() {
    for (auto& [id, step] : mInfo) {
        if (step.BaseObject)
            step.BaseObject->Destroy();
    }
    mInfo.clear();
    mScales.clear();
}

void ActivityPayWnd::OnClickGotoPay() {
    GlobalHallUIMgr::ShowPayWnd(PayType::Diamond);
}
