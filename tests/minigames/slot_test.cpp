// The slot game as a player meets it: against the sandbox's rules, or with the server's answers written here.
#include "tests/minigames/slot_test.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/numbers.h"
#include "core/audio/global_audio_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/runtime_info.h"
#include "core/string_table.h"
#include "engine/resources/prefab.h"
#include "global_ui/settings_wnd.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "minigames/slot/logic_shz.h"
#include "minigames/slot/logic_xml.h"
#include "minigames/slot/shz_record.h"
#include "minigames/slot/shz_settings.h"
#include "net/protocol/commands/lucky.h"
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/commands/shz.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/statistics/role_game_data.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/slot_game.h"
#include "sandbox/sandbox.h"
#include "shop/exchange/ui_exchange.h"
#include "social/info/ui_information_wnd.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/sprite.h"

namespace {

i64 ServerGold(Game& game) {
    return sandbox::Inventory::Balance(game.Server().Player(), sandbox::Money::Gold);
}

Main_SHZ& Window() {
    return *Main_SHZ::GetInstance();
}

// The sandbox owes that many bonus turns at the usual stake, and a spin of three wilds opens the wheel on them.
void OpenTheWheel(Game& game, i32 turns, i64 won) {
    game.Server().Player().State<sandbox::SlotState>() = {.turns = turns, .stake = 900, .bonusWon = won};
    Land(game, ThreeWilds, won, turns);
    game.RunUntilOpen(Logic_XML::WindowPath);
}

void RunUntilIdle(Game& game) {
    game.RunUntil([&] { return game.IsShown("PlayerInfo/start") && !Window().IsOver(); }, "the window to be idle", 60);
}

TEST(SlotGame, SpinsAgainstTheSandboxAndLeavesWithItsGold) {
    Game game;
    EnterSlots(game);
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
    for (int spin = 1; spin <= 6; ++spin) {
        game.Tap("PlayerInfo/start");
        game.RunUntil([] { return Window().IsOver(); }, "the reels to spin");
        RunUntilIdle(game);
        game.RunFor(0.5f);
        if (game.IsOpen(Logic_XML::WindowPath) && Logic_XML::Instance->IsPlaying()) {
            game.RunUntil([] { return !Logic_XML::Instance->IsPlaying(); }, "the bonus play", 200);
            game.RunUntil([&] { return !game.IsShown("Minmali/Back"); }, "the wheel to close", 10);
        }
        EXPECT_EQ(Me().GetGlobel(), ServerGold(game)) << spin;
    }
    game.Tap("Button/Exit");
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    EXPECT_EQ(LogicManager::Instance().ActiveLogicType(), LogicType::LOGIC_HALL);
    EXPECT_FALSE(game.IsOpen(Main_SHZ::WindowPath));
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
    EXPECT_TRUE(game.ShowsText(ToText(ServerGold(game))));
}

TEST(SlotGame, StakeAndLinesKeepToTheirBounds) {
    Game game;
    EnterSlots(game);
    EXPECT_EQ(game.Text("totalbrench/Label"), "900");
    for (int tap = 0; tap < 3; ++tap)
        game.Tap("PlayerInfo/yxplus");
    EXPECT_EQ(Window().Lines(), 9);
    for (int tap = 0; tap < 12; ++tap)
        game.Tap("PlayerInfo/yxreduce");
    EXPECT_EQ(game.Text("yx/Label"), "1");
    // The stakes of the sandbox run from 100 to 10000.
    for (int tap = 0; tap < 10; ++tap)
        game.Tap("PlayerInfo/yfplus");
    EXPECT_EQ(game.Text("brench/Label"), "10000");
    game.Tap("PlayerInfo/yxplus");
    EXPECT_EQ(game.Text("totalbrench/Label"), "20000");
    for (int tap = 0; tap < 10; ++tap)
        game.Tap("PlayerInfo/yfreduce");
    EXPECT_EQ(Window().StakePerLine(), 100);
    EXPECT_EQ(Window().TotalStake(), 200);
}

TEST(SlotGame, ADoubleTapStakesOnce) {
    Game game;
    EnterSlots(game);
    game.Server().Tap().muted.insert(CMD_CL_Cmd_MainSHZ);
    game.Tap("PlayerInfo/start");
    game.RunFrames(2);
    Window().SendStart();
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ), 1u);
    // Once the request has timed out the player may try again.
    RunUntilKeyShown(game, "ohtertext81");
    game.RunFor(2.5f);
    game.Tap("PlayerInfo/start");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ), 2u);
}

