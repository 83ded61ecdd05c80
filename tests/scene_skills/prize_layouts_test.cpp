// The lottery's window, its cards and the chest window bind their widgets from their layouts.
#include <gmock/gmock.h>

#include "scene_skills/prizes/card_choose.h"
#include "scene_skills/prizes/scene_chest_mgr.h"
#include "scene_skills/prizes/scene_lottery_draw.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(PrizeLayouts, EveryPanelFindsItsDeclaredWidgetsInItsLayout) {
    const Game game;
    constexpr std::string_view lottery = "SceneRes/Prefab/UI/LotteryDraw/LotteryDraw";
    EXPECT_THAT(MissingWidgets<SceneLotteryDraw>(lottery), IsEmpty());
    EXPECT_THAT(MissingWidgets<CardChoose>(lottery), IsEmpty());
    EXPECT_THAT(MissingWidgets<SceneChestMgr>("SceneRes/Prefab/UI/Chest/ChestWind"), IsEmpty());
}
