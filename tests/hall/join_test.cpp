// From the main page to a seat, every way in which that is refused, and the hall's beginning and end.

#include "config/fish_config.h"
#include "core/logic/logic_manager.h"
#include "core/overlay/global_loading.h"
#include "core/system_time.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/role.h"
#include "player/managers/requests.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"
#include "ui/pointer/pointer.h"

namespace {

// A reference into the shared configuration, so what a test writes through it changes the rules
// that the hall applies. An unknown type makes at() throw.
TableInfo& Configured(u8 type) {
    return FishConfig::Instance().m_TableInfo.m_TableConfig.at(type);
}

// Sets the lowest bits, one per rate: UnlockRates(3) sets bits 0, 1 and 2. The result replaces the
// player's rates rather than adding to them.
void UnlockRates(u8 count) {
    int256 rates;
    for (u8 i = 0; i < count; ++i)
        int256Function::SetBitStates(rates, i, true);
    Me().SetRateValue(rates);
}

// Joins twice, because the hall that comes back after a table has to work as well as the first
// one.
TEST(HallJoin, ACardLeadsToASeatAndTheWayBackToTheMainPage) {
    Game game;
    ReachMainPage(game);
    EXPECT_EQ(game.Text("Item/2/GunNum/Value"), "300 - 1K");
    EXPECT_EQ(game.Text("Item/2/goldIcon/GoldValue"), "30K");

    game.Tap("Scroll View/Item/0");
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 0);
    // Asks the manager for the window itself, which is stricter than asking whether it is shown.
    EXPECT_FALSE(WindowsManager::Instance().GetWindow(HallLogicUI_Main::WindowPath));

    LeaveTable(game);
    game.Tap("Scroll View/Item/0");
    RunUntilSeated(game);
}

// The client decides all of these refusals by itself. The count of joins near the end covers the
// whole test, so a single one that slipped through to the server would fail it.
TEST(HallJoin, TheClientsOwnRefusalsSayWhyAndSendNothing) {
    Game game;
    ReachMainPage(game);
    const Ref<HallLogic> hall = HallRunTimeInfo::Login_();

    game.Tap("Scroll View/Item/3");
    RunUntilKeyShown(game, "UOM_FISHROOM_NO_VALUE_1");

    // Room 48 asks for a VIP level. The test of passing on to the next room sets that level to 0
    // to get past this very check.
    EXPECT_FALSE(hall->JoinRoom(48));
    RunUntilTextShown(game, KeyText("ohtertext196", 1));
    EXPECT_FALSE(hall->JoinRoom(200));
    EXPECT_FALSE(HallLogic::IsCanJoinTable(200));

    // The refusal is also an offer to unlock the bet. The 5 among its numbers is the price in
    // diamonds, as the next test's balance shows.
    EXPECT_FALSE(hall->JoinRoom(1));
    RunUntilTextShown(game, KeyText("join_room_failed3", 30, 10, 5, 30));

    // Room 0 also turns away players who have unlocked too much: seven rates still get in and
    // eight do not. This comes last because it changes the player.
    UnlockRates(7);
    EXPECT_TRUE(HallLogic::IsCanJoinTable(0));
    UnlockRates(8);
    // IsCanJoinTable does more than answer: when it refuses it also puts up the reason, which the
    // next line waits for.
    EXPECT_FALSE(HallLogic::IsCanJoinTable(0));
    RunUntilKeyShown(game, "ohtertext54");

    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_JoinTable), 0u);
    // A refusal by the client leaves the state as it was. One by the server moves it to
    // HALL_JOIN_FAILED, as later tests check.
    EXPECT_EQ(hall->State(), HallState::HALL_WAIT);
    EXPECT_FALSE(GlobalLoading::IsUp());
}

TEST(HallJoin, UnlockingTheBetThatARoomAsksForTakesThePlayerIn) {
    Game game;
    ReachMainPage(game);
    const u32 diamonds = Me().GetCurrency();
    EXPECT_FALSE(HallRunTimeInfo::Login_()->JoinRoom(1));
    RunUntilTextShown(game, KeyText("join_room_failed3", 30, 10, 5, 30));
    game.Tap("LeftBtn");
    // No second tap on the card: the unlock itself carries on to the seat.
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 1);
    EXPECT_EQ(Me().GetCurrency(), diamonds - 5);
}