TEST(SlotGame, TooLittleGoldStopsAutomaticPlay) {
    Game game;
    EnterSlots(game);
    Me().SetGlobel(899);
    game.Tap("PlayerInfo/auto");
    RunUntilKeyShown(game, "SHZText1");
    EXPECT_FALSE(Window().IsAuto());
    EXPECT_FALSE(game.IsShown("PlayerInfo/auto/ef"));
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ), 0u);
    Me().SetGlobel(900);
    game.Tap("PlayerInfo/start");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ), 1u);
}

TEST(SlotGame, AWinLightsItsLinesAndCountsUp) {
    Game game;
    EnterSlots(game);
    const i64 gold = Me().GetGlobel();
    Land(game, TwoLines, 600);
    EXPECT_EQ(Me().GetGlobel(), gold - 900);
    game.RunUntil([&] { return game.IsShown("Bg/line/2"); }, "line 2");
    game.RunUntilShown("GetBrench/Label");
    EXPECT_EQ(game.Text("GetBrench/Label"), "600");
    game.RunUntil([&] { return game.Text("GetBrench/Label") == "0"; }, "the count-up");
    RunUntilIdle(game);
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + 600);
    EXPECT_FALSE(game.IsShown("GetBrench"));
    const auto& sounds = game.Sounds();
    EXPECT_NE(std::ranges::find(sounds, "ExtraRes/Audio/SHZ_Audio/SHZ/LinChong3"), sounds.end());
    EXPECT_NE(std::ranges::find(sounds, "ExtraRes/Audio/SHZ_Audio/SHZ/GetScoreEnd"), sounds.end());
}

TEST(SlotGame, LinesThatAreNotPlayedAreNotShown) {
    Game game;
    EnterSlots(game);
    for (int tap = 0; tap < 7; ++tap)
        game.Tap("PlayerInfo/yxreduce");
    Land(game, TwoLines, 100);
    bool lineTwo = false;
    bool lineThree = false;
    game.RunUntil(
        [&] {
            lineTwo = lineTwo || game.IsShown("Bg/line/2");
            lineThree = lineThree || game.IsShown("Bg/line/3");
            return game.IsShown("PlayerInfo/start") && !Window().IsOver();
        },
        "the end of the spin", 60);
    EXPECT_TRUE(lineTwo);
    EXPECT_FALSE(lineThree);
}

TEST(SlotGame, ASmallWinCountsUpToo) {
    Game game;
    EnterSlots(game);
    const i64 gold = Me().GetGlobel();
    Land(game, TwoLines, 7);
    RunUntilIdle(game);
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + 7);
}

TEST(SlotGame, ThePlayerStopsTheReelsEarly) {
    Game game;
    EnterSlots(game);
    Land(game, NoWin, 0);
    // The old icons are out of sight until the new ones land.
    const auto landed = [&](std::string_view cell) {
        return game.IsShown(cell) && game.Find(cell)->Get<Sprite>()->Depth != 2;
    };
    game.RunFor(0.5f);
    game.Tap("PlayerInfo/stop");
    // The top-left cell lands a second after the press, where it would have waited two and a half.
    game.RunFor(1.1f);
    EXPECT_TRUE(landed("Context/1/result"));
    EXPECT_FALSE(landed("Context/15/result"));
    EXPECT_FALSE(game.CanTap("PlayerInfo/stop"));
    EXPECT_EQ(game.Find("Context/1/result")->Get<Sprite>()->SpriteName(), "slot_ft");
    game.RunFor(1.3f);
    EXPECT_TRUE(landed("Context/15/result"));
    RunUntilIdle(game);
}

