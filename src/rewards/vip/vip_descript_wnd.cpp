/*
 * Shows one text handed in through setVipDetail, replays its scale tween each time it is shown,
 * and closes from its own button.
 */
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(VipDescriptWnd);

std::span<const WidgetField<VipDescriptWnd>> VipDescriptWnd::DeclaredWidgets() {
    static constexpr WidgetField<VipDescriptWnd> widgets[]{
        ClickAt<&CloseWindowOf<VipDescriptWnd>>("CloseWnd"),
    };
    return widgets;
}

void VipDescriptWnd::Bind(Bindings& bindings) {
    BIND_FIELD(detailLabel);
}

void VipDescriptWnd::OnCreate() {
    mTweenScale = GetNode().Get<ScaleTween>();
    BindWidgets(*this);
}

void VipDescriptWnd::OnShow() {
    // The tween is optional; without one on the node the window appears with no animation.
    if (mTweenScale)
        mTweenScale->Restart();
}

void VipDescriptWnd::setVipDetail(std::string_view text) {
    detailLabel->SetText(text);
}
