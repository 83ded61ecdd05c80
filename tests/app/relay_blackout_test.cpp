// Blackouts over real loopback lines, through a relay that also loses, doubles and delays datagrams and cuts streams at
// random points: three at a table, then one in the hall. The session must ride them all out, with every coin, and
// play at a table again. It takes a minute and a half of real time; the same blackouts over the rig's lines in memory
// are in tests/logon/reconnect_test.cpp.
#include <cstdio>

#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "net/net_services.h"
#include "net/protocol/commands/logon.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "tests/rig/logon.h"
#include "tests/rig/relay.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"

namespace {

constexpr f32 TableBlackouts[] = {3, 8, 20};
constexpr f32 HallBlackout = 20;
// After the light: the tries are spaced out, the longest pause being 15 s.
constexpr f32 MostSecondsToComeBack = 40;
constexpr f32 SteadySeconds = 3;
constexpr f32 StepSeconds = 0.5f;

// What the client logs of a try that the dark, or the light closing a connect made in the dark, has spoilt.
constexpr std::string_view FailedTry = "UDP连接失败:";

// Each request to take the session back has had its answer: the game back, or another try.
i64 UnansweredReconnects(Game& game) {
    const sandbox::Wiretap& tap = game.Server().Tap();
    const i64 answers = tap.sent.Count(CMD_LC_AccountOnlyIDSuccess) + tap.sent.Count(CMD_LC_AccountLogonToScreen) +
                        tap.sent.Count(CMD_LC_ResetLogonGameServer);
    return static_cast<i64>(tap.received.Count(CMD_CL_ResetLogonGameServer)) - answers;
}

bool IsBackOnline(Game& game, i64 unanswered) {
    return NetServices::Instance().IsConnected() && !game.IsShown("BrokenLine") &&
           UnansweredReconnects(game) == unanswered;
}

// Returns how long the session took to come back once it was light, and to stay so for a while: the loss can be
// noticed a moment after the light, and an answer takes its time through this relay.
f32 BlackOut(Game& game, sandbox::LineRelay& relay, f32 seconds) {
    // The first logon's answer counts among the answers.
    const i64 unanswered = UnansweredReconnects(game);
    relay.SetDark(true);
    game.RunFor(seconds);
    relay.SetDark(false);
    f32 waited = 0;
    f32 online = 0;
    while (online < SteadySeconds && waited < MostSecondsToComeBack) {
        game.RunFor(StepSeconds);
        waited += StepSeconds;
        online = IsBackOnline(game, unanswered) ? online + StepSeconds : 0;
    }
    EXPECT_GE(online, SteadySeconds) << "not back " << waited << " s after a blackout of " << seconds << " s";
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("ResetConnectFail")));
    return waited - online;
}

TEST(RelayBlackouts, AtATableAndThenInTheHallLeaveThePlayerOnWithEveryCoin) {
    const RelayedLines lines = PickRelayedLines();
    Game game({.RealLines = lines.Lines()});
    const auto failedTries = ExpectedErrors::Any();
    // The bad network comes once the player sits: a first logon through it can take longer than the rig waits on a
    // busy machine, and the blackouts are what this is about.
    SitAtTable(game);
    const sandbox::LineFaults faults = BadNetwork();
    lines.Relay->SetFaults(faults);
    std::printf("blackouts: faults seeded %llu\n", static_cast<unsigned long long>(faults.Seed));
    const u8 seat = Me().GetSeat();
    const i64 gold = Me().GetGlobel();

    for (const f32 seconds : TableBlackouts) {
        const f32 back = BlackOut(game, *lines.Relay, seconds);
        std::printf("blackouts: %.1f s at the table, back %.1f s after the light\n", static_cast<double>(seconds),
                    static_cast<double>(back));
        ASSERT_TRUE(LogicManager::Instance().IsPlaying())
            << "the table was left after a blackout of " << seconds << " s";
        EXPECT_EQ(Me().GetSeat(), seat);
    }
    SceneRuntime::SceneLogic()->BackToHall();
    RunUntilLoggedOn(game);
    const f32 back = BlackOut(game, *lines.Relay, HallBlackout);
    std::printf("blackouts: %.1f s in the hall, back %.1f s after the light\n", static_cast<double>(HallBlackout),
                static_cast<double>(back));
    PrintFaultCounts("blackouts", *lines.Relay);
    const std::size_t reconnects = game.Server().Tap().received.Count(CMD_CL_ResetLogonGameServer);
    std::printf("blackouts: %zu reconnects, %zu failed tries\n", reconnects, failedTries.Lines().size());
    for (const std::string& line : failedTries.Lines())
        EXPECT_TRUE(line.starts_with(FailedTry)) << line;

    ASSERT_EQ(LogicManager::Instance().ActiveLogicType(), LogicType::LOGIC_HALL);
    EXPECT_EQ(Me().GetGlobel(), gold);
    EXPECT_EQ(i64{game.Server().Player().role.dwGlobeNum}, gold);
    lines.Relay->SetFaults({});
    SitAtTable(game);
    EXPECT_TRUE(LogicManager::Instance().IsPlaying());
}

}  // namespace
