// The new player's guide, played as a newcomer plays it: from the hall's main page to the first table and its reward.
#include "tests/scene_hud/guide_test.h"

#include <algorithm>

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/resources/prefab.h"
#include "global_ui/exit_windows.h"
#include "hall/hall_logic_ui.h"
#include "net/net_services.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/commands/task.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid_fish.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/cover.h"
#include "tests/rig/start_up.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

namespace {

// Runs the guide inside a whole game, tapping and waiting as a player would, and checks both the
// client and what the test server received. The first tests start from Guided() and walk the steps
// in order: 1 on the main page, 2 in the room list, 3 and 4 at the table. The later ones mostly
// hand steps or server answers straight to the guide to reach cases that play does not. GUID,
// SkillBar and FishConfig hold state reached without a Game object, so a test that needs a truly
// fresh start plays its first half in a child process.
constexpr u8 LastGuideTask = 41;
// Both finishing and skipping must raise the gold by exactly this much, so a reward paid twice
// fails as surely as one that is missing.
constexpr i64 GuideRewardGold = 2000;

TEST(Guide, LeadsANewPlayerToTheFirstTableAndItsReward) {
    Game game(Guided());
    ReachMainPage(game);
    RunUntilStep(game, 1);
    EXPECT_TRUE(game.ShowsText("Tap All Rooms"));
    EXPECT_FALSE(game.CanTap("ButtonMatch")) << "the rest of the page is dimmed";
    EXPECT_FALSE(SkillBar::NewFishGUIDFinished);
    // While the guide points at a control, the control is found under "parent"; with no guide
    // running, the same button is plain "ButtonEntertainment", as in
    // NeverStandsInTheWayOfAPlayerWhoFinishedIt.
    game.Tap("parent/ButtonEntertainment");
    RunUntilStep(game, 2);
    EXPECT_TRUE(game.IsOpen(HallLoginUI_Room::WindowPath));
    EXPECT_FALSE(game.CanTap("Panel/GoPlayButton"));

    game.Tap("parent/0");
    RunUntilSeated(game);
    RunUntilStep(game, 3);
    EXPECT_EQ(StoredStep(game), 3u) << "the table's part resumes after a restart";
    const auto asked = game.Server().Tap().received.All<CL_Cmd_GetRoleGroupGuideStep>();
    // Counting by group leaves out requests about other guides, whose number does not matter here.
    EXPECT_EQ(std::ranges::count(asked, static_cast<u32>(TableGuide), &CL_Cmd_GetRoleGroupGuideStep::Group), 2)
        << "on the main page, and at the table";
    game.Tap("active/b/mask");
    RunUntilStep(game, 4);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_BULLET), 0u) << "a press on the guide never fires";

    // Read before the target is pressed, so the difference checked below is the reward.
    const i64 gold = Me().GetGlobel();
    game.Tap("active/b/mask");
    EXPECT_EQ(GUID::ShownStep(TableGuide), 4u) << "this step wants its target pressed";
    game.Tap("parent/TaskPanel");
    game.RunUntil([&] { return StoredStep(game) == GUID::FinishedGUID; }, "the guide's end");
    // The extra two seconds let the gold arrive, and would let a second claim or a failure message
    // show itself before the checks.
    game.RunFor(2);
    EXPECT_EQ(Me().GetGlobel(), gold + GuideRewardGold);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetGuideTaskReward), 1u);
    EXPECT_TRUE(SkillBar::NewFishGUIDFinished);
    EXPECT_FALSE(game.IsShown("active/b/mask"));
    EXPECT_TRUE(game.ShowsText("Catch 10 fish")) << "the next task takes the panel";
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("UOM_Task_GetReward_Failed_1"))) << "a task is claimed once";

    game.Tap("ButtonArrow");
    game.Tap("ButtonExit");
    game.RunUntil([] { return !SceneRuntime::SceneLogic(); }, "the hall");
}

