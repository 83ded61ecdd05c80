// The head bar, the reward pop-up and the customer-service window are panels of their own layouts, bound where they
// are built.
#include <gmock/gmock.h>

#include "global_ui/global_contact_service.h"
#include "global_ui/head/head_wind.h"
#include "global_ui/rewards/activity_reward_wnd.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

TEST(GlobalPanels, EveryPanelFindsItsDeclaredWidgetsInItsLayout) {
    const Game game;
    EXPECT_THAT(MissingWidgets<HeadWind>("ExtraRes/UI/Predab/HeadWind"), IsEmpty());
    EXPECT_THAT(MissingWidgets<ActivityRewardWnd>("ExtraRes/UI/Predab/Show_RewardWnd"), IsEmpty());
    EXPECT_THAT(MissingWidgets<GlobalContactService>("ExtraRes/UI/Predab/ContactService"), IsEmpty());
}
