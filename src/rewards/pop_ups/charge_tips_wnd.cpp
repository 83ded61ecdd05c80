/*
 * Shows the opener's text, replays the scale tween at each showing, and leaves either by the close
 * button or for the shop's gold page.
 */
#include "rewards/pop_ups/charge_tips_wnd.h"

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(ChargeTipsWnd);

void ChargeTipsWnd::OnCreate() {
    mTranform = &GetNode();
    Instance = this;
    mTweenScale = GetNode().Get<ScaleTween>();
}

void ChargeTipsWnd::OnShow() {
    if (mTweenScale)
        mTweenScale->Restart();
}

std::span<const WidgetField<ChargeTipsWnd>> ChargeTipsWnd::DeclaredWidgets() {
    static constexpr WidgetField<ChargeTipsWnd> widgets[]{
        WidgetAt<&ChargeTipsWnd::tipsText>("Tips"),
        ClickAt<&CloseWindowOf<ChargeTipsWnd>>("Close"),
        ClickAt<&ChargeTipsWnd::OnRecharge>("recharge"),
    };
    return widgets;
}

// The text goes to the label only here, so the opener must have written tips by the first frame; a
// later change is not shown.
void ChargeTipsWnd::OnFirstFrame() {
    BindWidgets(*this);
    if (tipsText)
        tipsText->SetText(tips);
}

// To the shop's gold page, in place of this window.
void ChargeTipsWnd::OnRecharge() {
    WindowsManager::Instance().Close<ChargeTipsWnd>();
    GlobalHallUIMgr::ShowPayWnd(PayType::Gold);
}
