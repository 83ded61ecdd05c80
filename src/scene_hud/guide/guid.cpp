#include "scene_hud/guide/guid.h"

#include "base/containers.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "player/conditions/role_task.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/bars/skill_use.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(GUID);

namespace {

constexpr auto NewFishScene = UIEventStringType::NewFishSceneGUID;
// Round the copy, so that the ring does not touch it.
constexpr f32 RingMargin = 18;
// The frame's text keeps this far from its edges.
constexpr f32 TextMargin = 40;

// The copy answers to the guide alone: its own buttons would call windows that it no longer belongs to.
void Silence(Node& copy) {
    copy.Visit([&copy](Node& node) {
        if (const Ref<HitArea> area = node.Get<HitArea>())
            area->SetEnabled(&node == &copy);
    });
}

}  // namespace

void GUID::UpdateSetShow(const StepConfig* step, UIEventStringType model, Ref<Node> copy, ::Callback<> callback,
                         Vec3 copyPosition, Vec3 copyScale, bool allowSkip) {
    if (!step) {
        LogError("Error varStep is Null!");
        return;
    }
    UpdateGUID_UI_State state{
        .Active = true,
        .Direction = step->Direction,
        .HandPosition = step->HandPosition,
        .FarmePosition = step->FarmePosition,
        .FigurePosition = step->FigurePosition,
        .FarmeSize = step->FarmeSize,
        .FontSize = step->FontSize,
        .ShowText = step->StepShowText,
        .IsShowHand = step->IsShowHand,
        .IsShowHandEF = step->IsShowHandEF,
        .IsShowBreakGUID = allowSkip && step->IsShowBreakGUID,
        .CloneParent = copy,
        .CloneParentPosition = copyPosition,
        .CloneParentScale = copyScale,
        .Callback = std::move(callback),
        .NowGUIDModel = model,
    };
    if (const Ref<GUID> guide = Instance)
        guide->m_ShownStep = step->NowStep;
    else if (copy)  // Nobody takes it, and a copy without a window would lie about on the screen.
        copy->Destroy();
    EventsManager::UINotificationEvents(UIEvent::SetGUID_UIState, state);
}

Vec3 GUID::PositionOver(const Node& original) {
    const Ref<GUID> guide = Instance;
    return guide ? guide->mParent->ToLocal(original.WorldPosition()) : original.WorldPosition();
}

std::optional<u32> GUID::ShownStep(UIEventStringType model) {
    const Ref<GUID> guide = Instance;
    if (!guide)
        return std::nullopt;
    const std::optional<UpdateGUID_UI_State>& shown = guide->ToNowData;
    if (!shown || shown->NowGUIDModel != model || !guide->mActive->IsActive())
        return std::nullopt;
    return guide->m_ShownStep;
}

std::span<const WidgetField<GUID>> GUID::DeclaredWidgets() {
    static constexpr WidgetField<GUID> widgets[]{
        WidgetAt<&GUID::mActive>("active"),
        WidgetAt<&GUID::mHand>("active/hand"),
        WidgetAt<&GUID::mFarme>("active/farme"),
        WidgetAt<&GUID::mFigure>("active/figure"),
        WidgetAt<&GUID::mParent>("parent"),
        WidgetAt<&GUID::mRing>("active/ring"),
        WidgetAt<&GUID::mFarmeSprite>("active/farme/bg"),
        WidgetAt<&GUID::mFontLabel>("active/farme/label"),
        WidgetAt<&GUID::m_RingSprite>("active/ring/Ring"),
    };
    return widgets;
}

void GUID::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    OnClick("active/b/mask", [this] { NextStep(); });
    OnClick("active/BreakGUID", [this] { BreakStep(); });
    UIRegistrationEvent(UIEvent::SetGUID_UIState, [this](const UpdateGUID_UI_State& state) { UpdateSetDesc(state); });
    UIRegistrationEvent(UIEvent::FinishedGUIDTask, [this](bool result) { FinishedGUIDTask(result); });
}

void GUID::OnDestroy() {
    ToGUIDModel = UIEventStringType::None;
    NowGUID = false;
    View::OnDestroy();
}

void GUID::UpdateSetDesc(const UpdateGUID_UI_State& state) {
    ToNowData = state;
    mActive->SetActive(state.Active);
    mFarme->SetActive(true);

    mFigure->SetPosition(Vec3(state.FigurePosition, 0));
    mFigure->SetEuler(state.Direction);
    GameTools::SetActive(mHand, "ef", state.IsShowHandEF);
    mHand->SetActive(state.IsShowHand);
    mHand->SetPosition(Vec3(state.HandPosition, 0));
    mFarme->SetPosition(Vec3(state.FarmePosition, 0));
    GameTools::SetActive(mActive, "BreakGUID", state.IsShowBreakGUID);

    mFontLabel->SetText(state.ShowText);
    mFarmeSprite->SetSize(state.FarmeSize);
    mFontLabel->SetSize(state.FarmeSize - Vec2(TextMargin));
    if (state.FontSize > 0)
        mFontLabel->SetFontSize(state.FontSize);

    AdoptCopy(state);
}

void GUID::AdoptCopy(const UpdateGUID_UI_State& state) {
    // A copy left by a step that this one replaces goes.
    for (Node* old : mParent->Children())
        if (old != state.CloneParent.Get())
            old->Destroy();
    mRing->SetActive(static_cast<bool>(state.CloneParent));
    if (!state.CloneParent)
        return;

    Node& copy = *state.CloneParent;
    copy.SetParent(mParent, Keep::Local);
    copy.SetActive(true);
    copy.SetScale(state.CloneParentScale);
    if (state.CloneParentPosition != Vec3(0))
        copy.SetPosition(state.CloneParentPosition);
    Silence(copy);
    OnClick(&copy, [this] { Exe(); });

    const Rect area = copy.Get<HitArea>()->Area();
    const Vec2 scale(state.CloneParentScale);
    mRing->SetPosition(copy.Position() + Vec3(area.Center() * scale, 0));
    m_RingSprite->SetSize(area.Size() * scale + Vec2(2 * RingMargin));
}

void GUID::NextStep() {
    if (ToNowData && !ToNowData->CloneParent)
        Exe();
}

void GUID::Exe() {
    mActive->SetActive(false);
    m_ShownStep.reset();
    if (!ToNowData)
        return;
    const UpdateGUID_UI_State step = std::move(*ToNowData);
    ToNowData.reset();
    if (step.CloneParent)
        step.CloneParent->Destroy();
    step.Callback();
}

void GUID::BreakStep() {
    if (!ToNowData)
        return;
    ChangeGUID(ToNowData->NowGUIDModel, FinishedGUID);
    if (ToGUIDModel != NewFishScene) {
        WindowsManager::Instance().Close<GUID>();
        return;
    }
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
