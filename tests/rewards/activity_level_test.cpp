// The events' level page, which lays an event's steps along a path. The window gives no event this page, so it is
// played here by itself.
#include "rewards/activities/activity_level.h"

#include <gtest/gtest.h>

#include "engine/resources/prefab.h"
#include "player/conditions/role_action.h"
#include "player/game_event.h"
#include "player/player_role.h"
#include "tests/hall/rooms_test.h"
#include "ui/pointer/hit_area.h"

TEST(ActivityLevel, StepsLightUpAsTheLevelReachesThem) {
    Game game;
    ReachMainPage(game);
    RoleActionManager& events = PlayerRole::Instance().ActionManager();
    // The array is null until the events have arrived, and the page is set up from them, so Init
    // has to wait for it.
    game.RunUntil([&] { return events.GetActionArray() != nullptr; }, "the events");
    // The template expands to three widgets named 3, 10 and 20. Init gives them their step ids as
    // names, so the two helpers below find their nodes only once Init has run.
    const Ref<Node> page = Prefab::Parse(R"(
        <Node>
          <Node name="point"/>
          <Node name="Level">
            <Repeat each="3 10 20">
              <Widget name="${item}" size="60 60" touchable="true"><Node name="finish"/><Node name="Light"/></Widget>
            </Repeat>
          </Node>
        </Node>)")
                               ->Instantiate();
    const auto lit = [&](int step) { return page->Find(Format("Level/{0}/Light", step))->IsActive(); };
    const auto open = [&](int step) { return page->Find(Format("Level/{0}", step))->Get<HitArea>()->IsEnabled(); };

    ActivityLevel level;
    level.Init(page);
    EXPECT_EQ(level.ActivityID(), ActivityLevel::LevelActivity);
    EXPECT_FALSE(level.HasError());
    EXPECT_FALSE(lit(1)) << "the steps are named by their ids, 1, 2 and 4";
    EXPECT_FALSE(open(1));

    // Level 10 passes the step at 3 and exactly meets the one at 10, which counts as reached; the
    // step at 20, with id 4, stays dark. The page shows this after UpdateActivityLevelData is
    // called.
    PlayerRole::Instance().HandleEvent(ET_ToLevel, 0, 10);
    level.UpdateActivityLevelData();
    EXPECT_TRUE(lit(1) && open(1));
    EXPECT_TRUE(lit(2) && open(2));
    EXPECT_FALSE(lit(4) || open(4));
    EXPECT_EQ(level.ClaimedShown(), 0);

    // The steps are taken away at once, but the page node stays: the test instantiated it and has
    // to destroy it.
    level.ClearMessage();
    EXPECT_EQ(page->Find("Level")->ChildCount(), 0);
    page->Destroy();
}
