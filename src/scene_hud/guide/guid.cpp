/*
 * Runs the window that shows one guide step at a time. A step arrives by the SetGUID_UIState
 * event, is kept in ToNowData and laid out by UpdateSetDesc; a press then ends it through Exe,
 * which clears the step and runs its callback. BreakStep ends the whole guide instead, and the
 * FinishedGUIDTask event claims the last reward. The static guide state outlives the window, so
 * OnDestroy resets it.
 */
#include "scene_hud/guide/guid.h"

#include "config/fish_config.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "scene_hud/bars/skill_use.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(GUID);

namespace {

constexpr auto NewFishScene = UIEventStringType::NewFishSceneGUID;
// The frame's text keeps this far from its edges.
constexpr f32 TextMargin = 40;

}  // namespace

std::span<const WidgetField<GUID>> GUID::DeclaredWidgets() {
    static constexpr WidgetField<GUID> widgets[]{
        WidgetAt<&GUID::mActive>("active"),
        WidgetAt<&GUID::mHand>("active/hand"),
        WidgetAt<&GUID::mFarme>("active/farme"),
        WidgetAt<&GUID::mFigure>("active/figure"),
        WidgetAt<&GUID::mParent>("parent"),
        WidgetAt<&GUID::m_Ring>("active/ring"),
        WidgetAt<&GUID::mFarmeSprite>("active/farme/bg"),
        WidgetAt<&GUID::mFontLabel>("active/farme/label"),
        WidgetAt<&GUID::m_RingSprite>("active/ring/Ring"),
        WidgetAt<&GUID::m_HandEffect>("active/hand/ef"),
        WidgetAt<&GUID::m_SkipButton>("active/BreakGUID"),
        ClickAt<&GUID::NextStep>("active/b/mask"),
        HeldAt<&GUID::BreakStep>("active/BreakGUID", "the end of the step, which hides the skip button at once"),
    };
    return widgets;
}

void GUID::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::SetGUID_UIState, [this](const UpdateGUID_UI_State& state) { UpdateSetDesc(state); });
    UIRegistrationEvent(UIEvent::FinishedGUIDTask, [this](bool result) { FinishedGUIDTask(result); });
}

void GUID::OnDestroy() {
    ToGUIDModel = UIEventStringType::None;
    // GetModleGUID and HandleGUID do nothing while this is set, so a leftover true would block
    // later guides.
    NowGUID = false;
    View::OnDestroy();
}

void GUID::UpdateSetDesc(const UpdateGUID_UI_State& state) {
    ToNowData = state;
    mActive->SetActive(state.Active);
    mFarme->SetActive(true);

    mFigure->SetPosition(Vec3(state.FigurePosition, 0));
    mFigure->SetEuler(state.Direction);
    m_HandEffect->SetActive(state.IsShowHandEF);
    mHand->SetActive(state.IsShowHand);
    mHand->SetPosition(Vec3(state.HandPosition, 0));
    mFarme->SetPosition(Vec3(state.FarmePosition, 0));
    m_SkipButton->SetActive(state.IsShowBreakGUID);

    mFontLabel->SetText(state.ShowText);
    mFarmeSprite->SetSize(state.FarmeSize);
    // The margin comes off each dimension once: a 400 by 200 frame leaves the text 360 by 160.
    mFontLabel->SetSize(state.FarmeSize - Vec2(TextMargin));
    // A step with size 0 keeps whatever size the label has, which may be the one the previous step
    // set.
    if (state.FontSize > 0)
        mFontLabel->SetFontSize(state.FontSize);

    // Needed for a step without a copy too, since this is what removes the previous step's copy
    // and hides the ring.
    AdoptCopy(state);
}

void GUID::NextStep() {
    // A step with a copy ignores presses on the mask; the copy's own click handler, set in
    // AdoptCopy, calls Exe.
    if (ToNowData && !ToNowData->CloneParent)
        Exe();
}

void GUID::Exe() {
    mActive->SetActive(false);
    m_ShownStep.reset();
    if (!ToNowData)
        return;
    // The step is moved out and ToNowData cleared before the callback runs, because the callback
    // may show the next step. Clearing afterwards would wipe that new step.
    const UpdateGUID_UI_State step = std::move(*ToNowData);
    ToNowData.reset();
    if (step.CloneParent)
        step.CloneParent->Destroy();
    step.Callback();
}

void GUID::BreakStep() {
    if (!ToNowData)
        return;
    // This leaves ToGUIDModel alone, so the comparison below still sees which guide was skipped.
    ChangeGUID(ToNowData->NowGUIDModel, FinishedGUID);
    if (ToGUIDModel != NewFishScene) {
        WindowsManager::Instance().Close<GUID>();
        return;
    }
    // Here the window stays open but hidden. Closing it would reset ToGUIDModel in OnDestroy, and
    // CheckBreakGUIDFininshed needs that value to recognise the last task's reward and finish the
    // skipped guide.
    IsBreakGUID = true;
    mActive->SetActive(false);
    mParent->DestroyChildren();
    ToNowData.reset();
    m_ShownStep.reset();
    SendFishTask();
    GlobalWindows::Instance().Head.OpenInfo();
}

void GUID::FinishedGUIDTask(bool result) {
    if (!result)
        return SkillUse::Refuse("SkillFailCode1");
    if (ToGUIDModel != NewFishScene)
        return;
    PlayerRole& player = PlayerRole::Instance();
    player.HandleEvent(EventTargetType::ET_GetGuideTaskReward, 0, 1);
    player.TaskManager().GetTaskReward(FishConfig::Instance().m_GUIDConfig.GUIDFinishedTask);
}
