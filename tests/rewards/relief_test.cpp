// The relief-gold chest at a table.
#include <gtest/gtest.h>

#include "core/string_table.h"
#include "engine/resources/prefab.h"
#include "net/protocol/commands/role.h"
#include "player/roles/role_me.h"
#include "rewards/relief/benefit.h"
#include "sandbox/sandbox.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"
#include "tests/support/named_cases.h"
#include "ui/tweens/tween.h"

namespace {

// Gold is kept on both sides: the server's account and the client's own copy, which the chest
// looks at. Both go to 0 so that they agree, and half a second outlasts the chest's 0.2 s between
// looks.
void BecomePoor(Game& game) {
    game.Server().Player().role.dwGlobeNum = 0;
    Me().SetGlobel(0);
    game.RunFor(0.5f);
}

}  // namespace

TEST(Relief, TheCooldownCountsToItsEndAndNoFurther) {
    // One minute from 1000 ends at 1060, so 1059 leaves 1 and any later time 0. In the fifth case
    // the end, 0xFFFFFFF0 plus 15,300 seconds, does not fit 32 bits and would wrap to 15,284,
    // which looks long past. Counting from the 15 seconds elapsed gives the right 15,285.
    for (const auto& [last, minutes, now, left] : {std::tuple<u32, u8, u32, u32>{1000, 1, 1000, 60},
                                                   {1000, 1, 1059, 1},
                                                   {1000, 1, 1060, 0},
                                                   {1000, 1, 5000, 0},
                                                   {0xFFFFFFF0, 255, 0xFFFFFFFF, 255 * 60 - 15},
                                                   {1000, 0, 1000, 0}})
        EXPECT_EQ(Benefit::CooldownLeft(last, minutes, now), left) << last << " " << int{minutes} << " " << now;
    // Minutes are not carried into hours: 7,500 seconds read 125:00. Both parts are padded to two
    // digits, so 545 seconds read 09:05.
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
    // Resut shows that relief can be taken and Label counts down the wait. One replaces the other,
    // as the second half of the test confirms.
    EXPECT_TRUE(game.IsShown("TimeBox/Resut"));
    EXPECT_FALSE(game.IsShown("TimeBox/Label"));
    game.Tap("TimeBox/Box");
    game.RunUntil([&] { return game.ShowsText("Here is your relief gold. Claims left today: 2."); }, "the relief");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_RoleProtect), 1u);
    EXPECT_EQ(Me().BeneFitCount(), 1);
    EXPECT_GT(game.Server().Player().role.dwGlobeNum, 0);
    game.TryTapText("OK");

    // The relief has just raised the gold, so the player must be made poor again for the chest to
    // come back, now in its cooldown.
    BecomePoor(game);
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("TimeBox/Label"));
    EXPECT_FALSE(game.IsShown("TimeBox/Resut"));
    const std::string left = game.Text("TimeBox/Label");
    // About a second and a half of the one-minute cooldown has gone. It counts in whole seconds,
    // so the reading depends on where the second's boundary fell.
    EXPECT_TRUE(left == "00:59" || left == "00:58") << left;
    game.Tap("TimeBox/Box");
    RunUntilKeyShown(game, "BenefitTime");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_RoleProtect), 1u) << "nothing is sent before the time is up";
}

// The hall's form, which only rocks while relief can be had.
TEST(Relief, InTheHallTheChestRocksWhileThePlayerIsPoor) {
    Game game;
    LogOnAsGuest(game);
    // The chest looks up its parts by these names. Both tweens start disabled, so finding one
    // enabled shows that the chest switched it on.
    const Ref<Node> box = Prefab::Parse(R"(
        <Node>
          <SpriteButton name="Box" sprite="relief_chest" size="84 84">
            <RotationTween from="0 0 -8" to="0 0 8" duration="0.35" repeat="pingpong" enabled="false"/>
            <ScaleTween from="1 1 1" to="1.08 1.08 1" duration="0.7" repeat="pingpong" enabled="false"/>
          </SpriteButton>
          <Node name="Resut"/>
          <Label name="Label"/>
        </Node>)")
                              ->Instantiate();
    const auto rocks = [&] { return box->Find<RotationTween>("Box")->IsEnabled(); };
    Benefit relief;
    EXPECT_TRUE(relief.Update(1)) << "nothing before it is bound";

    relief.Init(box, false);
    EXPECT_TRUE(relief.Update(0));
    EXPECT_FALSE(rocks()) << "10000 gold is not poor";
    Me().SetGlobel(50);
    // Time adds up over calls: this 0.1 s is short of the interval, and the next 0.1 s completes
    // it.
    relief.Update(0.1f);
    EXPECT_FALSE(rocks()) << "looked at only every 0.2 s";
    relief.Update(0.1f);
    EXPECT_TRUE(rocks());
    EXPECT_TRUE(box->Find<ScaleTween>("Box")->IsEnabled());

    // Three is the day's limit, in line with the two claims left after the first. The player is
    // still poor, so the count alone must stop the rocking.
    Me().SetBeneFitCount(3);
    relief.Update(0.2f);
    EXPECT_FALSE(rocks()) << "every relief of the day taken";
    relief.OnClick();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("BenefitCount")));
    box->Destroy();
}

// Over loopback the answer's hint comes in front of the chest before a double click's second press. Over a slow line
// nothing does, and the second press would ask again, which the server here ignores and another might not.
class ReliefOnce : public testing::TestWithParam<AnswerLine> {};

TEST_P(ReliefOnce, ADoubleClickClaimsOnce) {
    Game game;
    SitAtTable(game);
    BecomePoor(game);
    // The claim still reaches the server and is granted. The answer and the change of gold are
    // held back, so the client gets no sign of it between the two presses.
    if (GetParam().HeldBack)
        game.Server().Tap().muted = {CMD_LC_RoleProtect, CMD_LC_ChangeRoleGlobe};
    game.DoubleTap("TimeBox/Box");
    game.RunFor(2);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_RoleProtect), 1u);
    EXPECT_EQ(game.Server().Player().role.benefitCount, 1);
    // A second press taken as a new claim could end in one of these refusals, so none may be on
    // the screen.
    for (const char* refusal : {"BenefitGold", "BenefitTime", "BenefitCount"})
        EXPECT_FALSE(game.ShowsText(StringTable::GetString(refusal))) << refusal;
    if (!GetParam().HeldBack)
        return;
    // An answer that never comes ends the wait with a message.
    const ExpectedErrors errors{"A relief-gold claim had no answer"};
    // The limit leaves room for the client's own timeout to run out.
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
}

INSTANTIATE_TEST_SUITE_P(Each, ReliefOnce, testing::ValuesIn(AnswerLines), ByItsName());