TEST(Guide, StepsBackToTheRoomsWhenTheJoinIsRefusedOrLostAndEndsWithALogOff) {
    Game game(Guided());
    ReachMainPage(game);
    RunUntilStep(game, 1);
    game.Tap("parent/ButtonEntertainment");
    RunUntilStep(game, 2);

    // With the join muted the server gives no answer of its own, so the refusal pushed below is
    // the one the client acts on.
    game.Server().Tap().muted = {CMD_CL_JoinTable};
    game.Tap("parent/0");
    game.RunFor(0.5f);
    LC_Cmd_JoinTableResult refusal;
    refusal.ResErrorCode = 2;
    Push(game, refusal);
    RunUntilStep(game, 2);

    game.Tap("parent/0");
    game.RunFor(0.5f);
    // The mute is lifted only after the join has been swallowed. Cutting the lines then loses its
    // answer, where the first attempt had it refused.
    game.Server().Tap().muted.clear();
    game.Server().CutLines();
    RunUntilStep(game, 2);

    game.Server().Tap().muted = {CMD_CL_JoinTable};
    game.Tap("parent/0");
    game.RunFor(0.5f);
    // Forces the log off while a third join is still unanswered.
    NetServices::Instance().SendQueueOverflowed();
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    game.RunFor(0.5f);
    EXPECT_FALSE(HallLogicUI::JoinNewFishScene) << "no table is coming";
    EXPECT_FALSE(game.IsOpen(GUID::WindowPath));

    // The join must be answered again, since the guide is now followed to the table in this same
    // game to show that nothing from the three failed joins blocks it.
    game.Server().Tap().muted.clear();
    FollowToTheTable(game);
}

// What the table's task panel shows that its task pays: a cell's icon is named by the item's id.
ItemAmounts TaskPanelReward(Game& game) {
    ItemAmounts shown;
    for (int cell = 0; cell < 2; ++cell) {
        // A cell that is not shown holds no reward and is passed over.
        const std::string path = Format("Task/Reward/{0}", cell);
        if (!game.IsShown(path))
            continue;
        // An icon whose sprite is named "3" stands for item 3.
        const auto item = Parse<u32>(game.Find(path + "/icon")->Get<Sprite>()->SpriteName());
        const auto amount = ShownAmount(game.Text(path + "/label"));
        EXPECT_TRUE(item && amount) << path;
        // Adding rather than assigning keeps two cells of one item: 5 and 10 give 15. A name or
        // amount that does not parse has already failed the check above, and the zeros only let
        // the loop go on.
        shown[item.value_or(0)] += amount.value_or(0);
    }
    return shown;
}

// The panel shows the guide's task and its reward, which skipping the guide pays, as the sandbox books it.
TEST(Guide, SkippingAtTheTableStillPaysAndEndsTheGuideOnceItsTaskIsRewarded) {
    Game game(Guided());
    FollowToTheTable(game);
    // The gold, the panel and the holdings are all read before the skip, because the skip sets off
    // the payment they are compared with.
    const i64 gold = Me().GetGlobel();
    EXPECT_TRUE(game.ShowsText("Finish the guide"));
    const ItemAmounts shown = TaskPanelReward(game);
    const ItemAmounts before = Holdings(game);
    game.Tap("BreakGUID");
    EXPECT_EQ(StoredStep(game), GUID::FinishedGUID);
    EXPECT_TRUE(game.IsOpen(GUID::WindowPath)) << "until the guide's last task is rewarded";
    // Skipping is followed through the ordinary task reward, while the tests that finish the guide
    // or leave its table count the guide's own reward command.
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_GetTaskReward) == 1; }, "the task's reward");
    game.RunUntilClosed(GUID::WindowPath);
    EXPECT_EQ(Me().GetGlobel(), gold + GuideRewardGold);
    // The flag must not outlast the skip, as it belongs to GUID and not to one window.
    EXPECT_FALSE(GUID::IsBreakGUID);
    EXPECT_TRUE(SkillBar::NewFishGUIDFinished);
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_GetTaskReward>().TaskID, LastGuideTask);
    ExpectPaidAsShown(game, before, shown);
}

// The back key at the guide's table says that leaving skips the guide, and leaving claims its reward and ends it.
TEST(Guide, LeavingItsTableByTheBackKeyEndsTheGuideWithItsReward) {
    Game game(Guided());
    FollowToTheTable(game);
    game.Press(Key::Escape);
    game.RunUntilOpen(UIExitWnd::WindowPath);
    EXPECT_EQ(game.Text("UIExitWnd/Context"), StringTable::GetString("ohtertext270"));
    game.Tap("UIExitWnd/RightBtn");
    RunUntilStage(game, LogicType::LOGIC_HALL);
    // Counted once the hall is reached, so the claim must have gone out on the way there and not
    // later.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetGuideTaskReward), 1);
    game.RunUntil([&] { return StoredStep(game) == GUID::FinishedGUID; }, "the guide's end");
    EXPECT_FALSE(game.IsOpen(UIExitWnd::WindowPath));
}

