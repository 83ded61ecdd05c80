// The hall's rows, cards and tabs bind their widgets from the templates in their layouts.
#include <gmock/gmock.h>

#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/match_rows.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "hall/rooms/hall_select_room.h"
#include "hall/rooms/picker_rows.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

// `MissingWidgets` yields the widgets that a row type declares and the template at that path
// lacks, so an empty result means that all can be bound. A widget renamed in a layout fails here
// by name.
TEST(HallRows, EveryRowFindsItsDeclaredWidgetsInItsTemplate) {
    const Game game;
    constexpr std::string_view contest = HallLoginUI_Contest::WindowPath;
    EXPECT_THAT(MissingWidgets<MatchViewItem>(contest, "matchView/matchitem"), IsEmpty());
    EXPECT_THAT(MissingWidgets<MatchRewardItem>(contest, "matchAward/AwardScrollView/BaseSprite"), IsEmpty());
    EXPECT_THAT(MissingWidgets<MatchRankView>(contest, "matchRanking/MatchRanking/Scroll View/MatchRanking"),
                IsEmpty());
    // Two templates hold prize cells, one in the match list and one in the award list, so the same
    // type is checked against both.
    EXPECT_THAT(MissingWidgets<MatchPrizeCell>(contest, "matchView/matchitem/AwardGoldItem"), IsEmpty());
    EXPECT_THAT(MissingWidgets<MatchPrizeCell>(contest, "matchAward/AwardScrollView/BaseSprite/AwardGold"), IsEmpty());
}

TEST(HallRows, EveryCardAndTableRowFindsItsDeclaredWidgets) {
    const Game game;
    // The main page and the carousel use the same path for their cards, but in different windows
    // and with different types.
    EXPECT_THAT(MissingWidgets<RoomCardFigures>(HallLogicUI_Main::WindowPath, "Scroll View/Item/0"), IsEmpty());
    EXPECT_THAT(MissingWidgets<CarouselCardParts>(HallLoginUI_Room::WindowPath, "Scroll View/Item/0"), IsEmpty());
    EXPECT_THAT(MissingWidgets<PickerTableRow>(HallSelectRoom::WindowPath, "subRoom/room/clone"), IsEmpty());
    EXPECT_THAT(MissingWidgets<PickerTab>(HallSelectRoom::WindowPath, "btn/btnview/clone"), IsEmpty());
}
