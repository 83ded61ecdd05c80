// The lottery's window, its cards, the chest window, the big catch's banner, the reward cards and the numbered parts of
// the boss games bind their widgets from their layouts.
#include <gmock/gmock.h>

#include "base/format.h"
#include "scene_skills/gold/scene_wonderful.h"
#include "scene_skills/prizes/card_choose.h"
#include "scene_skills/prizes/drop_item_manager.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/prizes/scene_chest_mgr.h"
#include "scene_skills/prizes/scene_lottery_draw.h"
#include "scene_skills/random_rate/gold_random_rate.h"
#include "scene_skills/random_rate/random_rate.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

// MissingWidgets takes a type, a layout and, where the type sits deeper, the path of its root
// node, and has to come back empty. Renaming a node in a layout, or a widget in a class, without
// its counterpart fails here and not first when the panel is opened.
TEST(PrizeLayouts, EveryPanelFindsItsDeclaredWidgetsInItsLayout) {
    // Not used by name again, but it has to live as long as the test, so that the layouts are
    // looked up with a game running.
    const Game game;
    constexpr std::string_view lottery = "SceneRes/Prefab/UI/LotteryDraw/LotteryDraw";
    EXPECT_THAT(MissingWidgets<SceneLotteryDraw>(lottery), IsEmpty());
    EXPECT_THAT(MissingWidgets<CardChoose>(lottery), IsEmpty());
    EXPECT_THAT(MissingWidgets<SceneLotteryDraw::PrizeRow>(lottery, "LotteryDraw/View/Item"), IsEmpty());
    // Cards are numbered from 1 up to and including CardCount, whereas the chest's boxes below
    // start at 0.
    for (int card = 1; card <= CardChoose::CardCount; ++card) {
        EXPECT_THAT(MissingWidgets<CardChoose::Dealt>(lottery, Format("DrawPlane/Card/{0}", card)), IsEmpty());
        // Face is bound in two kinds of place, under each dealt card and once under the clone, so
        // both layouts must offer the same widgets.
        EXPECT_THAT(MissingWidgets<CardChoose::Face>(lottery, Format("DrawPlane/Card/{0}/Card/OpenBG", card)),
                    IsEmpty());
    }
    EXPECT_THAT(MissingWidgets<CardChoose::Face>(lottery, "DrawPlane/clone/GetGoods"), IsEmpty());
    EXPECT_THAT(MissingWidgets<SceneWonderful>(SceneWonderful::LayoutPath), IsEmpty());
    EXPECT_THAT(MissingWidgets<DropItemManager::DropCardItem>("FishRes/Prefab/FishCard"), IsEmpty());
    constexpr std::string_view chest = "SceneRes/Prefab/UI/Chest/ChestWind";
    EXPECT_THAT(MissingWidgets<SceneChestMgr>(chest), IsEmpty());
    for (int box = 0; box < BoxShow::BoxCount; ++box) {
        EXPECT_THAT(MissingWidgets<ChestBox>(chest, Format("ChestWindMain/Container/MainUISphere/{0}/0", box)),
                    IsEmpty());
        EXPECT_THAT(
            MissingWidgets<ChestBoxPlate>(chest, Format("ChestWindMain/Container/ChestBgDynamic/box{0}/bg", box)),
            IsEmpty());
    }
}

// Covers the parts whose paths are put together from an index. A constant raised without adding
// the nodes to the layout fails at the first index that is missing.
TEST(PrizeLayouts, EveryBoxAndSegmentFindsItsDeclaredWidgets) {
    const Game game;
    for (int box = 0; box < 10; ++box)
        EXPECT_THAT(MissingWidgets<MultiplierBox>(RandomRate::WindowPath, Format("num/bit/{0}", box)), IsEmpty());
    for (int slot = 0; slot < Multiplier::Digits; ++slot)
        EXPECT_THAT(MissingWidgets<MultiplierSlot>(RandomRate::WindowPath, Format("num/Show/{0}", slot)), IsEmpty());
    for (int reel = 0; reel < Multiplier::Digits; ++reel)
        EXPECT_THAT(MissingWidgets<GoldRandomRate::Reel>(GoldRandomRate::WindowPath, Format("num/result{0}", reel)),
                    IsEmpty());
    // The outer wheel and the inner one have counts of their own, so each is walked with its own
    // constant.
    for (std::size_t segment = 0; segment < LuckyWheels::IconCount; ++segment)
        EXPECT_THAT(MissingWidgets<IconSegment>(FallDown::WindowPath, Format("ui/abroad/{0}", segment)), IsEmpty());
    for (std::size_t segment = 0; segment < LuckyWheels::AmountCount; ++segment)
        EXPECT_THAT(MissingWidgets<AmountSegment>(FallDown::WindowPath, Format("ui/within/{0}", segment)), IsEmpty());
}