TEST(Guide, TheSkipButtonCoversNeitherTheHallsCornerNorASeatsWords) {
    Game game(Guided());
    ReachMainPage(game);
    RunUntilStep(game, 1);
    for (const char* corner : {"QianDao", "ContainerTop/Tween/ButtonSettings"})
        EXPECT_FALSE(Drawn(game.Find("active/BreakGUID")).Overlaps(Drawn(game.Find(corner)))) << corner;

    game.Tap("parent/ButtonEntertainment");
    RunUntilStep(game, 2);
    game.Tap("parent/0");
    RunUntilSeated(game);
    RunUntilStep(game, 3);
    // One reading serves the whole loop, as no frames run while the seats are compared.
    const Rect skip = Drawn(game.Find("active/BreakGUID"));
    int empty = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const std::string words = Format("WaitOherPlayer/{0}", seat);
        if (!game.IsShown(words))
            continue;
        ++empty;
        EXPECT_FALSE(skip.Overlaps(Drawn(game.Find(words)))) << words;
    }
    // The player's own seat shows no waiting words, which leaves three of the four. Without this
    // count the loop would also pass if no words were shown at all.
    EXPECT_EQ(empty, 3) << "every other seat waits for a player";
    EXPECT_TRUE(game.CanTap("BreakGUID"));
}

TEST(Guide, NeverStandsInTheWayOfAPlayerWhoFinishedIt) {
    // Declared before the second game, so the folder outlives it and is still there while that
    // game runs.
    const TempDir folder;
    // Static flags such as SkillBar::NewFishGUIDFinished end with the child process, so only the
    // folder can tell the second game that the guide is over.
    InChildProcess([&] {
        Game game(Guided(folder.Path()));
        ReachMainPage(game);
        RunUntilStep(game, 1);
        game.Tap("BreakGUID");
        game.RunUntilClosed(GUID::WindowPath);
    });
    Game game(Guided(folder.Path()));
    RunUntilLoggedOn(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    // Gives a guide that wrongly starts late the time to open.
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(GUID::WindowPath));
    EXPECT_TRUE(SkillBar::NewFishGUIDFinished);
    game.Tap("ButtonEntertainment");
    game.Tap("Item/0");
    RunUntilSeated(game);
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(GUID::WindowPath));
    game.Tap("ButtonArrow");
    game.Tap("ButtonExit");
    game.RunUntil([] { return !SceneRuntime::SceneLogic(); }, "the hall without a question");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetGuideTaskReward), 0u);
}

// Returns the live entry, so edits reach the guide at once. Indexing also adds an entry for a
// model that has none, which is why one call below drops the result.
ModelConfig& Model(UIEventStringType model) {
    return FishConfig::Instance().m_GUIDConfig.tagGUIDConfig[static_cast<u32>(model)];
}

// The unlocked rate index counts from 1: index 1 reads the first rate. An index of 0 would make
// at() throw.
u16 HighestRate() {
    return BulletSetting::BulletRate.at(PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex() - 1);
}

// Passes the step on without asking the server, then runs long enough for the window to open or
// stay shut.
void Handle(Game& game, UIEventStringType model, u32 step) {
    GUID::HandleGUID(static_cast<u32>(model), step);
    game.RunFor(0.2f);
}

TEST(Guide, StartsOnlyWhenItsConditionHolds) {
    Game game;
    ReachMainPage(game);
    struct Case {
        u8 IfType;
        i64 Above;  // How far the threshold lies above what the player has.
        bool Starts;
    };
    // All three thresholds move together, so IfType alone picks which one counts. At level 5,
    // Above 1 asks for level 6 and the guide stays shut, while Above 0 asks for 5 and it starts:
    // reaching the threshold is enough. Type 9 has no condition and starts regardless.
    for (const Case test : {Case{0, 1, false}, Case{0, 0, true}, Case{1, 1, false}, Case{1, 0, true}, Case{2, 1, false},
                            Case{2, 0, true}, Case{9, 1, true}}) {
        ModelConfig& model = Model(TableGuide);
        model.IfType = test.IfType;
        model.StartGUIDLevel = static_cast<u32>(Me().GetLevel() + test.Above);
        model.StartGUIDRate = static_cast<u16>(HighestRate() + test.Above);
        model.StartGoldGUID = Me().GetGlobel() + test.Above;
        Handle(game, TableGuide, 3);
        EXPECT_FALSE(SkillBar::NewFishGUIDFinished) << "the bar hears of the guide either way";
        EXPECT_EQ(game.IsOpen(GUID::WindowPath), test.Starts) << int{test.IfType} << " " << test.Above;
        EXPECT_EQ(GUID::NowGUID, test.Starts);
        // Closes the guide after each case so the next one begins with none running; the close
        // shows in NowGUID after the frames below.
        WindowsManager::Instance().Close<GUID>();
        game.RunFrames();
        EXPECT_FALSE(GUID::NowGUID) << "the window's end ends the guide";
    }

    // The loop left a model that would start, so it is the finished step that now sets the flag.
    Handle(game, TableGuide, GUID::FinishedGUID);
    EXPECT_TRUE(SkillBar::NewFishGUIDFinished);
    Model(UIEventStringType::HallMatchGUID);
    Handle(game, UIEventStringType::HallMatchGUID, GUID::FinishedGUID);
    EXPECT_FALSE(game.IsOpen(GUID::WindowPath));
}

