/*
 * Shows the gold the player holds and switches the window between its deposit and draw pages.
 * Creation binds the widgets, turns the deposit toggle on and only then attaches the handlers that
 * change the page. Both pages share one amount field, which a change of page leaves as it is,
 * while the password panel belongs to the draw page.
 */
#include "shop/safe/ui_safe_deposit_wnd.h"

#include "base/format.h"
#include "core/windows/windows_manager.h"
#include "player/roles/role_me.h"
#include "shop/safe/change_code_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UISafeDepositWnd);

void UISafeDepositWnd::OnCreate() {
    init();
}

void UISafeDepositWnd::OnShow() {
    // The tween is looked up at the first show and kept for later ones; a window without it opens
    // with no fade.
    if (!mTweenPosition)
        mTweenPosition = GetNode().Get<AlphaTween>();
    if (mTweenPosition) {
        mTweenPosition->Restart();
        mTweenPosition->PlayForward();
    }
}

std::span<const WidgetField<UISafeDepositWnd>> UISafeDepositWnd::DeclaredWidgets() {
    static constexpr WidgetField<UISafeDepositWnd> widgets[]{
        WidgetAt<&UISafeDepositWnd::mDepositToggle>("OptionTab/DepositTab"),
        WidgetAt<&UISafeDepositWnd::mDrawToggle>("OptionTab/DrawTab"),
        WidgetAt<&UISafeDepositWnd::mArrowSprite>("Arrow"),
        WidgetAt<&UISafeDepositWnd::mhandleAmount>("DepositPanel/Value"),
        WidgetAt<&UISafeDepositWnd::mPassWordPanel>("DrawPassWord"),
        WidgetAt<&UISafeDepositWnd::m_PasswordInput>("DrawPassWord/Input"),
        WidgetAt<&UISafeDepositWnd::InputHandleValue>("DepositPanel/InputPanel/Label"),
        WidgetAt<&UISafeDepositWnd::ChangeCodeBtn>("ChangePassword"),
        WidgetAt<&UISafeDepositWnd::m_AccountGold>("AccountCoin/Value"),
        ClickAt<&CloseWindowOf<UISafeDepositWnd>>("CloseBtn"),
        ClickAt<&UISafeDepositWnd::TakeAllGold>("DepositPanel/MaxBtn"),
        ClickAt<&UISafeDepositWnd::ClearAmount>("DepositPanel/ClearBtn"),
        ClickAt<&UISafeDepositWnd::OpenChangeCode>("ChangePassword"),
    };
    return widgets;
}

void UISafeDepositWnd::init() {
    BindWidgets(*this);
    // Before the pages listen, so the deposit page shows as the layout has it.
    mDepositToggle->SetOn(true);
    // Shown once directly, so the label is right before the first UpdatePlayerFigures event comes.
    ShowAccountGold();
    UIRegistrationEvent(UIEvent::UpdatePlayerFigures, [this] { ShowAccountGold(); });
    // Changed also reports a toggle going off, so each handler acts only on true; otherwise one
    // switch would run both pages' code.
    mDrawToggle->Changed.Add(this, [this](bool on) {
        if (on)
            showDrawView();
    });
    mDepositToggle->Changed.Add(this, [this](bool on) {
        if (on)
            showDepositView();
    });
}

void UISafeDepositWnd::ShowAccountGold() {
    m_AccountGold->SetText(ToText(Me().GetGlobel()));
}

void UISafeDepositWnd::TakeAllGold() {
    // The amount is written as bare digits, so 12500 gold gives "12500".
    InputHandleValue->SetText(std::to_string(Me().GetGlobel()));
}

void UISafeDepositWnd::ClearAmount() {
    InputHandleValue->SetText("");
}

void UISafeDepositWnd::OpenChangeCode() {
    WindowsManager::Instance().Open<ChangeCodeWnd>();
}

void UISafeDepositWnd::showDepositView() {
    // Flipping both axes equals half a turn, so the arrow points the opposite way from the draw
    // page.
    mArrowSprite->FlipX = mArrowSprite->FlipY = true;
    mhandleAmount->SetText("存入金额:");
    m_PasswordInput->SetText("");  // A typed password does not wait hidden.
    mPassWordPanel->SetActive(false);
}

// The password field needs no clearing here, because showDepositView empties it whenever the
// player goes back.
void UISafeDepositWnd::showDrawView() {
    mArrowSprite->FlipX = mArrowSprite->FlipY = false;
    mhandleAmount->SetText("取出金额:");
    mPassWordPanel->SetActive(true);
}
