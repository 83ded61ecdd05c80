/*
 * Logs accounts on, off and on again through the game's own windows and logon calls, against the
 * sandbox server. A test compares what three sides hold: the user id in the client, the commands
 * the server received and the accounts stored on the device. The same user id after a log-off
 * shows that the same account came back. Where a second start matters, the first runs in a child
 * process and the two share a folder. Refusals and silence are staged through the sandbox's
 * accounts, its tap or the desktop host, before the step that meets them.
 */
#include "core/native_interface.h"
#include "core/runtime_info.h"
#include "core/string_table.h"
#include "logon/global_logon.h"
#include "logon/windows/logon_register_wnd.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "net/protocol/net_cmd_helper.h"
#include "platform/host/desktop_host.h"
#include "platform/web/web_service.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "tests/logon/logon_test.h"
#include "tests/rig/table.h"

namespace {

// Works from the start page and from an account window that is already open, as after a tap on a
// stored name; the way in is tapped only when the logon button is not shown. It does not wait for
// the outcome, so the caller can expect a refusal or a logon.
void SignIn(Game& game, std::string_view name, std::string_view password) {
    if (!game.IsShown("ButtonLogon")) {
        game.Tap("Right/accountlogon");
        game.RunUntilShown("ButtonLogon");
    }
    game.Type("InputAccount", name);
    game.Type("InputPassword", password);
    game.Tap("ButtonLogon");
}

}  // namespace

TEST(Registration, ChecksItsBoxesBeforeItSends) {
    Game game;
    // Each row breaks one rule and keeps the others: a name of five letters, a password of five, a
    // repetition that differs in case, a blank inside the password. With "sailor" and "secret",
    // six letters each, the other tests register.
    const std::array<const char*, 4> cases[] = {
        {"sailo", "secret", "secret", "Ec_BindPhone_ps2emtpy"},
        {"sailor", "short", "short", "Ec_BindPhone_psemtpy"},
        {"sailor", "secret", "secreT", "UOM_Logon_Register_psnotsame"},
        {"sailor", "sec ret", "sec ret", "UOM_Logon_Register_Failed_2"},
    };
    for (const auto& [name, password, repeated, tip] : cases) {
        Register(game, name, password, repeated);
        RunUntilKeyShown(game, tip);
        game.RunFor(2);
        EXPECT_TRUE(game.ShowsText(StringTable::GetString(tip))) << tip << " went before it could be read";
    }
    // Not one command reached the server, so all four refusals were made on the device.
    EXPECT_TRUE(game.Server().Tap().received.Entries().empty());
}

TEST(Registration, LogsOnAgainByPasswordAndFromThenOnFromTheList) {
    Game game;
    Register(game, "sailor", "secret", "secret");
    RunUntilLoggedOn(game);
    const u32 registered = Me().GetUserID();

    LogOff(game);
    // Time enough for an automatic logon to show itself, if there were one.
    game.RunFor(3);
    ASSERT_TRUE(game.CanTap("Button/switch")) << "A log-off is not followed by an automatic logon.";
    game.Tap("Button/switch");
    game.Tap("grid/sailor");
    // After a registration alone, a tap on the stored name only opens the account window with the
    // name filled in; the password must still be typed.
    game.RunUntilShown("ButtonLogon");
    EXPECT_EQ(game.Text("InputAccount"), "sailor");
    SignIn(game, "sailor", "wrong1");
    game.RunUntil([&] { return game.ShowsText("password is wrong"); });
    SignIn(game, "sailor", "secret");
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), registered);

    // The logon by password has changed what the list can do: the same tap now goes straight to
    // the hall.
    LogOff(game);
    game.Tap("Button/switch");
    game.Tap("grid/sailor");
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), registered);
}

// The new name and password open the web account too, whose key the table's requests carry and whose profile the
// head bar shows. The device keeps no password of it, so "Play as Guest" cannot log it on again: it says why, and
// leaves every way to log on in place.
TEST(Registration, IsKnownToTheWebServiceAndPlayAsGuestLaterSaysWhyItCannot) {
    Game game;
    Register(game, "sailor", "secret", "secret");
    RunUntilLoggedOn(game);
    // The head bar shows the account's `GameID`, not the user id that the other checks compare.
    EXPECT_EQ(game.Text("UserInfo/Tween/ID"), "ID:" + std::to_string(game.Server().Player().role.GameID));
    EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), Me().GetNickName());
    // Sitting down makes the table send its web requests. With a wrong key they would bring up the
    // text looked for below, and two seconds give it time to appear.
    SitAtTable(game);
    game.RunFor(2);
    EXPECT_FALSE(game.ShowsText("Please log on again."));

    LeaveTable(game);
    LogOff(game);
    game.Tap("MiddleButtons/Tourist");
    game.RunUntil([&] { return game.ShowsText("Tap Log In and enter them."); }, "the refusal");
    game.RunFor(1);
    for (const char* button : {"MiddleButtons/Tourist", "Button/switch", "Button/logon", "Right/accountlogon"})
        EXPECT_TRUE(game.CanTap(button)) << button;
    EXPECT_FALSE(game.IsShown("LogonWidget0/Label"));
}

