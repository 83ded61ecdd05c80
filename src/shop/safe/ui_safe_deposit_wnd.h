// The gold safe: a deposit page and a draw page with an amount, and a second window for the safe's password. The safe
// holds nothing yet: its pages only show, and no gold moves.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;
class TextInput;
class Toggle;

class UISafeDepositWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "SafeDeposit/prefab/ui/SafeDepositPage";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static std::span<const WidgetField<UISafeDepositWnd>> DeclaredWidgets();

    void init();
    void showDepositView();
    void showDrawView();

private:
    void OnCreate() override;
    void OnShow() override;
    // The gold that the player holds, which follows every change while the window is open.
    void ShowAccountGold();
    void TakeAllGold();
    void ClearAmount();
    void OpenChangeCode();

    Ref<Toggle> mDepositToggle, mDrawToggle;
    Ref<Sprite> mArrowSprite;
    Ref<Label> mhandleAmount, InputHandleValue, m_AccountGold;
    Ref<Node> mPassWordPanel, ChangeCodeBtn;
    Ref<TextInput> m_PasswordInput;
    Ref<class AlphaTween> mTweenPosition;
};
