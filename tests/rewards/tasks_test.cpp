// The task and achievement panel, played as a player does.
#include <gtest/gtest.h>

#include "config/fish_config.h"
#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/task.h"
#include "net/protocol/make_command.h"
#include "player/game_event.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "rewards/tasks/task_rows.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/catches.h"
#include "tests/support/expected_errors.h"
#include "ui/widgets/sprite.h"

namespace {

// Rows in this list go by the name Clone, not by a task's id, so the path means whichever row
// stands first. The tests rely on a finished task being sorted to the top; without that order they
// would read another task's label.
constexpr std::string_view Daily = "ContentDaily/Scroll View/UIGrid/Clone";
constexpr std::string_view Achievements = "ContenAchivement/Scroll View/UIGrid/1";  // By the achievement's id.

// Needs the main page to be up already, since the quest button is tapped there. The window being
// open is not taken as enough: a further second runs before a test reads rows or taps tabs.
void OpenPanel(Game& game) {
    game.Tap("ButtonQuest");
    game.RunUntilOpen(Logic_RenWu::WindowPath);
    game.RunFor(1);
}

// The box is named by the chest's task id. The sprite tells its state: in the daily bar the ending
// -1 is not yet reached, -2 is ready to open and -3 is opened.
std::string BoxSprite(Game& game, std::string_view box) {
    return std::string(game.Find(Format("ContentDaily/Progress/{0}/close", box))->Get<Sprite>()->SpriteName());
}

}  // namespace

// The cases cover both ends and the bad goals: 15 of 10 is held at 1, -4 of 10 at 0, and a goal of
// 0 or -1 gives 0 instead of a division.
TEST(TaskRows, ProgressFillNeverLeavesItsBar) {
    for (const auto& [value, goal, fill] :
         {std::tuple<i64, i64, f32>{0, 10, 0}, {5, 10, 0.5f}, {15, 10, 1}, {3, 0, 0}, {-4, 10, 0}, {7, -1, 0}})
        EXPECT_FLOAT_EQ(ProgressFill(value, goal), fill) << value << "/" << goal;
}

TEST(TaskPanel, ADailyTaskAndItsChestAreClaimed) {
    Game game;
    ReachMainPage(game);
    // Twenty more than the daily goal of 100, so that the label below shows whether the count is
    // capped.
    CatchFish(game, 120);
    OpenPanel(game);

    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Daily)), "100/100")
        << "finished, so first, and never past its goal";
    EXPECT_TRUE(game.IsShown(Format("{0}/Button", Daily)));
    EXPECT_EQ(BoxSprite(game, "21"), "atlas_rph-1");
    // Read from the server's player before the tap, so that a later rise proves the claim was paid
    // there and not merely drawn by the panel.
    const i64 gold = game.Server().Player().role.dwGlobeNum;

    game.Tap(Format("{0}/Button", Daily));
    game.RunUntil([&] { return game.Server().Player().role.dwGlobeNum > gold; }, "the task's gold");
    game.RunFor(1);
    EXPECT_NE(game.Text(Format("{0}/dec", Daily)), "Catch 100 fish.") << "its row has gone";
    EXPECT_EQ(game.Text("ContentDaily/Progress/ProgressLabel"), "20");
    EXPECT_EQ(BoxSprite(game, "21"), "atlas_rph-2") << "20 activeness reach the first chest";
    EXPECT_TRUE(game.IsShown("ContentDaily/Progress/21/close/Effect"));

    const i64 beforeChest = game.Server().Player().role.dwGlobeNum;
    game.Tap("ContentDaily/Progress/21/close");
    game.RunUntil([&] { return BoxSprite(game, "21") == "atlas_rph-3"; }, "the opened chest");
    EXPECT_GT(game.Server().Player().role.dwGlobeNum, beforeChest);
    // One request for the task and one for the chest. The tap on chest 22 below must leave this
    // count at 2, which shows that an unreached chest asks the server for nothing.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetTaskReward), 2u);

    game.Tap("ContentDaily/Progress/22/close");  // 50 activeness: not yet, but it shows what it holds.
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetTaskReward), 2u);
    EXPECT_TRUE(game.IsShown("Contents/SelectGoods"));
    EXPECT_EQ(game.Text("SelectGoods/Label"), "x2000");
    // With the second already run, 3.5 seconds have passed since the tap, just beyond the time the
    // tip stays up.
    game.RunFor(2.5f);
    EXPECT_FALSE(game.IsShown("Contents/SelectGoods")) << "for three seconds";

    // From ten thousand on, in ten thousands.
    const u16 reward = Find(FishConfig::Instance().m_TaskInfo.m_TaskMap, u8{22})->RewardID;
    // Changed in the loaded configuration while the panel is open, so the next tap must read the
    // amount afresh: 25000 / 10000 gives the 2.5 expected below.
    FishConfig::Instance().m_RewardConfig.RewardMap.at(reward).RewardItemVec.at(0).ItemSum = 25000;
    game.Tap("ContentDaily/Progress/22/close");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("SelectGoods/Label"), "x2.5万");
}