// The main page's second room asks for a bet that a new player has yet to unlock, and offers it for diamonds.
std::string MeetTheBetOffer(Game& game) {
    // Handed back so that the callers can check later whether this same offer is still up or has
    // gone.
    std::string offer = KeyText("join_room_failed3", 30, 10, 5, 30);
    game.Tap("Scroll View/Item/1");
    RunUntilTextShown(game, offer);
    return offer;
}

// The offer stands over the cards, its OK over the very room that asked and its Cancel over the next. Over a late line
// the unlock's answer comes long after the second press of a double click, and until it comes nothing covers the cards:
// the second press must neither ask for the room again nor press the card that Cancel uncovered; a press there after
// the double-click time is the card's own.
TEST(HallJoin, TheRestOfADoubleClickOnTheBetOfferPressesNoCardBeneath) {
    Game game;
    ReachMainPage(game);
    const u32 diamonds = Me().GetCurrency();
    const std::string offer = MeetTheBetOffer(game);

    // Kept as a point on the screen, not as a button, since the second press must land in the same
    // place after the dialog has gone.
    const Vec2 cancel = game.Reach("RightBtn");
    ASSERT_EQ(Pointer::HitTest(cancel), game.Find("RightBtn"));
    const std::string tooPoor = KeyText("UOM_FISHROOM_NO_VALUE_1");
    game.DoubleTapAt(cancel);
    game.RunFor(1);
    EXPECT_FALSE(game.ShowsText(tooPoor)) << "the card beneath Cancel took the second press";
    game.Pause();
    // Shows that a card does lie under Cancel and answers with this text. Without it, the check
    // above could pass because nothing was there to press.
    game.TapAt(cancel);
    RunUntilTextShown(game, tooPoor);

    game.Pause();
    MeetTheBetOffer(game);
    const Vec2 ok = game.Reach("LeftBtn");
    sandbox::Wiretap& line = game.Server().Tap();
    // Keeps the unlock unanswered while the second press lands. The answers gather in line.held
    // until they are sent by hand below.
    line.holdAnswers = true;
    // The check given here runs between the two presses, when the offer has gone and the card lies
    // bare at that point.
    game.DoubleTapAt(ok, [&] {
        const Ref<Node> beneath = Pointer::HitTest(ok);
        EXPECT_TRUE(beneath && beneath->IsInside(*game.Find("Scroll View/Item/1")))
            << "the room's card lies beneath OK";
    });
    game.RunFor(1);
    EXPECT_FALSE(game.ShowsText(offer)) << "the card beneath OK took the second press";
    EXPECT_EQ(line.received.Count(CMD_CL_ChangeRoleRateValue), 1u);

    // Holding ends before the kept answers go out, so that the join that follows the unlock gets
    // its answer too.
    line.holdAnswers = false;
    for (const sandbox::CommandLog::Entry& answer : line.held.Entries())
        game.Server().Send(game.Server().Player(), *answer.command);
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 1);
    game.RunFor(1);
    EXPECT_FALSE(game.ShowsText(offer));
    EXPECT_EQ(Me().GetCurrency(), diamonds - 5);
    // One payment and one join over the whole test, for all the presses made.
    EXPECT_EQ(line.received.Count(CMD_CL_JoinTable), 1u);
}

// The offer comes up where the player has just tapped a room. A press on its OK a moment later was on its way before
// the player could read it, and unlocks nothing; one a second after it came up is the player's answer.
TEST(HallJoin, APressThatMeetsTheBetOfferAsItComesUpUnlocksNothing) {
    // Both times count from the moment the offer comes up, so the second wait below covers only
    // the 800 ms between them.
    constexpr int SoonAfterMs = 200, WellAfterMs = 1000;
    Game game;
    ReachMainPage(game);
    const u32 diamonds = Me().GetCurrency();
    const std::string offer = MeetTheBetOffer(game);
    const Vec2 ok = *Pointer::FindPressPoint(*game.Find("LeftBtn"));
    const sandbox::CommandLog& received = game.Server().Tap().received;

    // Turns the time into whole frames, less one. Were a frame 20 ms long, this would run 9
    // frames, and the second wait 38.
    game.RunFrames(SoonAfterMs / Game::FrameMs - 1);
    game.TapAtOnce(ok);
    game.RunFrames((WellAfterMs - SoonAfterMs) / Game::FrameMs - 2);
    EXPECT_TRUE(game.ShowsText(offer));
    EXPECT_EQ(received.Count(CMD_CL_ChangeRoleRateValue), 0u) << "a press " << SoonAfterMs << " ms after it came up";
    // The same press at the same point as before. Only the time differs, so that alone explains
    // why the first one did nothing.
    game.TapAtOnce(ok);
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, 1);
    game.RunFor(1);
    EXPECT_EQ(received.Count(CMD_CL_ChangeRoleRateValue), 1u);
    EXPECT_EQ(Me().GetCurrency(), diamonds - 5);
}

