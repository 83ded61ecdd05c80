// The guide's walk from the carousel's first card to the first table.
#include "config/fish_config.h"
#include "core/logic/logic_manager.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "player/managers/requests.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"
#include "ui/scrolling/scroll_view.h"

namespace {

// Whether the join may still lead to a table: the hall waits for the answer, or the table has begun to load. A refusal,
// a line lost before the answer (the hall fails the join once it is back) and a log-off all end it.
bool IsJoinUnderWay() {
    if (const Ref<HallLogic> hall = HallRunTimeInfo::Login_())
        return hall->State() == HallState::HALL_JOIN_ROOM;
    const LogicType stage = LogicManager::Instance().ActiveLogicType();
    return stage == LogicType::LOGIC_SCENE || stage == LogicType::LOGIC_MAX;
}

void StepBack(u32 step) {
    HallLogicUI::JoinNewFishScene = false;
    if (GUID::NowGUID && WindowsManager::Instance().IsOpenState(HallLoginUI_Room::WindowPath))
        EventsManager::UINotificationEvents(UIEvent::NextGUID, step);
    else
        WindowsManager::Instance().Close<GUID>();
}

Routine ContinueGuideAtTable(u32 step, u32 nextStep) {
    while (!WindowsManager::Instance().IsOpenState(SkillBar::WindowPath)) {
        co_await NextFrame();
        if (!IsJoinUnderWay()) {
            StepBack(step);
            co_return;
        }
    }
    EventsManager::UINotificationEvents(UIEvent::NextGUID, nextStep);
}

}  // namespace

void HallLoginUI_Room::ShowGuideStep(u32 step) {
    const auto model = static_cast<u32>(UIEventStringType::NewFishSceneGUID);
    const ModelConfig* guide = Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, model);
    const StepConfig* config = guide ? Find(guide->StepConfig, step) : nullptr;
    if (!config)
        return;
    // The copy covers the first card, so the carousel shows that card first.
    m_View->StopMoving();
    m_View->SetOffset({0, 0});
    MoveTo(0, Jump);
    const Ref<Node> card = m_FirstCard;
    GUID::UpdateSetShow(config, UIEventStringType::NewFishSceneGUID, card->Clone(),
                        {this, [step, next = config->NextStep] { FollowGuideStep(step, next); }},
                        GUID::PositionOver(*card), Vec3(1), true);
}

// The server keeps that the player has come this far, and the table asks it on arrival.
void HallLoginUI_Room::FollowGuideStep(u32 step, u32 nextStep) {
    GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, FishConfig::Instance().m_GUIDConfig.NewFishSceneStep);
    HallLogicUI::JoinNewFishScene = true;
    JoinFromCard(ToUnderlying(RoomType::One));
    SceneMain::StartInnerCoroutine(ContinueGuideAtTable(step, nextStep));
}
