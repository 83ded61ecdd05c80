/*
 * Plays the guest button of the logon screen against the sandbox server and checks three sides of
 * it: the requests the server's tap recorded, the texts and windows on the screen, and the
 * accounts saved on the device. Trouble comes from the server: a replaced web reply, a muted
 * command, a queue, a cut line or a refused account. Where the trouble can pass, it is lifted
 * again and a closing LogOnAsGuest proves that the screen still works.
 */
#include "base/files.h"
#include "logon/windows/queue_window.h"
#include "tests/logon/logon_test.h"

using testing::HasSubstr;
using testing::Not;

TEST(GuestLogon, OneTapReachesTheHall) {
    Game game;
    LogOnAsGuest(game);

    const sandbox::Account& player = game.Server().Player();
    EXPECT_EQ(Me().GetUserID(), player.Id());
    EXPECT_FALSE(game.IsOpen(LogonInitWnd::WindowPath));
    // The field packs two numbers, 1280 in the upper 16 bits and 720 in the lower 16, which makes
    // 83886800.
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_AccountOnlyID>().ScreenPoint, 1280u * 65536 + 720);
    const AccountData::List saved = SavedAccounts();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.begin()->first, player.credentials.accountName);
    EXPECT_EQ(saved.begin()->second->mName, player.role.NickName);
}

TEST(GuestLogon, TheNextStartLogsTheSamePlayerOnAndNoFileHoldsThePassword) {
    const TempDir folder;
    // The first game runs in a process of its own, so nothing it kept in memory reaches the second
    // one. Only the folder links the two starts.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        LogOnAsGuest(game);
    });
    Game game({.Folder = folder.Path()});
    RunUntilLoggedOn(game);

    const auto requests = game.Server().Tap().WebRequests("V1_W_002");
    // Nothing was tapped in this second game, so the one request is the logon it began by itself.
    // The check must stop the test on failure, because requests[0] is read next.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["type"].Text(), "01");
    EXPECT_EQ(requests[0]["thirdkey"].Text(), game.Server().Player().credentials.webUserName);
    EXPECT_EQ(SavedAccounts().size(), 1u);

    const std::string password = requests[0]["password"].Text();
    // Every text contains the empty one, so with an empty password the search below would report
    // each file.
    ASSERT_FALSE(password.empty());
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (file.is_regular_file()) {
            EXPECT_THAT(std::string(AsText(ReadFile(file.path()).value())), Not(HasSubstr(password))) << file.path();
        }
    }
}

TEST(GuestLogon, NeedsTheAgreement) {
    Game game;
    // The agreement starts out ticked, since the other tests reach the server without touching it;
    // this tap takes the tick away.
    game.Tap("ReadMeText/IsSelect");
    game.Tap("MiddleButtons/Tourist");
    game.RunFor(0.5f);
    EXPECT_TRUE(game.ShowsText("Please check the service agreement"));
    EXPECT_TRUE(game.Server().Tap().WebRequests("V1_W_002").empty());
}

TEST(GuestLogon, ABadWebReplyStartsNoLogonAndTheButtonStillWorks) {
    Game game;
    auto& overrides = game.Server().Tap().httpOverrides;
    // The bodies go wrong one step later each time: no JSON, no data, data without "main", and at
    // last an array where PasswordCrc1 should be a number.
    for (
        const char* body : {
            "<html>",
            R"({"code":"0000"})",
            R"({"code":"0000","data":{"fish":{"AccountName":"abcd","PasswordCrc1":1,"PasswordCrc2":1,"PasswordCrc3":1}}})",
            R"({"code":"0000","data":{"main":{},"fish":{"AccountName":"abcd","PasswordCrc1":[]}}})",
        }) {
        // Lives for one pass only, so the good logon after the loop gets no such leave to log
        // errors.
        const auto errors = ExpectedErrors::Any();
        overrides["V1_W_002"] = sandbox::HttpReply::Text(body);
        game.Tap("MiddleButtons/Tourist");
        game.RunFor(1);
        EXPECT_TRUE(game.Server().Tap().received.Entries().empty()) << body;
    }
    overrides.clear();
    LogOnAsGuest(game);
}

