// The relief-gold chest at a table.
#include <gtest/gtest.h>

#include "net/protocol/commands/role.h"
#include "player/roles/role_me.h"
#include "rewards/relief/benefit.h"
#include "sandbox/sandbox.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

namespace {

void BecomePoor(Game& game) {
    game.Server().Player().role.dwGlobeNum = 0;
    Me().SetGlobel(0);
    game.RunFor(0.5f);
}

}  // namespace

TEST(Relief, TheCooldownCountsToItsEndAndNoFurther) {
    for (const auto& [last, minutes, now, left] : {std::tuple<u32, u8, u32, u32>{1000, 1, 1000, 60},
                                                   {1000, 1, 1059, 1},
                                                   {1000, 1, 1060, 0},
                                                   {1000, 1, 5000, 0},
                                                   {0xFFFFFFF0, 255, 0xFFFFFFFF, 255 * 60 - 15},
                                                   {1000, 0, 1000, 0}})
        EXPECT_EQ(Benefit::CooldownLeft(last, minutes, now), left) << last << " " << int{minutes} << " " << now;
    for (const auto& [seconds, text] :
         {std::pair<u32, const char*>{61, "01:01"}, {5, "00:05"}, {545, "09:05"}, {125 * 60, "125:00"}, {0, "00:00"}})
        EXPECT_EQ(Benefit::CooldownText(seconds), text);
}

TEST(Relief, APoorPlayerTakesReliefAndThenWaits) {
    Game game;
    SitAtTable(game);
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("ContainerLeft/TimeBox")) << "not poor";

    BecomePoor(game);
    EXPECT_TRUE(game.IsShown("TimeBox/Resut"));
    EXPECT_FALSE(game.IsShown("TimeBox/Label"));
    game.Tap("TimeBox/Box");
    game.RunUntil([&] { return game.ShowsText("Here is your relief gold. Claims left today: 2."); }, "the relief");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_RoleProtect), 1u);
    EXPECT_EQ(Me().BeneFitCount(), 1);
    EXPECT_GT(game.Server().Player().role.dwGlobeNum, 0);
    game.TryTapText("OK");

    BecomePoor(game);
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("TimeBox/Label"));
    EXPECT_FALSE(game.IsShown("TimeBox/Resut"));
    const std::string left = game.Text("TimeBox/Label");
    EXPECT_TRUE(left == "00:59" || left == "00:58") << left;
    game.Tap("TimeBox/Box");
    RunUntilKeyShown(game, "BenefitTime");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_RoleProtect), 1u) << "nothing is sent before the time is up";
}