// A web service that keeps silent costs the new account the profile in its head bar, not its way to the hall.
TEST(Registration, GoesOnToTheHallWhenTheWebServiceKeepsSilent) {
    Game game;
    // Set before the registration, because the web logon is part of it.
    game.Server().Tap().httpOverrides[WebService::LogonCode] = sandbox::HttpReply::NoAnswer();
    // Any error is accepted here, since the test is about reaching the hall and not about what the
    // silence logs.
    const auto errors = ExpectedErrors::Any();
    Register(game, "sailor", "secret", "secret");
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), game.Server().Player().Id());
}

// "Remember me" is ticked by itself: after a log-off the account window shows the kept password as a stand-in, and
// logs on with what the device kept.
TEST(Registration, TheAccountWindowLogsARememberedAccountOnWithoutItsPassword) {
    Game game;
    Register(game, "sailor", "secret", "secret");
    RunUntilLoggedOn(game);
    LogOff(game);
    // Registering does not leave a password behind, so one logon with a typed password has to come
    // first for the device to have something to keep.
    SignIn(game, "sailor", "secret");
    RunUntilLoggedOn(game);
    const u32 registered = Me().GetUserID();

    LogOff(game);
    game.Tap("Right/accountlogon");
    game.RunUntilShown("ButtonLogon");
    EXPECT_EQ(game.Text("InputAccount"), "sailor");
    // Only that the box is filled is checked: what it shows stands for the password and need not
    // equal it.
    EXPECT_FALSE(game.Text("InputPassword").empty());
    game.Tap("ButtonLogon");
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), registered);
}

TEST(Registration, OneThatFailsHarmsNoStoredAccountAndIsNeverStored) {
    Game game;
    LogOnAsGuest(game);
    LogOff(game);
    // A copy, not the pointer, so that later changes to the stored account cannot change what it
    // is compared with.
    const NormalAccountInfo before = *Accounts().AccountInfo();
    // The server now has an account of this name, so the first registration is refused as taken.
    game.Server().CreateAccount().credentials.accountName = "sailor";

    Register(game, "sailor", "secret", "secret");
    RunUntilKeyShown(game, "UOM_Logon_Register_Failed_4");
    // The second attempt needs the form again, so the test waits until it is back.
    game.RunUntilOpen(LogonRegisterWnd::WindowPath);
    // The second failure is of another kind: the request gets no answer, and the client gives up
    // after 20 s.
    game.Server().Tap().muted = {CMD_CL_AccountRsg};
    const ExpectedErrors errors{"The logon server gave no answer within 20 s"};
    Register(game, "phantom", "secret", "secret");
    RunUntilKeyShown(game, "connect_server_err");
    game.Tap("Sprite/ButtonClose");

    LogOnAsGuest(game);
    const AccountData::List saved = SavedAccounts();
    // One entry, with the guest's name and digest: neither "sailor" nor "phantom" was stored, and
    // the guest logged on again as the same account instead of a new one.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.begin()->first, before.UID);
    EXPECT_EQ(saved.begin()->second->CRC1, before.CRC1);
}

TEST(StoredAccounts, ARefusedOneLosesItsPasswordAndARemovedOneLeavesTheFile) {
    Game game;
    LogOnAsGuest(game);
    // The server's password changes behind the device's back, so the stored one is bound to be
    // refused.
    game.Server().Player().credentials.digests = {1, 2, 3};
    LogOff(game);
    const std::string name = Accounts().AccountInfo()->UID;
    // The button cuts the name to 8 characters and the list's row to 10, each with three dots
    // after it.
    EXPECT_EQ(game.Text("Button/switch/Label"), name.substr(0, 8) + "...");

    game.Tap("Button/switch");
    EXPECT_EQ(game.Text(name + "/AccountName"), name.substr(0, 10) + "...");
    game.Tap("grid/" + name);
    RunUntilKeyShown(game, "UOM_Logon_NormalLogon_Failed_4");
    // A refusal takes the password but leaves the entry in the list; it goes only when the player
    // removes it.
    EXPECT_FALSE(KeepsPassword(*Accounts().GetAccount(name)));

    game.Tap(name + "/Remove");
    game.RunUntilShown("SwitchAccount/NoneItem");
    EXPECT_TRUE(SavedAccounts().empty());
}