TEST(HallJoin, OpeningHours) {
    Game game;
    ReachMainPage(game);
    // An entry reads as day, opening hour, closing hour, with 7 for Sunday; day 0 fits any day,
    // and hours 0 and 0 mean the whole day. Hour 10 is inside {7, 10, 22} and hour 22 is already
    // outside. With no entry for today, the refusal lists the open days instead of the hours.
    const struct {
        std::vector<tagDateOpenInfo> Entries;
        u8 Hour;
        std::string Refusal;
    } cases[]{
        {{}, 3, ""},
        {{{0, 0, 0}}, 3, ""},
        {{{7, 10, 22}}, 10, ""},
        {{{1, 0, 0}, {7, 10, 22}}, 21, ""},
        {{{7, 1, 2}, {7, 10, 22}, {1, 0, 0}}, 22, "This room is open from 10:00 to 22:00."},
        {{{1, 0, 0}, {3, 0, 0}}, 12, "This room is open only on Monday，on Wednesday."},
    };
    for (const auto& [entries, hour, refusal] : cases) {
        Configured(0).DateOpen = entries;
        SystemTime::Instance().SetSystemTime(26, 3, 1, hour, 0, 0);  // A Sunday.
        // An empty refusal stands for an open room. The hour is widened to int because a u8 would
        // be printed as a character.
        EXPECT_EQ(HallLogic::IsTable(0), refusal.empty()) << int{hour};
        if (!refusal.empty())
            RunUntilTextShown(game, refusal);
    }
}

TEST(HallJoin, TheServersRefusalsLeaveTheHallUsable) {
    Game game;
    ReachMainPage(game);
    // Code 2 has a text of its own, code 100 is shown by its number, and code 0 falls back to a
    // general message.
    const std::pair<u8, std::string> refusals[]{
        {2, "This table is full."}, {100, "(error 100)"}, {0, KeyText("UOM_Table_JoinTable_Failed_7")}};
    // The server stays silent on joins, so the refusal pushed below is the only answer that the
    // client gets.
    game.Server().Tap().muted = {CMD_CL_JoinTable};
    for (const auto& [code, text] : refusals) {
        game.Tap("Scroll View/Item/0");
        game.RunFor(0.5f);
        ASSERT_TRUE(GlobalLoading::IsUp());
        LC_Cmd_JoinTableResult refusal;
        refusal.ResErrorCode = code;
        Push(game, refusal);
        RunUntilTextShown(game, text);
        RunUntilLoggedOn(game);
        // The next round taps the card in this very state, so a failed join must not bar a new
        // one.
        EXPECT_EQ(HallRunTimeInfo::Login_()->State(), HallState::HALL_JOIN_FAILED);
    }
}

TEST(HallJoin, AJoinLostWithTheLineDoesNotKeepTheLoadingViewUp) {
    Game game;
    ReachMainPage(game);
    game.Server().Tap().muted = {CMD_CL_JoinTable};
    game.Tap("Scroll View/Item/0");
    game.RunFor(0.5f);
    // Lifted before the line is cut, so that the second join can be answered; the first never will
    // be.
    game.Server().Tap().muted.clear();
    game.Server().CutLines();
    game.RunFor(5);
    game.Tap("Scroll View/Item/0");
    RunUntilSeated(game);
}

// Here the loading view is checked directly, and joins stay muted because none follows.
TEST(HallJoin, NorDoesALostJoinOfAPickedTable) {
    Game game;
    ReachPicker(game);
    game.Server().Tap().muted = {CMD_CL_JoinTable};
    game.Tap("MySelectRoom/FastJoinRoom");
    game.RunFor(0.5f);
    ASSERT_TRUE(GlobalLoading::IsUp());
    game.Server().CutLines();
    game.RunFor(5);
    EXPECT_FALSE(GlobalLoading::IsUp());
}

