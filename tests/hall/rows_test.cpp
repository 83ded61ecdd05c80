// The contest window's rows bind their widgets from the templates in its layout.
#include <gmock/gmock.h>

#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/match_rows.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(HallRows, EveryRowFindsItsDeclaredWidgetsInItsTemplate) {
    const Game game;
    constexpr std::string_view contest = HallLoginUI_Contest::WindowPath;
    EXPECT_THAT(MissingWidgets<MatchViewItem>(contest, "matchView/matchitem"), IsEmpty());
    EXPECT_THAT(MissingWidgets<MatchRewardItem>(contest, "matchAward/AwardScrollView/BaseSprite"), IsEmpty());
    EXPECT_THAT(MissingWidgets<MatchRankView>(contest, "matchRanking/MatchRanking/Scroll View/MatchRanking"),
                IsEmpty());
}