// The old grid drops out of the window as the reels start: no icon of it rests in sight, under the bottom row say.
TEST(SlotGame, TheOldIconsLeaveTheReelsWhileTheySpin) {
    Game game;
    EnterSlots(game);
    Land(game, NoWin, 0);
    game.RunFor(1);
    const Ref<Node> context = game.Find("Context");
    const Rect reels = context->Get<Panel>()->WorldRect();
    for (int cell = 1; cell <= 15; ++cell) {
        const Ref<Node> icon = context->Find(std::to_string(cell) + "/result");
        EXPECT_FALSE(icon->IsActiveInTree() && icon->Get<Sprite>()->WorldRect().Overlaps(reels)) << cell;
    }
    RunUntilIdle(game);
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_TRUE(game.IsShown("Context/" + std::to_string(cell) + "/result")) << cell;
}

TEST(SlotGame, AutomaticPlaySpinsUntilItIsSwitchedOff) {
    Game game;
    EnterSlots(game);
    game.Tap("PlayerInfo/auto");
    EXPECT_TRUE(game.IsShown("PlayerInfo/auto/ef"));
    game.RunUntil([&] { return game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ) >= 3; }, "three spins", 120);
    // With automatic play on, the start button does nothing; switched off during a spin, no other follows.
    game.RunUntil([] { return Window().IsOver(); }, "a spin");
    game.Tap("PlayerInfo/auto");
    const std::size_t spins = game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ);
    game.RunFor(40);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_MainSHZ), spins);
    EXPECT_FALSE(Window().IsAuto());
    RunUntilIdle(game);
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
}

TEST(SlotGame, IconsTheWindowDoesNotKnowMatchNothingAndTheSpinStillPays) {
    Game game;
    EnterSlots(game);
    const i64 gold = Me().GetGlobel();
    std::array<i32, 15> odd = TwoLines;
    odd[0] = 99;
    odd[10] = -5;
    Land(game, odd, 300);
    RunUntilIdle(game);
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + 300);
}

TEST(SlotGame, AWinIsKeptWhenThePlayerLeavesDuringItsDisplay) {
    Game game;
    EnterSlots(game);
    const i64 gold = Me().GetGlobel();
    Land(game, TwoLines, 900);
    game.RunUntilShown("GetBrench/Label");
    game.RunFor(1.6f);
    game.Tap("Button/Exit");
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    EXPECT_EQ(Me().GetGlobel(), gold);
}

TEST(SlotGame, BonusTurnsArePlayedOnTheWheelToTheirEnd) {
    Game game;
    EnterSlots(game);
    const i64 gold = ServerGold(game);
    OpenTheWheel(game, 3, 400);
    EXPECT_FALSE(game.IsShown("GetBrench")) << "the wheel settles the win";
    const std::string branch = game.Text("Info/Labels/branch");
    ASSERT_GE(Parse<i64>(branch).value_or(0), 1000) << branch << ": the gold and the win, as they stand";
    game.RunUntil([] { return Logic_XML::Instance->TurnsLeft() == 0 && !Logic_XML::Instance->IsPlaying(); },
                  "the last turn", 200);
    EXPECT_EQ(Logic_XML::Instance->LampIcon(Logic_XML::Instance->StoppedLamp()), GameIcon::GI_VUVODURIVAV);
    EXPECT_EQ(game.Text("Info/Labels/win"), std::to_string(Logic_XML::Instance->TotalWin()));
    EXPECT_EQ(game.Text("kaichang/WinExit/ExitWin"), std::to_string(Logic_XML::Instance->TotalWin()));
    game.RunUntil([&] { return !game.IsShown("kaichang/WinExit"); }, "the wheel to close", 20);
    // The sandbox never heard of the spin, so it pays the turns alone.
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + 400 + (ServerGold(game) - gold));
    ASSERT_FALSE(SHZ_Record::Record.empty());
    EXPECT_EQ(SHZ_Record::Record.front().Type, "MarieGame");
    EXPECT_EQ(SHZ_Record::Record.front().win, Logic_XML::Instance->TotalWin());
}