// Where the player sees it: a chest's tip stands just above that chest, for every chest of both bars, wherever the
// layout puts the bar.
TEST(TaskPanel, AChestsTipStandsAboveItsPlaceOnTheBar) {
    Game game;
    ReachMainPage(game);
    OpenPanel(game);
    // The chests are taken from the configuration, so one added to either bar is checked here
    // without touching the test.
    const auto& chests = FishConfig::Instance().m_TaskInfo.m_TaskType;
    for (const auto& [tab, bar, kind] : {std::tuple{"TabDaily", "ContentDaily/Progress", TaskType::DailyActive},
                                         {"TabWeekly", "ContentWeekly/Progress", TaskType::WeekDailyActive}}) {
        game.Tap(tab);
        game.RunFor(0.5f);
        ASSERT_TRUE(chests.contains(kind));
        for (const tagTaskConfig& chest : chests.at(kind)) {
            const std::string lid = Format("{0}/{1}/close", bar, chest.TaskID);
            game.Tap(lid);
            game.RunFor(0.3f);
            ASSERT_TRUE(game.IsShown("Contents/SelectGoods")) << lid;
            const Rect tip = game.Find("Contents/SelectGoods")->Get<Widget>()->WorldRect();
            const Rect box = game.Find(lid)->Get<Widget>()->WorldRect();
            EXPECT_NEAR(tip.Center().x, box.Center().x, box.width / 20) << lid;
            // World y grows upwards. For a lid reaching from 80 to 120, the tip's lower edge must
            // lie above 100 and below 130: it may cover the lid's upper half, or float at most a
            // quarter of the lid's height over it.
            EXPECT_GT(tip.Min().y, box.Center().y) << lid << ": it hides no more than the lid";
            EXPECT_LT(tip.Min().y, box.Max().y + box.height / 4) << lid << ": it stands on the chest";
            // Lets this tip run out. Otherwise the next chest's check could pass on a tip that is
            // still up from this one.
            game.RunFor(3);
        }
    }
}

TEST(TaskPanel, TheWeeklyPageKeepsItsOwnRowsAndChests) {
    Game game;
    ReachMainPage(game);
    OpenPanel(game);
    game.Tap("TabWeekly");
    game.RunFor(1);
    EXPECT_EQ(game.Text("ContentWeekly/Scroll View/UIGrid/Clone/Progress/Label"), "0/2000");
    EXPECT_TRUE(game.IsShown("ContentWeekly/Progress/111/close"));

    // Caught while the weekly page is in front. The same 30 fish must count on the daily page too,
    // though it is hidden at that moment.
    CatchFish(game, 30);
    EXPECT_EQ(game.Text("ContentWeekly/Scroll View/UIGrid/Clone/Progress/Label"), "30/2000");
    game.Tap("TabDaily");
    game.RunFor(1);
    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Daily)), "30/100");

    game.Tap("PanelTask/Close");
    game.RunUntilClosed(Logic_RenWu::WindowPath);
    // These ten are caught with the panel closed, so 30 + 10 must read 40 as soon as it opens
    // again.
    CatchFish(game, 10);
    OpenPanel(game);
    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Daily)), "40/100") << "the hidden panel was kept up to date";
}

// A weekly refresh that fails is logged and ends there; the page goes on following its tasks.
TEST(TaskPanel, AFailedWeeklyRefreshLeavesThePageWorking) {
    Game game;
    ReachMainPage(game);
    OpenPanel(game);
    game.Tap("TabWeekly");
    game.RunFor(1);
    const sandbox::Account& player = game.Server().Player();
    // The task has to go first, so that joining it again needs a new row. The half second lets the
    // removal arrive before the template is destroyed.
    game.Server().Send(player, MakeCommand<LC_Cmd_DelTask>(u8{104}));
    game.RunFor(0.5f);
    // A new row can no longer be made.
    Logic_RenWu::Instance->GetNode().Find("Contents/ContentWeekly/Scroll View/Clone")->Destroy();

    const ExpectedErrors errors{"Error: "};
    game.Server().Send(player, MakeCommand<LC_Cmd_JoinTask>(u8{104}));
    game.RunFor(0.5f);
    CatchFish(game, 30);
    // This row was there before the failure and must still count the 30 catches made after it.
    EXPECT_EQ(game.Text("ContentWeekly/Scroll View/UIGrid/Clone/Progress/Label"), "30/2000");
}