// A tap on a stored account logs it on to the web service first, as "Play as Guest" does: the head bar's profile and
// the key of the table's requests come from there. After a log-off the next start leaves the list to the player.
TEST(StoredAccounts, OneTakenFromTheListAtTheNextStartShowsItsNameAndIdInTheHall) {
    // Declared before both games, so that the folder outlives them.
    const TempDir folder;
    // What the first game holds in memory ends with the child process. Whatever the second one
    // knows of the account can only have come from the folder.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        LogOnAsGuest(game);
        LogOff(game);
    });
    Game game({.Folder = folder.Path()});
    game.Tap("Button/switch");
    game.Tap("grid/" + Accounts().AccountInfo()->UID);
    RunUntilLoggedOn(game);
    game.RunUntilShown("UserInfo/Tween/ID");
    EXPECT_EQ(game.Text("UserInfo/Tween/ID"), "ID:" + std::to_string(game.Server().Player().role.GameID));
    EXPECT_EQ(game.Text("UserInfo/Tween/nickname"), Me().GetNickName());
    SitAtTable(game);
    game.RunFor(2);
    EXPECT_FALSE(game.ShowsText("Please log on again."));
}

TEST(SocialLogon, WeChatRegistersOnceAndLeavesTheStoredGuestAlone) {
    Game game;
    LogOnAsGuest(game);
    const NormalAccountInfo guest = *Accounts().AccountInfo();
    const u32 guestId = Me().GetUserID();

    std::set<u32> players;
    // The ids go into a set: two visits by the same player leave one entry, and a second
    // registration would leave two.
    for (int visit = 0; visit < 2; ++visit) {
        LogOff(game);
        game.Tap("Button/logon_wechat");
        RunUntilLoggedOn(game);
        players.insert(Me().GetUserID());
    }
    EXPECT_THAT(players, testing::ElementsAre(testing::Ne(guestId)));
    // The nickname and the password change while the WeChat account is logged on. Neither may be
    // written into the guest's entry, which is compared whole.
    PlayerRole::Instance().RoleInfo().ChangeNickName("Marlin");
    game.RunUntil([] { return Me().GetNickName() == "Marlin"; }, "the new nickname");
    GlobalLogon::Instance().SaveAccountPassWord({1, 2, 3});
    EXPECT_EQ(*Accounts().GetAccount(guest.UID), guest);

    const auto& received = game.Server().Tap().received;
    const auto updates = received.All<CL_Cmd_UpdateAccount>();
    ASSERT_EQ(updates.size(), 1u);
    // Two visits, but one update: it belongs to the registration. Its second text must be the
    // first text of the latest WeChat logon, so the later visit logs on with what was registered
    // then.
    EXPECT_EQ(updates[0].Info.AsciiTexts().value().at(1),
              received.Last<CL_Cmd_WeiXinLogon>().CodeInfo.AsciiTexts().value().at(0));
}

// One way to log on: the channel family to start with, the button to tap, and the command that
// must reach the server at the next start.
struct HostLogonCase {
    const char* Family;
    const char* Button;
    NetCmdType Request;
};

// GoogleTest finds this by its name and uses it to describe the parameter; without it a failure
// would show the struct's raw bytes.
void PrintTo(const HostLogonCase& way, std::ostream* out) {
    *out << way.Family << ' ' << way.Button;
}

class HostLogon : public testing::TestWithParam<HostLogonCase> {};

TEST_P(HostLogon, ReachesTheHallAndDoesSoByItselfAtTheNextStart) {
    const TempDir folder;
    const GameOptions options{.Settings = {{"channel.family", GetParam().Family}}, .Folder = folder.Path()};
    InChildProcess([&] {
        Game game(options);
        game.Tap(GetParam().Button);
        RunUntilLoggedOn(game);
    });
    // The same options, hence the same folder, and no tap: the logon has to start by itself.
    Game game(options);
    RunUntilLoggedOn(game);
    // This game's server has seen only the second start, so the one request is the automatic
    // logon's.
    EXPECT_EQ(game.Server().Tap().received.Count(GetParam().Request), 1u);
}

// The third request is named as if the server sent it, yet it is counted among the commands the
// server received.
INSTANTIATE_TEST_SUITE_P(Ways, HostLogon,
                         testing::Values(HostLogonCase{"official", "Button/logon_qq", CMD_CL_QQLogon},
                                         HostLogonCase{"official", "MiddleButtons/Google", CMD_CL_AccountLogon},
                                         HostLogonCase{"wayfinder", "Button/logon", CMD_LC_WIFILogon}));

