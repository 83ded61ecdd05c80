/*
 * Binds the close button when the window is created and plays the scale tween from its start
 * whenever the window is shown; without a ScaleTween on its node the window simply appears.
 */
#include "shop/safe/change_code_wnd.h"

#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"

REGISTER_WINDOW(ChangeCodeWnd);

void ChangeCodeWnd::OnCreate() {
    init();
}

void ChangeCodeWnd::OnShow() {
    if (const Ref<ScaleTween> tween = GetNode().Get<ScaleTween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

std::span<const WidgetField<ChangeCodeWnd>> ChangeCodeWnd::DeclaredWidgets() {
    static constexpr WidgetField<ChangeCodeWnd> widgets[]{
        ClickAt<&CloseWindowOf<ChangeCodeWnd>>("CloseWnd"),
    };
    return widgets;
}

void ChangeCodeWnd::init() {
    BindWidgets(*this);
}
