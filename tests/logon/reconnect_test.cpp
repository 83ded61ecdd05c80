/*
 * Takes the line away from a logged-on player in several ways and checks that the session comes
 * back unchanged, or that the player is told and lands on the logon screen. CutLines breaks the
 * line once, while the tap's unreachable and dark flags last until they are reset. The tests tell
 * the outcome by the reset commands that reached the server, by the "BrokenLine" notice, which
 * stands for tries still going on, and by the ResetConnectFail text, which stands for giving up.
 */
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "logon/global_logon.h"
#include "logon/server_connector.h"
#include "net/net_services.h"
#include "net/protocol/commands/logon.h"
#include "sandbox/testing/peer.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "tests/logon/logon_test.h"
#include "tests/rig/table.h"

namespace {

// Counts since the start of the game, and only commands that reached the server; a try that finds
// no server adds nothing.
std::size_t Reconnects(Game& game) {
    return game.Server().Tap().received.Count(CMD_CL_ResetLogonGameServer);
}

}  // namespace

// Each time that the server takes the session back the tries start again, so a long session is not given up after its
// fifth lost line.
TEST(Reconnect, ACutLineComesBackWithTheServersRecordEveryTime) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Account& player = game.Server().Player();
    // Two cuts more than the limit: with five tries allowed that makes seven, so a counter that
    // was not reset after a success would run out on the way.
    for (int cut = 1; cut <= GlobalLogon::MaxReconnects + 2; ++cut) {
        game.Server().CutLines();
        // Changed on the server after the cut, and to another number each round, so only a record
        // fetched with the new line can end the wait.
        player.role.dwGlobeNum = cut;
        game.RunUntil([&] { return Me().GetGlobel() == cut; }, "the new record");
        EXPECT_FALSE(game.IsShown("BrokenLine"));
    }
    EXPECT_EQ(Reconnects(game), GlobalLogon::MaxReconnects + 2u);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("ResetConnectFail")));
}

TEST(Reconnect, AfterFiveFailedTriesThePlayerIsToldAndCanLogOnAgain) {
    Game game;
    LogOnAsGuest(game);
    game.Server().Tap().unreachable = true;
    game.Server().CutLines();
    game.RunFor(25);  // The tries are spaced out over half a minute.
    RunUntilKeyShown(game, "ResetConnectFail");
    EXPECT_FALSE(game.IsShown("BrokenLine")) << "it says that it is still reconnecting";

    game.Server().Tap().unreachable = false;
    game.Tap("CenterBtn");
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    EXPECT_FALSE(game.IsShown("BrokenLine"));
    LogOnAsGuest(game);

    // The new session is not held to the tries of the last one.
    game.Server().CutLines();
    // The count is 1 and not more because the failed tries from before never reached the server.
    game.RunUntil([&] { return Reconnects(game) == 1; }, "a reconnect");
    game.RunFor(3);
    EXPECT_FALSE(game.IsShown("BrokenLine"));
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("ResetConnectFail")));
}

TEST(Reconnect, ALogOffDropsTheAttemptThatIsUnderWay) {
    Game game;
    LogOnAsGuest(game);
    game.Server().CutLines();
    // Stops while the connection is still being made, before the reset command has gone out. The
    // ten seconds after the log-off give a forgotten retry time to show itself.
    game.RunUntil([] { return ServerConnector::Instance().IsConnecting(); });
    LogOff(game);
    game.RunFor(10);
    EXPECT_EQ(Reconnects(game), 0u);
    EXPECT_FALSE(NetServices::Instance().IsConnected());
}

TEST(Reconnect, ALineCutAtATableLeadsBackToTheSameSeatAndNeverToOneThatDoesNotExist) {
    Game game;
    SitAtTable(game);
    const u8 seat = Me().GetSeat();
    const u32 before = GlobalLogon::Instance().OnlyID();
    game.Server().CutLines();
    // The server sends this command when it leads a returning session to its table, so one of them
    // means that the seat was given back.
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_AccountLogonToScreen) == 1; }, "the seat");
    game.RunFor(2);
    EXPECT_TRUE(LogicManager::Instance().IsPlaying());
    EXPECT_EQ(Me().GetSeat(), seat);
    EXPECT_FALSE(game.IsShown("BrokenLine"));

    const ExpectedErrors errors{"seat 4"};
    LC_Cmd_AccountLogonToScreen nonsense;
    nonsense.SeatID = 4;
    // The refused command also carries a new id. It must be dropped whole: had the client taken
    // the id, it would no longer match the one the server keeps for the next reconnect.
    nonsense.RandID = before + 1;
    Push(game, nonsense);
    game.RunFor(2);
    EXPECT_TRUE(LogicManager::Instance().IsPlaying());
    EXPECT_EQ(GlobalLogon::Instance().OnlyID(), game.Server().Player().credentials.reconnectId);
}

TEST(Session, ALogonElsewhereEndsIt) {
    Game game;
    LogOnAsGuest(game);
    // The same player comes on from a second device. The object has a name so that this device
    // stays on until the test ends.
    const sandbox::Peer otherDevice(game.Server(), game.Server().Player());
    RunUntilKeyShown(game, "Account_OtherLogon");
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    game.RunFor(3);
    // A client that reconnected here would try to take the session back from the other device.
    EXPECT_EQ(Reconnects(game), 0u);
    EXPECT_TRUE(game.CanTap("MiddleButtons/Tourist"));
}