// The panel with the total need not be waited out; its button closes the wheel as the wait would, once.
TEST(SlotGame, TheBonusTotalIsCollectedFromItsPanel) {
    Game game;
    EnterSlots(game);
    const i64 gold = ServerGold(game);
    OpenTheWheel(game, 1, 0);
    // The lamps that are dark keep their colours, dimmed: no grey boxes round the reels.
    for (const char* side : {"Around/Top", "Around/Right", "Around/Button", "Around/Left"}) {
        for (Node* lamp : game.Find(side)->Children())
            EXPECT_NE(lamp->Get<Sprite>()->GetColor(), Widget::GreyedOut) << lamp->Name();
    }
    game.RunUntilShown("kaichang/WinExit/Collect");
    const std::size_t records = SHZ_Record::Record.size();
    const std::size_t requests = game.Server().Tap().received.Count(CMD_CL_Cmd_SHZ);
    game.Tap("kaichang/WinExit/Collect");
    game.RunFrames(2);
    EXPECT_FALSE(game.IsShown("Minmali/Back"));
    ASSERT_EQ(SHZ_Record::Record.size(), records + 1);
    EXPECT_EQ(SHZ_Record::Record.front().Type, "MarieGame");
    game.RunFor(6);
    EXPECT_EQ(SHZ_Record::Record.size(), records + 1) << "the wait that the button cut short records nothing more";
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_SHZ), requests) << "nor asks for another turn";
    // The sandbox never heard of the spin, so it pays the turn alone.
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + (ServerGold(game) - gold));
}

// Over a line far slower than a double click, the wheel's Collect starts the next spin of a machine that spins by
// itself once, and the way home asks the hall's statistics once.
TEST(SlotGame, ADoubleClickOnCollectOrOnTheWayHomeSendsOnce) {
    Game game;
    EnterSlots(game);
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 1, .stake = 900};
    Land(game, ThreeWilds, 0, 1, "PlayerInfo/auto");
    game.RunUntilShown("kaichang/WinExit/Collect");
    game.RunFor(0.5f);
    const sandbox::CommandLog& received = game.Server().Tap().received;
    const std::size_t spins = received.Count(CMD_CL_Cmd_MainSHZ);
    game.Server().Tap().holdAnswers = true;
    game.DoubleTap("kaichang/WinExit/Collect");
    game.RunFor(1);
    EXPECT_EQ(received.Count(CMD_CL_Cmd_MainSHZ), spins + 1);

    ResendTheRecord(game);
    const std::size_t asked = received.Count(CMD_CL_GetGameData);
    game.DoubleTap("Button/Exit");
    game.RunFor(1);
    EXPECT_EQ(received.Count(CMD_CL_GetGameData), asked + 1);
    game.Server().Tap().holdAnswers = false;
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
}

// The player quits in the middle of the bonus play, and finds the turns that are left on coming back.
TEST(SlotGame, BonusTurnsLeftBehindArePlayedOnTheNextVisit) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        EnterSlots(game);
        OpenTheWheel(game, 4, 0);
        game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_Cmd_SHZ) == 1; }, "the first turn");
    });
    Game game({.Folder = folder.Path()});
    ReachMainPage(game);
    EXPECT_EQ(game.Server().Player().State<sandbox::SlotState>().turns, 3);
    const i64 before = Me().GetGlobel();
    EXPECT_EQ(before, ServerGold(game));

    TapIntoSlots(game);
    RunUntilKeyShown(game, "kzv_SHZ");
    game.RunUntilClosed(SHZ_Loading::WindowPath);
    ASSERT_TRUE(game.TryTapText(StringTable::GetString("VD_0001")));
    game.RunUntilOpen(Logic_XML::WindowPath);
    game.RunUntil([] { return Logic_XML::Instance->IsPlaying(); }, "the bonus play");
    game.RunUntil([] { return !Logic_XML::Instance->IsPlaying(); }, "the last turn", 200);
    EXPECT_EQ(game.Server().Tap().sent.Count(CMD_LC_Cmd_SHZ), 3u);
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
    EXPECT_EQ(game.Server().Player().State<sandbox::SlotState>().turns, 0);
}

