// The guides that begin on the main page.
#include "base/containers.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "scene_hud/guide/guid.h"

namespace {

// A guide model has the number of the event that it raises.
const ModelConfig* FindGuide(UIEventStringType event) {
    return Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, static_cast<u32>(event));
}

// The rooms' page may take a few frames to open. The guide may end meanwhile: a skip, or the hall's end.
Routine ContinueGuideInRooms(u32 nextStep) {
    while (GUID::NowGUID && !WindowsManager::Instance().IsOpenState(HallLoginUI_Room::WindowPath))
        co_await NextFrame();
    if (GUID::NowGUID)
        EventsManager::UINotificationEvents(UIEvent::NextGUID, nextStep);
}

}  // namespace

// The walk to the first table starts here, whichever step the server has kept: the later steps need the rooms and the
// table, which lie beyond this page. The guide covers the button with its copy.
void HallLogicUI_Main::NewFishGUID(u32 step) {
    const ModelConfig* guide = FindGuide(UIEventStringType::NewFishSceneGUID);
    if (!guide || !guide->StepConfig.contains(step))
        return;
    const StepConfig& first = guide->StepConfig.begin()->second;
    const Ref<Node> button = m_EntertainmentButton;
    GUID::UpdateSetShow(&first, UIEventStringType::NewFishSceneGUID, button->Clone(),
                        {this, [this, next = first.NextStep] { FollowGuide(next); }}, GUID::PositionOver(*button),
                        Vec3(1), true);
}

void HallLogicUI_Main::FollowGuide(u32 nextStep) {
    OpenFishingPattern();
    SceneMain::StartInnerCoroutine(ContinueGuideInRooms(nextStep));
}

void HallLogicUI_Main::SmallGameGUID(u32 step) {
    const ModelConfig* guide = FindGuide(UIEventStringType::SmallGameGUID);
    if (!guide)
        LogError("New GUID Config Error->{}", step);
    else if (!guide->StepConfig.contains(step))
        LogError("New GUID Step Config Error->{}", step);
}
