/*
 * Runs one activity's page, whose steps are kept in mInfo under their ids. Init stores the id, the
 * shared claim and the page's node, binds the widgets and then calls InitObject.
 * UpdatePayActivityData reads the player's record again and gives a step one of three looks:
 * claimed, ready to claim or not yet reached. The GetReward flag that this leaves on the step is
 * what OnBuy checks before it sends a claim.
 */
#include "rewards/activities/activity_pages.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<ActivityPayWnd>> ActivityPayWnd::DeclaredWidgets() {
    static constexpr WidgetField<ActivityPayWnd> widgets[]{
        // The steps, and the template that each is copied from.
        WidgetAt<&ActivityPayWnd::view>("Scroll View"),
        WidgetAt<&ActivityPayWnd::clone>("Scroll View/clone"),
        WidgetAt<&ActivityPayWnd::grid>("Scroll View/grid"),
        // The activity's text and period.
        WidgetAt<&ActivityPayWnd::m_Description>("Title1"),
        WidgetAt<&ActivityPayWnd::m_Period>("Sprite/Label"),
    };
    return widgets;
}

void ActivityPayWnd::Init(Ref<Node> go, u8 type, StepClaim& claim) {
    m_ActivityID = type;
    m_Claim = &claim;
    m_BaseWndObject = go;
    BindWidgets(*this, *go);
    InitObject();
}

void ActivityPayWnd::SetDescription(std::string_view text) {
    m_Description->SetText(text);
}

// The done bit is looked at before the activity's record. A done activity still within its time
// shows its configured steps as claimed; outside its time, or without a configuration, the page
// hides itself and raises UpdateActiviRed so that the window can drop it.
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
    // Without the list or this activity's record the steps keep the look they had.
    if (!PlayerRole::Instance().ActionManager().GetActionArray())
        return;
    const auto action = PlayerRole::Instance().ActionManager().GetAction(m_ActivityID);
    if (!action)
        return;
    for (const auto& [id, stepConfig] : action->GetConfig().EventMap) {
        ActivityInfo* step = Find(mInfo, id);
        if (!step)
            continue;
        // With ActionStates at 5, steps 1 and 4 are claimed, while step 2 still goes by the value
        // reached.
        if (IsStepClaimed(action->GetInfo().ActionStates, id))
            SetNodeState(stepConfig.RewardID, id, stepConfig.FinishValue);
        else
            ShowReached(*step, stepConfig, action->GetValue() >= stepConfig.FinishValue);
    }
}

void ActivityPayWnd::ShowReached(ActivityInfo& step, const tagActionEventConfig& config, bool reached) {
    step.GetReward = reached;
    step.Parts.ShowClaimable(reached);
    if (reached)
        return step.Parts.ShowOnButton(StringTable::GetString("ActivityText4"));
    if (m_ActivityID == IdOf(ActivityType::LevelActivity) || m_ActivityID == OneCoinOffer)
        step.Parts.BuyLabel->SetText(ToText(config.FinishValue));
    else
        step.Parts.BuyLabel->SetText(StringTable::GetString("ohtertext51"));
}

// Gives the step its claimed look and clears GetReward, so that a press on it sends nothing.
// NodeID alone picks the step, and an unknown id changes nothing.
void ActivityPayWnd::SetNodeState(u32 /*RewardID*/, i32 NodeID, i32 /*FinishValue*/) {
    ActivityInfo* step = Find(mInfo, NodeID);
    if (!step)
        return;
    step->GetReward = false;
    step->Parts.ShowClaimable(false);
    step->Parts.ShowOnButton(StringTable::GetString("ActivityText3"));
}

// Step ids are single bits of an i32, so they are read back as one: a byte would lose every step from the ninth.
void ActivityPayWnd::OnBuy(Node& button) {
    // A name that is not a number leaves step null, and nothing is sent.
    const std::optional<i32> id = Parse<i32>(button.Name());
    const ActivityInfo* step = id ? Find(mInfo, *id) : nullptr;
    if (step && step->GetReward && m_Claim)
        m_Claim->Send(m_ActivityID, *id);
}

void ActivityPayWnd::PlayTween() {
    view->Get<ScrollView>()->ResetPosition();
    for (const Ref<ScaleTween>& popIn : mScales) {
        if (popIn)
            popIn->Restart();
    }
}

// Once mInfo is empty, the next UpdatePayActivityData calls InitObject again.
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