TEST(HallJoin, AnAnswerWithAnImpossibleSeatIsARefusal) {
    Game game;
    ReachMainPage(game);
    LC_Cmd_JoinTableResult answer;
    // The answer claims success, so nothing but the seat number can make the client treat it as a
    // refusal.
    answer.Result = true;
    answer.SeatID = 4;
    NetCmdJoinRoomResult oldServersAnswer;
    oldServersAnswer.Result = 1;
    oldServersAnswer.Seat = 4;

    game.Server().Tap().muted = {CMD_CL_JoinTable};
    for (const NetCmdBase* command : std::array<const NetCmdBase*, 2>{&answer, &oldServersAnswer}) {
        game.Tap("Scroll View/Item/0");
        Push(game, *command);
        RunUntilLoggedOn(game);
        EXPECT_EQ(HallRunTimeInfo::Login_()->State(), HallState::HALL_JOIN_FAILED);
    }
}

TEST(HallJoin, CardsBeyondAShortRoomListJoinNothing) {
    Game game;
    // Set before the main page is reached, since the room list is fetched on the way there. It
    // describes a single room, which leaves the second card without one.
    game.Server().Tap().httpOverrides["V1_A_001A"] = sandbox::HttpReply::Text(
        R"({"code":"0000","data":{"fishroomconfig":[{"mingold":999,"gunmin":1000,"gunmax":12345}]}})");
    ReachMainPage(game);
    EXPECT_EQ(game.Text("Item/0/goldIcon/GoldValue"), "999");
    // From 1000 up, amounts are shortened to whole thousands, so 12345 reads 12K, while 999 above
    // is shown in full.
    EXPECT_EQ(game.Text("Item/0/GunNum/Value"), "1K - 12K");

    const ExpectedErrors errors{"JoinRoom Error:"};
    game.Tap("Scroll View/Item/1");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_JoinTable), 0u);
}

TEST(HallPages, TheHallPassesThePlayerOnToTheNextRoomOrOpensIfThatIsRefused) {
    Game game;
    SitAtTable(game);
    HallLogicUI::NextJoinRoomType = TidePools;
    SceneRuntime::SceneLogic()->BackToHall();
    // Wait until the old table is left, or RunUntilSeated could be satisfied by the seat that the
    // player still holds.
    game.RunUntil([] { return !LogicManager::Instance().IsPlaying(); });
    EXPECT_EQ(RunUntilSeated(game).Kind().Id, TidePools);
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_A_001A").size(), 1u);

    Configured(48).MinVipLevel = 0;  // Only the server knows better.
    HallLogicUI::NextJoinRoomType = 48;
    LeaveTable(game);
    // The refusal came from the server, which proves that the client did send the join for room
    // 48.
    EXPECT_EQ(game.Server().Tap().sent.Last<LC_Cmd_JoinTableResult>().ResErrorCode, 6);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    // The wish is cleared once refused; otherwise the next return to the hall would try the same
    // room again.
    EXPECT_EQ(HallLogicUI::NextJoinRoomType, HallLogicUI::NoRoom);
}

TEST(HallPages, PagesAreKeptDuringAVisitAndGoneAfterALogOff) {
    Game game;
    ReachPicker(game);
    EXPECT_FALSE(game.IsOpen(HallLogicUI_Main::WindowPath));
    game.Tap("MySelectRoom/CreateRoom");
    game.RunUntilOpen(HallCreateRoom::WindowPath);

    HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
    game.Tap("ButtonEntertainment");
    game.Tap("Item/0/selectsitdown");
    // Still one request for the room list after going back to the main page and in again, so the
    // pages were reused and not built anew.
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_A_001A").size(), 1u);
    game.Tap("MySelectRoom/JoinRoom");

    LogOff(game);
    // Looks at all the windows that the manager knows, so a hall page that was merely hidden would
    // fail this too.
    EXPECT_THAT(WindowsManager::Instance().KnownWindows(), testing::Each(testing::Not(testing::StartsWith("HallRes"))));
    EXPECT_FALSE(HallRunTimeInfo::Login_());
    EXPECT_FALSE(HallRunTimeInfo::Login_UI());
}

}  // namespace
