// Answers that the sandbox does not give by itself.
#include "config/server_setting.h"
#include "net/net_services.h"
#include "net/protocol/commands/logon.h"
#include "tests/logon/logon_test.h"

TEST(LogonReplies, ThePingIndicatorMeasuresTheGate) {
    Game game;
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    LC_Cmd_AccountOnlyID accepted;
    accepted.dwUserID = 1;
    // The lowest byte is the first part of the address: 0x7F gives 127, then come 0 and 0, and the
    // top byte gives 7.
    accepted.GateIp = 0x0700007F;
    LogonRuntime::LogonLogic()->Handle({std::make_shared<LC_Cmd_AccountOnlyID>(accepted)});
    EXPECT_EQ(ServerSetting::PingIP(), "127.0.0.7");
}

TEST(LogonReplies, AnEmptyServerListIsAFailedConnect) {
    Game game;
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    // Emptied once the window is open, so that the tap finds no server to try.
    ServerSetting::SetServerList({});
    game.Tap("MiddleButtons/Tourist");
    RunUntilKeyShown(game, "connect_server_err");
    RunUntilIdle(game);
    game.RunUntil([&] { return game.CanTap("MiddleButtons/Tourist"); }, "the button", 4);
}

TEST(LogonReplies, ANewVersionOrAFreezeEndsARunningSession) {
    Game game;
    LC_Cmd_AccountIsFreeze freeze;
    freeze.EndTime = std::numeric_limits<i64>::max();
    const LC_Cmd_CheckVersionError outdated;
    // The freeze comes last, so its dialog is the one still open after the loop. The second
    // LogOnAsGuest also shows that the first reply left the screen usable.
    for (const NetCmdBase* reply : std::initializer_list<const NetCmdBase*>{&outdated, &freeze}) {
        LogOnAsGuest(game);
        game.Server().Send(game.Server().Player(), *reply);
        game.RunUntilOpen(LogonInitWnd::WindowPath);
        // Time for an automatic logon or a reconnect to start, if one were still pending.
        game.RunFor(4);
        EXPECT_FALSE(NetServices::Instance().IsConnected());
        EXPECT_FALSE(Accounts().AutoInfo.IsAuto);
    }
    EXPECT_TRUE(game.IsShown("CenterBtn"));  // The dialog with the end of the freeze.
}