// A configuration that the panel's own layout does not expect: three daily chests, and more stars than a row has.
TEST(TaskPanel, EachBarLightsItsOwnChestsAndARowAtMostThreeStars) {
    Game game;
    ReachMainPage(game);
    // A reference to the shared configuration, not a copy. These changes come before the panel
    // opens, so that it is built from them.
    tagTaskMap& tasks = FishConfig::Instance().m_TaskInfo;
    tasks.m_TaskType.at(TaskType::DailyActive).pop_back();
    FishConfig::Instance().m_AchievementInfo.m_AchievementStr.at(1).AchievementStar = 5;
    Me().SetWeekDaily(60);
    OpenPanel(game);
    game.Tap("TabWeekly");
    game.RunFor(1);
    // Weekly chests draw from another set of sprites than daily ones, but the endings -1 and -2
    // mean the same.
    const auto weeklyBox = [&](int id) {
        return std::string(game.Find(Format("ContentWeekly/Progress/{0}/close", id))->Get<Sprite>()->SpriteName());
    };
    EXPECT_EQ(weeklyBox(111), "atlas_bx-2") << "60 this week open the first weekly chest";
    EXPECT_EQ(weeklyBox(112), "atlas_bx-1");

    game.Tap("TabAchivement");
    game.RunFor(1);
    for (int star = 0; star < 3; ++star)
        EXPECT_TRUE(game.IsShown(Format("{0}/Star/{1}/{1}", Achievements, star)));
}

TEST(TaskPanel, AnAchievementIsClaimedAndThenListedWithItsStars) {
    Game game;
    ReachMainPage(game);
    CatchFish(game, 100);
    OpenPanel(game);
    game.Tap("TabAchivement");
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("Tabs/RedDot2"));
    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Achievements)), "100/100");
    // Stars are numbered from 0: before the claim only the first of these two is lit, and the
    // claim lights the second.
    EXPECT_TRUE(game.IsShown(Format("{0}/Star/0/0", Achievements)));
    EXPECT_FALSE(game.IsShown(Format("{0}/Star/1/1", Achievements)));
    EXPECT_EQ(game.Text("ContenAchivement/AchivementRank"), "Not yet in the top 100") << "no points yet";

    game.Tap(Format("{0}/Button", Achievements));
    game.RunUntil([&] { return game.ShowsText("Achievement complete: Angler I"); }, "the tip");
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_GetAchievementReward>().AchievementID, 1);
    EXPECT_EQ(game.Text("ContenAchivement/AchivementLabel"), "Points: 10");
    EXPECT_EQ(game.Text("ContenAchivement/AchivementRank"), "Rank: 1") << "the bots have none";

    game.Tap("ContenAchivement/Finsh");
    game.RunFor(1);
    // Claimed rows are named Clone, unlike the open achievements, which are found by id.
    constexpr std::string_view Claimed = "ContenAchivement/Scroll View/UIGrid/Clone";
    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Claimed)), "100/100");
    EXPECT_EQ(game.Text(Format("{0}/Label", Claimed)), "Claimed");
    EXPECT_TRUE(game.IsShown(Format("{0}/Star/1/1", Claimed))) << "one star more once claimed";
    EXPECT_FALSE(game.IsShown(Format("{0}/Button", Claimed)));
}

TEST(TaskPanel, ClownfishCaughtAtATableAreClaimedInTheHall) {
    constexpr u8 Clownfish = 2;
    Game game;
    SitAtTable(game);
    for (int caught = 0; caught < 15; ++caught)
        CatchFor(game, game.Server().Player(), Clownfish, 20);
    // Gives the last catches time to be counted before the player leaves the table.
    game.RunFor(2);
    LeaveTable(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunFor(1);
    OpenPanel(game);

    EXPECT_EQ(game.Text(Format("{0}/dec", Daily)), "Catch 15 Clownfish.") << "the one finished comes first";
    EXPECT_EQ(game.Text(Format("{0}/Progress/Label", Daily)), "15/15");
    game.Tap(Format("{0}/Button", Daily));
    // The first chest needs 20 activeness, so this single task must bring at least that much.
    game.RunUntil([&] { return BoxSprite(game, "21") == "atlas_rph-2"; }, "the first chest to be ready");
    game.Tap("ContentDaily/Progress/21/close");
    game.RunUntil([&] { return BoxSprite(game, "21") == "atlas_rph-3"; }, "the opened chest");
}
