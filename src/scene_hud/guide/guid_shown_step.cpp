// The way in for a screen that hosts a step: the step that it hands the layer, and the step on the screen now.
#include "base/log.h"
#include "config/fish_config.h"
#include "scene_hud/guide/guid.h"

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

std::optional<u32> GUID::ShownStep(UIEventStringType model) {
    const Ref<GUID> guide = Instance;
    if (!guide)
        return std::nullopt;
    const std::optional<UpdateGUID_UI_State>& shown = guide->ToNowData;
    if (!shown || shown->NowGUIDModel != model || !guide->mActive->IsActive())
        return std::nullopt;
    return guide->m_ShownStep;
}