// A turn that the server does not answer does not leave the player in front of a wheel that has stopped for good: it
// says so, and hands back to the main window with what the play has won; the turns that are left wait on the server.
TEST(SlotGame, AnUnansweredTurnGivesThePlayerBackTheGame) {
    Game game;
    EnterSlots(game);
    const i64 gold = ServerGold(game);
    OpenTheWheel(game, 3, 0);
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_Cmd_SHZ) == 1; }, "the first turn");
    game.Server().Tap().muted.insert(CMD_CL_Cmd_SHZ);
    const ExpectedErrors errors{"The bonus wheel's turn was not answered"};
    game.RunUntil([&] { return !game.IsShown("Minmali/Back"); }, "the wheel to give way", 60);
    RunUntilKeyShown(game, "slot_wheel_timeout");
    EXPECT_FALSE(Logic_XML::Instance->IsPlaying());
    EXPECT_TRUE(game.CanTap("PlayerInfo/start"));
    // The sandbox never heard of the spin, so it booked the turn alone.
    EXPECT_EQ(Me().GetGlobel(), gold - 900 + (ServerGold(game) - gold));
    EXPECT_EQ(game.Server().Player().State<sandbox::SlotState>().turns, 2);

    // An answer that comes after all starts nothing behind the main window.
    const std::size_t asked = game.Server().Tap().received.Count(CMD_CL_Cmd_SHZ);
    Push(game, LC_Cmd_BonusStart{});
    game.RunFor(5);
    EXPECT_FALSE(game.IsShown("Minmali/Back"));
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_Cmd_SHZ), asked);
}

// The play cannot go on over a broken line, whose failure is the game's word already: the wheel gives way at once
// rather than after a turn's own wait, whether a turn was on its way or the next was still to be asked for, and the
// turns that are left wait on the server.
TEST(SlotGame, AnyPlayOnTheWheelEndsAtOnceWhenTheLineBreaks) {
    for (const bool turnOnItsWay : {true, false})
        InChildProcess([turnOnItsWay] {
            Game game;
            EnterSlots(game);
            OpenTheWheel(game, 3, 0);
            game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_Cmd_SHZ) == 1; }, "the first turn");
            if (turnOnItsWay) {
                game.Server().Tap().muted.insert(CMD_CL_Cmd_SHZ);
                game.RunUntil([&] { return game.Server().Tap().received.Count(CMD_CL_Cmd_SHZ) == 2; }, "the next turn");
            }
            game.Server().CutLines();
            game.RunUntil([&] { return !game.IsShown("Minmali/Back"); }, "the wheel to give way", 3);
            EXPECT_FALSE(Logic_XML::Instance->IsPlaying());
            game.Server().Tap().muted.clear();
            game.RunFor(12);  // Past a turn's own wait, which says nothing more.
            EXPECT_EQ(game.Server().Player().State<sandbox::SlotState>().turns, 2) << turnOnItsWay;
        });
}

TEST(SlotGame, TheOfferOfOldTurnsCanBeTurnedDown) {
    Game game;
    ReachMainPage(game);
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 2, .stake = 900};
    TapIntoSlots(game);
    RunUntilKeyShown(game, "kzv_SHZ");
    game.RunUntilClosed(SHZ_Loading::WindowPath);
    ASSERT_TRUE(game.TryTapText(StringTable::GetString("VD_0003")));
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(Logic_XML::WindowPath));
    EXPECT_TRUE(game.CanTap("PlayerInfo/start"));
}

TEST(SlotGame, ABrokenLineIsMendedAndPlayGoesOn) {
    Game game;
    EnterSlots(game);
    game.Server().CutLines();
    game.RunUntil([&] { return game.IsShown("BrokenLine"); }, "the broken line");
    game.RunUntil([&] { return !game.IsShown("BrokenLine"); }, "the reconnect");
    game.RunFor(1);
    EXPECT_TRUE(game.IsOpen(Main_SHZ::WindowPath));
    // The statistics are asked for again after a reconnect, and a spin waits for them without a word.
    game.RunUntil([] { return PlayerRole::Instance().RoleGameData().GetRoleGameData() != nullptr; }, "the statistics");
    game.Tap("PlayerInfo/start");
    game.RunUntil([] { return Window().IsOver(); }, "the reels to spin");
    RunUntilIdle(game);
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
}

