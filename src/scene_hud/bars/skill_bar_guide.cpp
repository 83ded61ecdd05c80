// The table's part of the new player's guide: the bar shows the steps that the guide hands it and claims what the
// guide promises.
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"

namespace {

constexpr auto NewFishScene = UIEventStringType::NewFishSceneGUID;

const StepConfig* FindStep(u32 step) {
    const ModelConfig* model =
        Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, static_cast<u32>(UIEventStringType::NewFishSceneGUID));
    return model ? Find(model->StepConfig, step) : nullptr;
}

// After the last step the guide keeps its promise: its reward completes its task, whose reward the bar then claims.
void FollowStep(u32 nextStep) {
    if (nextStep == StepConfig::Finished)
        GUID::SendFishTask();
    else
        EventsManager::UINotificationEvents(UIEvent::NextGUID, nextStep);
}

}  // namespace

void SkillBar::ListenToGuide() {
    for (const TypedUIEvent<u32> event : {UIEvent::NextGUID, UIEvent::NewFishSceneGUID})
        UIRegistrationEvent(event, [this](u32 step) {
            WindowsManager::Instance().Open<GUID>(this, [this, step](GUID&) { ShowGuideStep(step); });
        });

    UIRegistrationEvent(UIEvent::FinishedGUIDTask, [](bool granted) {
        if (!granted)
            return SkillUse::Refuse("SkillFailCode1");
        PlayerRole& player = PlayerRole::Instance();
        player.HandleEvent(EventTargetType::ET_GetGuideTaskReward, 0, 1);
        player.TaskManager().GetTaskReward(FishConfig::Instance().m_GUIDConfig.GUIDFinishedTask);
    });
}

// The step may come twice: from the hall, which led the player here, and from the server, which was asked on arrival.
// A step that marks its target points at the task panel, the one thing on the bar that the guide speaks of; any other
// speaks of the sea, and a press anywhere goes on.
void SkillBar::ShowGuideStep(u32 step) {
    const StepConfig* config = FindStep(step);
    if (!config || GUID::ShownStep(NewFishScene) == step)
        return;
    const Ref<Node> panel = m_TaskPanel;
    const bool highlights = config->State && panel->IsActiveInTree();
    const Ref<Node> copy = highlights ? panel->Clone() : nullptr;
    GUID::UpdateSetShow(config, NewFishScene, copy, {this, [next = config->NextStep] { FollowStep(next); }},
                        highlights ? GUID::PositionOver(*panel) : Vec3(0), Vec3(1), true);
}
