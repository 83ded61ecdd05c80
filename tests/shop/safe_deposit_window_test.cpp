/*
 * Opens the safe deposit window and works its two tabs, its amount buttons and its way to the
 * password window. Only the window's own behaviour is checked: nothing is confirmed, so the gold
 * must be the same at the end.
 */
#include <gtest/gtest.h>

#include "core/windows/windows_manager.h"
#include "shop/safe/change_code_wnd.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "tests/shop/bag_test.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"

namespace {

using namespace bag_test;

void OpenSafe(Game& game) {
    WindowsManager::Instance().Open<UISafeDepositWnd>();
    game.RunUntilOpen(UISafeDepositWnd::WindowPath);
    game.RunFor(0.5f);
}

TEST(SafeDepositWindow, SwitchesPagesAndFillsTheAmountWithoutMovingGold) {
    Game game;
    ReachMainPage(game);
    // More than 32 bits can hold, so a label or button that narrowed the amount would show a
    // different number.
    Me().SetGlobel(12'345'678'901);
    OpenSafe(game);
    EXPECT_TRUE(game.Find("OptionTab/DepositTab")->Get<Toggle>()->IsOn());
    EXPECT_EQ(game.Text("AccountCoin/Value"), "12345678901");
    EXPECT_FALSE(game.IsShown("DrawPassWord"));

    game.Tap("OptionTab/DrawTab");
    EXPECT_TRUE(game.IsShown("DrawPassWord"));
    EXPECT_EQ(game.Text("DepositPanel/Value"), "取出金额:");
    // The input is held by reference, so its text can still be read once the panel is hidden.
    const Ref<TextInput> password =
        WindowsManager::Instance().GetWindow(UISafeDepositWnd::WindowPath)->Find<TextInput>("DrawPassWord/Input");
    password->SetText("secret1");
    // Leaving the draw page must also empty the password, not just hide it.
    game.Tap("OptionTab/DepositTab");
    EXPECT_FALSE(game.IsShown("DrawPassWord"));
    EXPECT_EQ(game.Text("DepositPanel/Value"), "存入金额:");
    EXPECT_EQ(password->Text(), "");

    game.Tap("DepositPanel/MaxBtn");
    EXPECT_EQ(game.Text("DepositPanel/InputPanel/Label"), "12345678901");
    game.Tap("DepositPanel/ClearBtn");
    EXPECT_EQ(game.Text("DepositPanel/InputPanel/Label"), "");
    EXPECT_EQ(Me().GetGlobel(), 12'345'678'901);

    // The password window opens over the safe, which is still there to be closed afterwards.
    game.Tap("ChangePassword");
    game.RunUntilOpen(ChangeCodeWnd::WindowPath);
    game.Tap("CloseWnd");
    game.RunUntilClosed(ChangeCodeWnd::WindowPath);
    game.Tap("SafeDepositPage/CloseBtn");
    game.RunUntilClosed(UISafeDepositWnd::WindowPath);
}

}  // namespace