// A wheel of three lamps, none of which shows the icons of the turns that the sandbox sends: it is reported, and the
// light still stops, on any lamp, until the play ends.
TEST(SlotGame, AWheelWithTheWrongNumberOfLampsStillPlays) {
    Game game;
    EnterSlots(game);
    const ExpectedErrors errors{"the bonus wheel has 3 lamps"};
    const Ref<Node> wheel = Prefab::Parse(R"(<Node script="Logic_XML">
      <Script class="AnimationAtlas" FT="slot_anim_ft_" CM="slot_anim_cm_" DD="slot_anim_dd_" LZS="slot_anim_lzs_"
              LC="slot_anim_lc_" SJ="slot_anim_sj_" TTXD="slot_anim_ttxd_" ZYT="slot_anim_zyt_" SHZ="slot_anim_shz_"
              ShowEFAtlas="slot_"/>
      <Node name="Around">
        <Node name="Top">
          <Sprite name="A" sprite="slot_lamp_6"><Script class="xiaomaliInfo" m_Icon="6"/></Sprite>
          <Sprite name="B" sprite="slot_lamp_7"><Script class="xiaomaliInfo" m_Icon="7"/></Sprite>
        </Node>
        <Node name="Right"><Sprite name="C" sprite="slot_lamp_6"><Script class="xiaomaliInfo" m_Icon="6"/></Sprite></Node>
        <Node name="Button"/>
        <Node name="Left"/>
      </Node>
      <Node name="Roller"><Node name="item">
        <Repeat count="4"><Node name="bg${i}">
          <Sprite name="RollerText" sprite="GameRes/VuvoDuRivav/Tex/RollerBlur"/>
          <Sprite name="Icon" sprite="slot_ft"><Script class="xiaomaliInfo" ISpoint="true"/></Sprite>
        </Node></Repeat>
      </Node></Node>
      <Node name="Info">
        <Node name="Highlight"/>
        <Node name="Labels">
          <Label name="win" text=""><Node name="Winsprite"/></Label>
          <Label name="Bet" text=""/><Label name="branch" text=""/><Label name="Count" text=""/>
        </Node>
      </Node>
      <Node name="kaichang">
        <Node name="Left"><PositionTween/></Node>
        <Node name="Right"><PositionTween/></Node>
        <Node name="WinExit"><Label name="ExitWin" text=""/><Node name="Collect"/></Node>
      </Node>
    </Node>)")
                                ->Instantiate(game.Find("Main_SHZ"));
    game.Server().Player().State<sandbox::SlotState>() = {.turns = 2, .stake = 900};
    wheel->Get<Logic_XML>()->GetOneInfo(Me().GetGlobel(), 900, 0, 2);
    game.RunUntil([&] { return !wheel->Get<Logic_XML>()->IsPlaying(); }, "the end of the play", 120);
    EXPECT_EQ(game.Server().Tap().sent.Count(CMD_LC_Cmd_SHZ), 2u);
    EXPECT_EQ(Me().GetGlobel(), ServerGold(game));
    wheel->Destroy();
}

TEST(SlotGame, OnlyItsOwnCommandsAreTaken) {
    Game game;
    EnterSlots(game);
    Logic_SHZ_UI stage;
    // Sub-commands that only a client sends are taken and ignored; the lucky wheel's are left to the next handler.
    EXPECT_TRUE(stage.Handle({std::make_shared<CL_CMD_SHZStart>()}));
    EXPECT_TRUE(stage.Handle({std::make_shared<CL_Cmd_BonusStart>()}));
    EXPECT_TRUE(stage.Handle({std::make_shared<CL_SHZ_Connect>()}));
    EXPECT_FALSE(stage.Handle({std::make_shared<LC_Cmd_HallLucky>()}));
    EXPECT_FALSE(Window().IsOver());
}

