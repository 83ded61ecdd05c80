/*
 * Draws the accelerate skill's state and passes the player's presses on to it. The state itself
 * lives in SKILL_ACCELERATE: IsToUseAccelerateSkill decides whether the buttons act, while
 * IsPauseState and AcceleteRate decide what is drawn. Pausing flips the shared flag right here,
 * whereas a speed button just sends a request and leaves the highlight where it is.
 */
#include "scene_hud/kb_ui.h"

#include "base/format.h"
#include "engine/scene/bindings.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_use.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/skills/skill_states.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(KB_UI);

namespace {

constexpr f32 SlideTime = 0.3f;
constexpr std::string_view SameSpeed = "it asks again for the same speed, which the server keeps";

void AskForSpeed(u8 speed) {
    if (SKILL_ACCELERATE::IsToUseAccelerateSkill)
        SceneRuntime::SceneLogic()->AccelerateSwitchRate(speed);
    else
        SkillUse::Refuse("ohtertext226");
}

}  // namespace

std::span<const WidgetField<KB_UI>> KB_UI::DeclaredWidgets() {
    static constexpr WidgetField<KB_UI> widgets[]{
        WidgetAt<&KB_UI::mTween>("point"),
        WidgetAt<&KB_UI::mKBSlider>("point/time"),
        WidgetAt<&KB_UI::m_Marker>("point/ef"),
        WidgetAt<&KB_UI::m_PausePlate>("point/0/bg"),
        WidgetAt<&KB_UI::m_PauseIcon>("point/0/icon"),
        ClickAt<&KB_UI::ButtonStop>("point/0"),
        RepeatsAt<&KB_UI::AskForDoubleSpeed>("point/2", SameSpeed),
        RepeatsAt<&KB_UI::AskForFourfoldSpeed>("point/4", SameSpeed),
    };
    return widgets;
}

void KB_UI::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void KB_UI::AskForDoubleSpeed() {
    AskForSpeed(2);
}

void KB_UI::AskForFourfoldSpeed() {
    AskForSpeed(4);
}

void KB_UI::ShowKB_UI() {
    mTween->Duration = SlideTime;
    // With the delay the panel starts to move at 0.3 seconds and is in place at 0.6.
    mTween->Delay = SlideTime;  // The bar's buttons leave first.
    mTween->PlayForward();
}

void KB_UI::FinishKB_UI() {
    mTween->Duration = SlideTime;
    // The tween keeps the delay that ShowKB_UI gave it, so it has to be cleared for the panel to
    // leave at once.
    mTween->Delay = 0;
    mTween->PlayReverse();
}

void KB_UI::ShowTweenPlay() {
    mTween->Restart();
}

// Unlike FinishKB_UI, this leaves Duration and Delay as they were last set.
void KB_UI::CloseTweenPlay() {
    mTween->PlayReverse();
}

void KB_UI::UpdateKBTime(f32 time) {
    mKBSlider->SetValue(time);
}

// Draws the unpaused look whatever IsPauseState says, and does not change that flag.
void KB_UI::RestKBUI() {
    ShowPaused(false);
    SetKBUIState(SKILL_ACCELERATE::AcceleteRate);
}

void KB_UI::SetKBUIState(u8 state) {
    // State 2 looks for point/2. A state without such a node leaves the highlight where it was.
    if (const Ref<Node> button = GetNode().TryFind(Format("point/{0}", state)))
        m_Marker->SetPosition(button->Position());
}

void KB_UI::UpdateKBPauseUI() {
    ShowPaused(SKILL_ACCELERATE::IsPauseState);
}

void KB_UI::ShowPaused(bool paused) {
    m_Marker->SetActive(!paused);
    m_PausePlate->SetSprite(paused ? "btn_kaisi" : "btn_tin");
    m_PauseIcon->SetSprite(paused ? "atlas_ks" : "atlas_zt");
}

void KB_UI::ButtonStop() {
    if (!SKILL_ACCELERATE::IsToUseAccelerateSkill)
        return;
    // Flips the shared flag and keeps its new value: a press while it is false makes both true.
    const bool paused = SKILL_ACCELERATE::IsPauseState = !SKILL_ACCELERATE::IsPauseState;
    ShowPaused(paused);
    // Auto fire and the locked fish are dropped on pausing and on resuming alike; the lock
    // marker's visibility is what follows the new state.
    SceneRuntime::PlayerMgr().SetAutoShot(false);
    SceneRuntime::PlayerMgr().LockedFishID = 0;
    SceneLogicUI::Instance->LockedFishUI().SetActive(!paused);
    // The highlight is placed even while it is hidden, so it is already on the right button when
    // the pause ends.
    SetKBUIState(SKILL_ACCELERATE::AcceleteRate);
}