TEST(Guide, AModelWithoutANameRunsUnseenUntilItsEndIsStored) {
    Game game;
    ReachMainPage(game);
    constexpr u32 Nameless = 100;
    // Adds an entry with default fields, and so without a name.
    FishConfig::Instance().m_GUIDConfig.tagGUIDConfig[Nameless];
    {
        const ExpectedErrors errors{"No GUIDModel Type->100"};
        GUID::HandleGUID(Nameless, 1);
        // Runs inside the block so that the expected error is still covered if it comes a frame
        // later.
        game.RunFor(0.2f);
    }
    EXPECT_FALSE(game.IsOpen(GUID::WindowPath));
    EXPECT_TRUE(GUID::NowGUID);
    const size_t asked = game.Server().Tap().received.Count(CMD_CL_GetRoleGroupGuideStep);
    GUID::GetModleGUID(TableGuide);
    game.RunFor(0.2f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_GetRoleGroupGuideStep), asked) << "one guide at a time";

    // Step 0 ends the guide, and what reaches the server is FinishedGUID, not 0.
    GUID::ChangeGUID(static_cast<UIEventStringType>(Nameless), 0);
    game.RunFor(0.2f);
    EXPECT_FALSE(GUID::NowGUID);
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_ChangeRoleGroupGuideStep>().Step, GUID::FinishedGUID);
}

TEST(Guide, ARefusedRewardIsToldEvenWithNoGuideRunning) {
    Game game(Guided());
    ReachMainPage(game);
    RunUntilStep(game, 1);
    // Reopening brings the window back without a model, which the assertion below confirms before
    // the refusal is sent.
    WindowsManager::Instance().Close<GUID>();
    WindowsManager::Instance().Open<GUID>();
    game.RunFor(0.2f);
    ASSERT_EQ(GUID::ToGUIDModel, UIEventStringType::None);
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_GetGuideTaskReward>(false));
    RunUntilKeyShown(game, "SkillFailCode1");
}

TEST(Guide, TheDemoFishIsShotForTheEyesAlone) {
    Game game;
    SitAtTable(game);
    game.RunFor(0.5f);
    // The baseline for the last count, so bullets from before the demo do not matter.
    const size_t shots = game.Server().Tap().received.Count(CMD_BULLET);
    const Ref<Node> fish = Instantiate("FishRes/Prefab/Fish17");
    GUIDFish::CloneFish = fish;
    fish->Add<GUIDFish>().CloneFishPos = {1000, 500};
    game.RunFor(0.5f);
    EXPECT_NE(SceneRuntime::PlayerMgr().MySelf()->Launcher.GetAngle(), 0) << "the cannon turns to the fish";
    // Counted from the first shot, the fifth leaves at 0.8 s and lands at 1.1 s, so the fish is
    // still alive at 0.5 s and dead by 1.7 s.
    EXPECT_FALSE(SkillBar::IsGUIDFishDead);

    game.RunFor(1.2f);  // Five shots, 0.2 s apart, each 0.3 s on its way.
    EXPECT_TRUE(SkillBar::IsGUIDFishDead);
    // Death and removal are separate: the node outlives the flag for a while, and the Ref turns
    // false once it is gone.
    EXPECT_TRUE(fish);
    game.RunFor(2.2f);
    EXPECT_FALSE(fish);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_BULLET), shots) << "the server hears of no demo shot";
    EXPECT_THAT(game.Sounds(), testing::Contains(testing::EndsWith("Audio/09"))) << "but the player does";
}

}  // namespace
