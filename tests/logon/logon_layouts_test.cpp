// The parts of the logon screen and of the account windows that are not windows of their own bind their widgets from
// their layouts.
#include <gmock/gmock.h>

#include "logon/account/password_windows.h"
#include "logon/account/phone_windows.h"
#include "logon/windows/logon_account_row.h"
#include "logon/windows/logon_init_wnd.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(LogonLayouts, EveryPartFindsItsDeclaredWidgetsInItsLayout) {
    const Game game;
    for (const std::string_view form : {Logic_BDSJs::WindowPath, Logic_zszhbd::WindowPath, Logic_JCBD::WindowPath,
                                        Logic_PassXG::WindowPath, Logic_ZSPass::WindowPath})
        EXPECT_THAT(MissingWidgets<PhoneFormButtons>(form), IsEmpty()) << form;
    EXPECT_THAT(MissingWidgets<LogonAccountRow>(LogonInitWnd::WindowPath, "SwitchAccount/Account/item"), IsEmpty());
}