// A double click on a social logon starts one login: on a phone the host's sheet stands in front at once, and until it
// does the second press starts nothing. A login that the player left unfinished may be started again.
TEST(SocialLogon, ADoubleClickStartsOneLogin) {
    Game game({.Settings = {{"channel.family", "official"}}});
    DesktopHost& host = DesktopHost::Instance();
    // Without an answer the first login stays open, so the second press falls while it is still
    // under way.
    host.LoginOutcome = DesktopHost::Outcome::NoAnswer;
    game.DoubleTap("MiddleButtons/FaceBook");
    game.RunFor(1);
    EXPECT_EQ(host.CountOf("facebookLogin"), 1u);

    host.LoginOutcome = DesktopHost::Outcome::Success;
    game.DoubleTap("MiddleButtons/FaceBook");
    RunUntilLoggedOn(game);
    // The count goes on from the first round: one login left unfinished and one that succeeded.
    // Only the latter led to a logon command.
    EXPECT_EQ(host.CountOf("facebookLogin"), 2u);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_AccountLogon), 1u);
}

TEST(SocialLogon, TheChannelsSdkResumesItsLastLogon) {
    // Leaves behind the record of an earlier run: an automatic logon that no log-off has
    // cancelled. The test itself taps nothing.
    const auto rememberLogon = [](Game&) {
        RuntimeInfo::GlobalInit();
        AccountData earlier;
        earlier.AutoInfo = {.IsCancellation = false, .LoginType = 1, .IsAuto = true};
        earlier.SavaeAutoLogin();
    };
    Game game({.Settings = {{"channel.family", "yijie"}}, .Prepare = rememberLogon});
    RunUntilLoggedOn(game);
    EXPECT_EQ(game.Server().Tap().received.Last<CL_Cmd_ChannelLogon>().channelInfo.Utf16Texts().value().size(), 4u);
}

// The sandbox is not of that kind, so its answers are handed in.
TEST(OtherLogons, TheOlderServerStoresItsGuestAndLeadsToTheHall) {
    Game game({.Settings = {{"client.old_logon_server", "true"}}});
    // Plays the server for one step. It waits until the request has arrived exactly once, then
    // passes the reply in as bytes, so that it takes the client's normal way through decoding and
    // handling.
    const auto answer = [&](NetCmdType request, const NetCmdBase& reply) {
        game.RunUntil([&] { return game.Server().Tap().received.Count(request) == 1; }, "the request");
        NetServices::Instance().Handle(NetCmdHelper::CmdToBytes(reply, 0).value());
    };
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    LogonRuntime::LogonLogic()->FastLogon();
    const sandbox::Options& setup = game.Server().Setup();
    // The address and port are the sandbox's own, so the client's next connection finds it. The 3
    // must come back as `CRC3` in the hall logon, and "elder" is the name to be stored.
    answer(CMD_FAST_LOGON,
           MakeCommand<NetCmdLogonResult>(1u, 2u, 3u, u8{1}, setup.HostOnTheWire, setup.GatePort(), 0u, "elder"));
    answer(CMD_LOGON_HALL, MakeCommand<NetCmdLogonHallResult>(u8{1}, 77u));
    game.RunUntilClosed(LogonInitWnd::WindowPath);
    EXPECT_EQ(game.Server().Tap().received.Last<NetCmdLogonHall>().CRC3, 3u);
    EXPECT_TRUE(SavedAccounts().contains("elder"));
}

TEST(OtherLogons, ANewGuestFromTheLogonServerIsStoredAndCanComeBackByNickName) {
    Game game;
    RunUntilIdle(game);
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    LogonRuntime::LogonLogic()->GuestLogon();
    RunUntilLoggedOn(game);
    // A reference to the server's account, so the changes below are what the next logon meets.
    sandbox::Account& player = game.Server().Player();
    EXPECT_TRUE(KeepsPassword(*SavedAccounts()[player.credentials.accountName]));

    player.role.NickName = "Nemo";
    // The logon by nickname is given no password, so the account's digests are set to those of
    // "123" beforehand.
    player.credentials.digests = NativeInterface::ComputeCrc("123");
    LogOff(game);
    LogonRuntime::LogonLogic()->NickNameLogon({.UID = "Nemo"});
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), player.Id());
}

TEST(OtherLogons, AnOpenIdTooLongForItsCommandFailsTheLogon) {
    Game game;
    game.RunUntilOpen(LogonInitWnd::WindowPath);
    // 70,000 characters are more than a 16-bit length can count, which ends at 65,535. The logon
    // fails on the device, and the server receives nothing at all.
    LogonRuntime::LogonLogic()->QQLogon(std::string(70'000, 'x'), "token");
    RunUntilKeyShown(game, "join_failed");
    EXPECT_TRUE(game.Server().Tap().received.Entries().empty());
}