TEST(SlotGame, TheWinLogOutlivesARestart) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        EnterSlots(game);
        std::array<i32, 15> full{};
        full.fill(5);
        full[7] = 8;
        Land(game, full, 45000);
        RunUntilIdle(game);
        EXPECT_EQ(SHZ_Record::Record.size(), 1u);
        const auto& sounds = game.Sounds();
        EXPECT_NE(std::ranges::find(sounds, "ExtraRes/Audio/SHZ_Audio/SHZ/SameMen"), sounds.end());
    });
    Game game({.Folder = folder.Path()});
    EnterSlots(game);
    // A record added before the log is first read keeps those of the file.
    SHZ_Record::AddRecord(SHZ_Record::BonusPlay, 700, "Kai", "01-02 03:04");
    game.Tap("Button/Record");
    game.RunUntilOpen(SHZ_Record::WindowPath);
    game.RunFor(0.5f);
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("SHZTextRecord5")));
    EXPECT_TRUE(game.ShowsText("45000")) << "the win as it stands, as the gold counter writes it";
    EXPECT_TRUE(game.ShowsText(StringTable::GetString("slot_log_bonus")));
    EXPECT_FALSE(game.IsShown("bg/default"));
    EXPECT_EQ(SHZ_Record::Record.size(), 2u);
}

TEST(SlotGame, TheLogKeepsThirtyOneRecordsNewestFirst) {
    Game game;
    game.RunFor(1);
    for (int record = 0; record < 31; ++record)
        SHZ_Record::AddRecord(record % 9, record, "P", "t");
    EXPECT_EQ(SHZ_Record::Record.size(), 31u);
    SHZ_Record::AddRecord(SHZ_Record::BonusPlay, 99, "Q", "u");
    ASSERT_EQ(SHZ_Record::Record.size(), 31u);
    EXPECT_EQ(SHZ_Record::Record.front().win, 99);
    EXPECT_EQ(SHZ_Record::Record.back().win, 1) << "the oldest has gone";
    EXPECT_EQ(WinLogFile::Decode(*RuntimeInfo::GetLocalFile(SHZ_Record::FileName)), SHZ_Record::Record);
}

TEST(SlotGame, TheMusicSwitchesOffAndStaysOff) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        EnterSlots(game);
        const auto& sounds = game.Sounds();
        EXPECT_NE(std::ranges::find(sounds, "ExtraRes/Audio/SHZ_Audio/SHZ/Main_SHZ"), sounds.end()) << "its own tune";
        game.Tap("Button/Settings");
        game.RunUntilOpen(SHZ_Settings::WindowPath);
        ASSERT_TRUE(game.IsShown("bgmusic/bg/guan") || game.IsShown("bgmusic/bg/kai"));
        if (game.IsShown("bgmusic/bg/kai"))
            game.Tap("bgmusic/bg");
        game.Tap("bgmusic/bg");
        EXPECT_TRUE(game.IsShown("bgmusic/bg/kai"));
        EXPECT_EQ(GlobalAudioMgr::Instance().Value(), 0);
    });
    Game game({.Folder = folder.Path()});
    ReachMainPage(game);
    EXPECT_EQ(SettingsWnd::Settings.AudioEfValue, 0);
}

// Asked for in the hall, answered once the player has gone into the slot game: the hall's windows stay shut.
TEST(SlotGame, RepliesThatTheHallAskedForOpenNoneOfItsWindows) {
    Game game;
    EnterSlots(game);
    LC_Cmd_QueryUserOnce card;
    card.type = RoleQuery::ForInformation;
    card.RoleInfo.dwUserID = 7;
    Push(game, card);
    LC_Cmd_ExchangeShopItemStock stock;
    stock.Sum = 1;
    stock.Array.push_back({.ShopID = 1, .ID = 1, .ItemID = 1, .ExStock = 5});
    Push(game, stock);
    game.RunFor(1);
    EXPECT_FALSE(game.IsOpen(UIInformationWnd::WindowPath));
    EXPECT_FALSE(game.IsOpen(UIExchange::WindowPath));
    EXPECT_TRUE(game.CanTap("PlayerInfo/start"));
}

}  // namespace