TEST(GuestLogon, EachServerThatKeepsSilentGivesItsTipAndTheSameGuestGetsInLater) {
    Game game;
    auto& muted = game.Server().Tap().muted;
    // The order follows the logon: with the first command muted it stops at the logon server, with
    // the second muted it gets past that one and stops at the game server.
    for (const auto& [request, tip, server] : {std::tuple(CMD_CL_AccountLogon, "connect_server_err", "logon server"),
                                               std::tuple(CMD_CL_AccountOnlyID, "join_hall_error", "game server")}) {
        const ExpectedErrors errors{fmt::format("The {} gave no answer within 20 s", server)};
        // The assignment replaces the whole set, so the second pass hears the logon server again.
        muted = {request};
        game.Tap("MiddleButtons/Tourist");
        // One second before the time-out the logon must still be waiting; the tip may come only
        // after that.
        game.RunFor(LogonLogic::TimeoutSeconds - 1);
        EXPECT_NE(LogonRuntime::LogonLogic()->State(), LogonState::LOGON_INIT);
        RunUntilKeyShown(game, tip);
        RunUntilIdle(game);
    }
    muted.clear();
    LogOnAsGuest(game);
    // Three taps leave one account, so a failed try does not make the next one start a new guest.
    EXPECT_EQ(SavedAccounts().size(), 1u);
}

TEST(GuestLogon, WaitsInTheQueueBeyondTheTimeOut) {
    Game game;
    game.Server().Get<sandbox::Logon>().Controls.QueueLength = 26;
    game.Tap("MiddleButtons/Tourist");
    game.RunUntilOpen(Logic_Write::WindowPath);
    EXPECT_THAT(game.Text("Bg/Write"), HasSubstr("26"));
    // The queue moves one place a second: after 23.5 s, 23 of the 26 are gone and 3 are left. That
    // is longer than the 20 s a silent server gets. The blanks around the 3 keep 13 or 23 from
    // matching.
    game.RunFor(23.5f);
    EXPECT_THAT(game.Text("Bg/Write"), HasSubstr(" 3 "));
    RunUntilLoggedOn(game);
    EXPECT_FALSE(game.IsOpen(Logic_Write::WindowPath));
}

TEST(GuestLogon, ABrokenLineEndsTheQueue) {
    Game game;
    game.Server().Get<sandbox::Logon>().Controls.QueueLength = 50;
    game.Tap("MiddleButtons/Tourist");
    game.RunUntilOpen(Logic_Write::WindowPath);
    // The queue is lifted before the cut, or the closing logon would have to wait in it too.
    game.Server().Get<sandbox::Logon>().Controls = {};
    const ExpectedErrors errors{"The line to the logon server broke during the logon"};
    game.Server().CutLines();
    game.RunUntilClosed(Logic_Write::WindowPath);
    RunUntilKeyShown(game, "logon_line_lost");
    LogOnAsGuest(game);
}

TEST(GuestLogon, AnOldVersionAndAFrozenAccountAreTurnedAway) {
    Game game;
    LogOnAsGuest(game);
    // A reference, because Freeze has to change the server's own record and not a copy.
    sandbox::Account& player = game.Server().Player();
    LogOff(game);

    game.Server().Get<sandbox::Logon>().Controls.ClientIsOutdated = true;
    game.Tap("MiddleButtons/Tourist");
    RunUntilKeyShown(game, "UOM_Logon_Version_Error");
    RunUntilIdle(game);

    game.Server().Get<sandbox::Logon>().Controls = {};
    // The largest i64 lies far beyond the dates that can be shown, so the text must stop at the
    // last day of the year 9999.
    sandbox::Logon::Freeze(player, std::numeric_limits<i64>::max());
    game.Tap("MiddleButtons/Tourist");
    game.RunUntil([&] { return game.ShowsText("9999-12-31"); }, "the end of the freeze");
    // Being turned away must not cost the player the saved password.
    EXPECT_TRUE(KeepsPassword(*Accounts().AccountInfo()));
}

// The server made the guest's password up, so unticking "remember password" in the account window must not lose the
// account: the next "Play as Guest" logs the same player on again.
TEST(GuestLogon, TheAccountWindowCannotForgetAGuestsPassword) {
    Game game;
    LogOnAsGuest(game);
    const u32 id = Me().GetUserID();
    LogOff(game);
    game.Tap("Right/accountlogon");
    game.Tap("UserLogon/Logon/Sprite/CheckboxPassword");
    // The tap on the box has no effect for a guest: the flag stays set.
    EXPECT_TRUE(Accounts().AccountInfo()->IsPassword);
    game.Tap("close");
    game.RunFor(0.5f);
    LogOff(game);  // The logon reads the accounts from the file again.
    LogOnAsGuest(game);
    EXPECT_EQ(Me().GetUserID(), id);
}
