/*
 * Shows an activity's steps as nodes along a path and moves a marker as they are claimed.
 * BuildSteps ties configured steps to nodes already in the layout, and UpdateActivityLevelData
 * sets their marks from the current action. OnReward sends a claim without touching the marks, so
 * they change only at a later update. The claimed steps are counted in index, which tells an
 * update which claims are new and picks the marker's place.
 */
#include "rewards/activities/activity_level.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/animation/animator_scripts.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"

using namespace GameTools;

std::span<const WidgetField<ActivityLevel>> ActivityLevel::DeclaredWidgets() {
    static constexpr WidgetField<ActivityLevel> widgets[]{
        WidgetAt<&ActivityLevel::mPoint>("point"),
    };
    return widgets;
}

void ActivityLevel::Init(Ref<Node> go) {
    m_ActivityID = LevelActivity;
    m_BaseWndObject = go;
    BindWidgets(*this, *go);
    // Needs mPoint, so the widgets have to be bound first.
    mAnimator = mPoint->Get<AnimationCon>();
    BuildSteps();
}

void ActivityLevel::BuildSteps() {
    const auto action = PlayerRole::Instance().ActionManager().GetAction(LevelActivity);
    if (!action)
        return;
    for (const auto& [id, step] : action->GetConfig().EventMap) {
        // The layout names its nodes by the value to reach. For step 3 with FinishValue 20,
        // Level/20 is found and renamed to 3, the id that OnReward parses from the clicked node.
        const Ref<Node> node = m_BaseWndObject->Find(Format("Level/{0}", step.FinishValue));
        if (!node)
            continue;
        LevelObject.try_emplace(id, ActivityLevelInfo{node, step});
        node->SetName(Format("{0}", id));
        ::OnClick(this, node, {}, m_Claim.Press(), [this](Node& clicked) { OnReward(clicked); });
        // Claims made earlier are counted here, so that an update does not take them for new ones.
        if (IsStepClaimed(action->GetInfo().ActionStates, id))
            ++index;
    }
    UpdateActivityLevelData();
}

void ActivityLevel::UpdateActivityLevelData() {
    if (!m_BaseWndObject)
        return;
    if (LevelObject.empty())
        BuildSteps();
    if (IsActivityDone(m_ActivityID)) {
        const tagActionConfig* config = ActivityConfigOf(m_ActivityID);
        // A finished activity stays on show while its time runs; after that, or without a
        // configuration, the page is hidden.
        if (config && config->IsInTime()) {
            m_bError = false;
        } else {
            m_BaseWndObject->SetActive(false);
            EventsManager::UINotificationEvents(UIEvent::UpdateActiviRed, static_cast<ActivityType>(m_ActivityID));
        }
        return;
    }
    const auto action = PlayerRole::Instance().ActionManager().GetActionArray()
                            ? PlayerRole::Instance().ActionManager().GetAction(m_ActivityID)
                            : nullptr;
    if (!action) {
        m_bError = true;
        return;
    }
    m_bError = false;
    u8 position = 0;
    for (const auto& [id, step] : LevelObject) {
        const bool claimed = IsStepClaimed(action->GetInfo().ActionStates, id);
        const bool reached = action->GetValue() >= step.mConfig.FinishValue;
        SetCommpentActive<HitArea>(step.mBaseObject, "", !claimed && reached);
        SetActive(step.mBaseObject, "finish", claimed);
        SetActive(step.mBaseObject, "Light", !claimed && reached);
        // With 2 claims counted, positions 0 and 1 are passed over. Once the third step is
        // claimed, position 2 takes index to 3 and the marker is sent to mAnimationTimes[3],
        // 17.12.
        if (claimed && position >= index) {
            ++index;
            UpdateShutPos(false);
        }
        ++position;
    }
}

void ActivityLevel::UpdateShutPos(bool isstart) {
    // The seven places stand for 0 to 6 claims; beyond that the marker is not moved.
    if (index < mAnimationTimes.size() && mAnimator)
        mAnimator->SetPlayFrameAnimation(mAnimationTimes[index], isstart ? 10.0f : 1.0f);
}

void ActivityLevel::ClearMessage() {
    for (auto& [id, step] : LevelObject) {
        if (step.mBaseObject)
            step.mBaseObject->Destroy();
    }
    LevelObject.clear();
    // BuildSteps counts up from this value, so without the reset old claims would count twice.
    index = 0;
}

// A step may be claimed once the one before it has been.
void ActivityLevel::OnReward(Node& step) {
    const std::optional<u8> clicked = Parse<u8>(step.Name());
    const auto action = PlayerRole::Instance().ActionManager().GetAction(LevelActivity);
    if (!clicked || !action || action->GetConfig().EventMap.empty())
        return;
    const u16 level = Me().GetLevel();
    std::size_t last = 0;
    std::size_t position = 0;
    bool first = false;
    for (const auto& [id, config] : action->GetConfig().EventMap) {
        if (config.FinishValue < level)
            last = position;
        if (id == *clicked) {
            first = position == 0;
            break;
        }
        ++position;
    }
    // The first step has none before it, so its claim is sent without this check.
    if (!first) {
        const auto& steps = action->GetConfig().EventMap;
        const auto previous = std::next(steps.begin(), static_cast<std::ptrdiff_t>(std::max<std::size_t>(last, 1) - 1));
        if (!IsStepClaimed(action->GetInfo().ActionStates, previous->second.ID))
            return GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext49"), 2);
    }
    m_Claim.Send(LevelActivity, *clicked);
}
