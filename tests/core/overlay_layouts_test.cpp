// The overlay that is always there, its level-up panel, the confirmation dialog and the loading view bind their widgets
// from their layouts.
#include <gmock/gmock.h>

#include "core/overlay/global_loading.h"
#include "core/overlay/global_system_tips_ui.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(OverlayLayouts, EveryPartFindsItsDeclaredWidgetsInItsLayout) {
    const Game game;
    EXPECT_THAT(MissingWidgets<GlobalSystemTipsUI>("ExtraRes/UI/Predab/SystemTips_Dlg"), IsEmpty());
    EXPECT_THAT(MissingWidgets<LevelUpPanel>("ExtraRes/UI/Predab/SystemTips_Dlg", "ToUpgrade"), IsEmpty());
    EXPECT_THAT(
        MissingWidgets<LevelUpRewardCell>("ExtraRes/UI/Predab/SystemTips_Dlg", "ToUpgrade/Upgrade_Launcher/Clone"),
        IsEmpty());
    EXPECT_THAT(MissingWidgets<UICommonHintWnd>("ExtraRes/UI/UICommonHintWnd"), IsEmpty());
    EXPECT_THAT(MissingWidgets<GlobalLoading>("StartScene/SceneUIRoot", "Loading"), IsEmpty());
}
