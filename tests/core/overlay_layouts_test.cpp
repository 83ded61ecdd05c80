// The overlay that is always there, its level-up panel and the loading view bind their widgets from their layouts.
#include <gmock/gmock.h>

#include "core/overlay/global_loading.h"
#include "core/overlay/global_system_tips_ui.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(OverlayLayouts, EveryPartFindsItsDeclaredWidgetsInItsLayout) {
    const Game game;
    EXPECT_THAT(MissingWidgets<GlobalSystemTipsUI>("ExtraRes/UI/Predab/SystemTips_Dlg"), IsEmpty());
    EXPECT_THAT(MissingWidgets<LevelUpPanel>("ExtraRes/UI/Predab/SystemTips_Dlg", "ToUpgrade"), IsEmpty());
    EXPECT_THAT(MissingWidgets<GlobalLoading>("StartScene/SceneUIRoot", "Loading"), IsEmpty());
}
