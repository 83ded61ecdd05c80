/*
 * Restarts the pop-up tween, fills in the count of returned stones where the layout has a label
 * for it, and sets a timer that hides the node again.
 */
#include "shop/forge/ui_forge_effect.h"

#include "engine/scene/bindings.h"
#include "player/managers/requests.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_SCRIPT(UIForgeEffect);

std::span<const WidgetField<UIForgeEffect>> UIForgeEffect::DeclaredWidgets() {
    static constexpr WidgetField<UIForgeEffect> widgets[]{
        OptionalWidgetAt<&UIForgeEffect::m_ReturnedLabel>("fail/Label"),
        ClickAt<&UIForgeEffect::HidenSelf>("mask"),
    };
    return widgets;
}

void UIForgeEffect::ShowEffect(f32 _time, u8 returnStoneNum) {
    if (const Ref<ScaleTween> tween = GetNode().GetInChildren<ScaleTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
    if (const Ref<Label>& returned = m_ReturnedLabel) {
        returned->GetNode().SetActive(returnStoneNum != 0);
        if (returnStoneNum != 0)
            returned->SetText(KeyText("ForgetPass9", returnStoneNum));
    }
    // A click on the mask hides the effect but leaves its timer running, and that old timer would
    // cut a new showing short.
    m_Hiding.Stop();
    m_Hiding = After(_time, [this] { HidenSelf(); });
}

void UIForgeEffect::HidenSelf() {
    GetNode().SetActive(false);
}