namespace {

struct Blackout {
    const char* name;
    f32 seconds;
    bool atTable;
    // The expected outcome: whether the tries last longer than the dark.
    bool isSurvived;
};

// The whole network goes dark for a while, as when the phone loses its signal, and comes back. While the line is known
// to be down, the notice says so: from the first try, through the pauses between tries.
void GoDark(Game& game, f32 seconds) {
    game.Server().Tap().dark = true;
    // Goes frame by frame, so a notice that flickers away between two tries is caught as well.
    for (f32 left = seconds; left > 0; left -= Game::FrameMs / 1000.f) {
        game.RunFrames();
        // After giving up, the message takes the place of the notice, so the notice is asked for
        // only while the line is down and that message is not shown.
        const bool isTrying =
            !NetServices::Instance().IsConnected() && !game.ShowsText(StringTable::GetString("ResetConnectFail"));
        // A failed ASSERT leaves this function only, not the test that called it. That is why the
        // test with several blackouts wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(!isTrying || game.IsShown("BrokenLine")) << seconds - left << " s into the blackout";
    }
    game.Server().Tap().dark = false;
}

void RunUntilBackOnline(Game& game) {
    // A connection alone is not enough, since the notice may still stand while the session is
    // being taken back. The two seconds after it show that the line holds.
    game.RunUntil([&] { return NetServices::Instance().IsConnected() && !game.IsShown("BrokenLine"); }, "the line", 20);
    game.RunFor(2);
    EXPECT_TRUE(NetServices::Instance().IsConnected());
    EXPECT_FALSE(game.IsShown("BrokenLine"));
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("ResetConnectFail")));
}

class Blackouts : public testing::TestWithParam<Blackout> {
protected:
    void SetUp() override {
        if (GetParam().atTable) {
            SitAtTable(game);
            seat = Me().GetSeat();
        } else {
            LogOnAsGuest(game);
        }
        // Read once the player is in place, as the number that has to be the same after the
        // blackout.
        gold = Me().GetGlobel();
    }

    Game game;
    u8 seat = 0;
    i64 gold = 0;
};

TEST_P(Blackouts, KeepThePlayerOnWithEveryCoinWhileTheTriesLast) {
    GoDark(game, GetParam().seconds);
    // Here the dark outlasts the tries: the player gets the message, confirms it and is back at
    // the logon, so there is no seat or hall to compare.
    if (!GetParam().isSurvived) {
        RunUntilKeyShown(game, "ResetConnectFail");
        EXPECT_FALSE(game.IsShown("BrokenLine"));
        game.Tap("CenterBtn");
        game.RunUntilOpen(LogonInitWnd::WindowPath);
        return;
    }
    RunUntilBackOnline(game);
    if (GetParam().atTable) {
        EXPECT_TRUE(LogicManager::Instance().IsPlaying());
        EXPECT_EQ(Me().GetSeat(), seat);
    } else {
        EXPECT_EQ(LogicManager::Instance().ActiveLogicType(), LogicType::LOGIC_HALL);
    }
    EXPECT_EQ(Me().GetGlobel(), gold);
    // Both sides are compared, because the client could go on showing an old number while the
    // server's had changed.
    EXPECT_EQ(i64{game.Server().Player().role.dwGlobeNum}, gold);
}

// The name becomes the end of the test's name, so it has to be unique and made of letters and
// digits. Twenty seconds are survived and forty are not, at a table as in the hall.
INSTANTIATE_TEST_SUITE_P(Each, Blackouts,
                         testing::Values(Blackout{"Hall3", 3, false, true}, Blackout{"Hall8", 8, false, true},
                                         Blackout{"Hall20", 20, false, true}, Blackout{"Hall40", 40, false, false},
                                         Blackout{"Table3", 3, true, true}, Blackout{"Table8", 8, true, true},
                                         Blackout{"Table20", 20, true, true}, Blackout{"Table40", 40, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each blackout that the session survives leaves the next one as many tries as the first had.
TEST(Blackouts, OneAfterAnotherAtATableAndThenInTheHallAreAllSurvived) {
    Game game;
    SitAtTable(game);
    const u8 seat = Me().GetSeat();
    const i64 gold = Me().GetGlobel();
    for (const f32 seconds : {3.f, 8.f, 20.f}) {
        ASSERT_NO_FATAL_FAILURE(GoDark(game, seconds));
        RunUntilBackOnline(game);
        ASSERT_TRUE(LogicManager::Instance().IsPlaying()) << "after " << seconds << " s at the table";
        EXPECT_EQ(Me().GetSeat(), seat);
    }
    // Leaves the table without logging off, so the last blackout meets the same session in the
    // hall.
    SceneRuntime::SceneLogic()->BackToHall();
    RunUntilLoggedOn(game);
    ASSERT_NO_FATAL_FAILURE(GoDark(game, 20));
    RunUntilBackOnline(game);
    EXPECT_EQ(LogicManager::Instance().ActiveLogicType(), LogicType::LOGIC_HALL);
    EXPECT_EQ(Me().GetGlobel(), gold);
    EXPECT_EQ(i64{game.Server().Player().role.dwGlobeNum}, gold);
    SitAtTable(game);
}

}  // namespace

// Between two stages no stage hears the line go: the next one does, and mends it.
TEST(Reconnect, ALineThatGoesAsThePlayerLeavesATableComesBackInTheHall) {
    Game game;
    SitAtTable(game);
    // No frame runs between the cut and the change of stage, so the table has no chance to start
    // the reconnect itself.
    game.Server().CutLines();
    SceneRuntime::SceneLogic()->BackToHall();
    RunUntilLoggedOn(game);
    game.RunUntil([&] { return Reconnects(game) == 1; }, "a reconnect");
    game.RunUntil([] { return NetServices::Instance().IsConnected(); }, "the line");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("BrokenLine"));
    SitAtTable(game);
}
