/*
 * Tries the ways into the sandbox: signed web requests through OnHttp, and encoded commands on
 * lines to the logon and game servers. A web logon hands out a login key that later web calls
 * present, while a command logon leads to an id that opens the game line. A small feature answers
 * with the account behind a key, and the wiretap shows what the box received or makes it withhold,
 * replace or refuse answers. The later tests follow an account through cut lines, displacement and
 * a change of day.
 */
#include "base/text.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/protocol/sample_command.h"
#include "sandbox/feature.h"
#include "tests/sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using LogonRoad = SandboxTest;

// Answers a web call with the id of the account that the sandbox found for the login key, so that
// a test can see whom a key stands for.
class WhoAsks final : public Feature {
public:
    explicit WhoAsks(Sandbox& sandbox) : Feature(sandbox) { OnWeb("TEST_WHO", &WhoAsks::Answer); }

private:
    WebReply Answer(Account& account, const Json&) { return Json(account.role.GameID); }
};

SANDBOX_FEATURE(WhoAsks);

Json Post(Sandbox& box, const HttpRequest& request) {
    return Json::Parse(box.OnHttp(request).body).value();
}

// The first answer on a new line.
std::unique_ptr<NetCmdBase> Try(Sandbox& box, Server server, const NetCmdBase& request) {
    // The session is new and belongs to no account yet. A null result means that the request went
    // unanswered. Connect gives null while the tap is set to unreachable, so this helper must not
    // be used then.
    const auto session = box.Connect(server);
    box.OnCommand(*session, Sandbox::Encode(request));
    return session->outbox.empty() ? nullptr : NetCmdHelper::ByteToCmd(session->outbox.front());
}

TEST_F(LogonRoad, TheWebLogonTakesAFormSignedByHandAndNoOther) {
    // The form is fixed text and not the work of Peer::WebRequest, so a mistake shared by the
    // signing and the checking side would still show.
    const std::string form =
        "appkey=482613&bizparams=%7B%22type%22%3A%2299%22%7D&interno=V1_W_002&timestamp=1750248000000"
        "&vid=ABC123456_1750248000000&sign=dd379c8bbafc5772b1b298f4ee34db5b&language=cn&version=1.3.0&loginkey=%40";
    const std::string address = "http://127.0.0.1:9092/tarvogame/center/dispatchs";
    const Json reply = Post(box, {"POST", address, form});
    EXPECT_EQ(reply["code"].Text(), "0000");
    EXPECT_NE(reply["data"]["main"]["chargenum"].Number<i64>(), 0);

    // In turn: a changed value under the old signature, a signature with one digit too many, and
    // an empty body.
    for (const std::string& tampered :
         {ReplaceAll(form, "=cn", "=en"), ReplaceAll(form, "sign=", "sign=0"), std::string()})
        EXPECT_NE(Post(box, {"POST", address, tampered})["code"].Text(), "0000");
    // This request is signed consistently, but for an application key that the box does not use.
    Options otherKey;
    otherKey.appKey = "111111";
    const Json asGuest = Json::Object({{"type", "99"}});
    EXPECT_NE(Post(box, Peer::WebRequest(otherKey, "V1_W_002", asGuest, "@"))["code"].Text(), "0000");
}

TEST_F(LogonRoad, TheLoginKeySaysWhoAsksAndANewLogonReplacesIt) {
    const Json first = guest.Web("V1_W_002", Json::Object({{"type", "99"}}))["data"];
    // The key is passed by hand, so that old and made-up keys can be tried as well as the current
    // one.
    const auto who = [&](const std::string& key) {
        return Post(box, Peer::WebRequest(box.Setup(), "TEST_WHO", Json::Object(), key))["data"].Text();
    };
    const auto logOnAgain = [&](const Json& password) {
        const Json form =
            Json::Object({{"type", "01"}, {"thirdkey", first["main"]["username"]}, {"password", password}});
        return guest.Web("V1_W_002", form)["data"]["login"]["loginkey"].Text();
    };
    const std::string id = first["main"]["id"].Text(), firstKey = first["login"]["loginkey"].Text();

    // A failed logon gives no key and must leave the earlier one working. Only the successful
    // logon after it makes that key name nobody.
    EXPECT_EQ(logOnAgain("wrong"), "");
    EXPECT_EQ(who(firstKey), id);
    EXPECT_EQ(who(logOnAgain(first["main"]["password"])), id);
    for (const std::string& key : {firstKey, std::string("@"), std::string()})
        EXPECT_EQ(who(key), "");
}

TEST_F(LogonRoad, AGuestGetsTheRecordAndThenTheClock) {
    // The fixture empties the guest's inbox after its logon, so the greeting has to be read from
    // another peer.
    Peer newcomer(box);
    EXPECT_EQ(newcomer.Inbox().Types().at(0), CMD_LC_AccountOnlyIDSuccess);
    EXPECT_EQ(newcomer.Inbox().Types().at(1), CMD_LC_DayChange);
    const tagRoleInfo role = newcomer.Inbox().Last<LC_Cmd_AccountOnlyIDSuccess>().RoleInfo;
    EXPECT_EQ(role.dwGlobeNum, 10'000);
    // Bit 0 is the lowest rate, which a new account has from the start.
    EXPECT_TRUE(int256Function::GetBitStates(role.RateValue, 0));
    const auto time = newcomer.Inbox().Last<LC_Cmd_DayChange>();
    EXPECT_THAT((std::vector{time.Year, time.Month, time.Day, time.Hour}), ElementsAre(25, 6, 18, 12));
}

TEST_F(LogonRoad, WrongDigestsUsedIdsAndBotsAreRefused) {
    CL_Cmd_AccountLogon logon;
    EXPECT_EQ(Try(box, Server::Logon, logon)->As<LC_Cmd_AccountOnlyID>().dwUserID, 0u) << "a bot has no name";
    // The name is right here but the digests are not filled in. A dwUserID of 0 is the refusal.
    logon.AccountName = guest.Me().credentials.accountName;
    EXPECT_EQ(Try(box, Server::Logon, logon)->As<LC_Cmd_AccountOnlyID>().dwUserID, 0u);

    // This is a copy of the command that the guest entered with. Its id was used up by that entry,
    // so sending it again fails.
    auto enter = box.Tap().received.Last<CL_Cmd_AccountOnlyID>();
    EXPECT_EQ(Try(box, Server::Game, enter)->GetCmdType(), CMD_LC_AccountOnlyIDFailed);
    // Zero must not match an account that has no id waiting.
    enter.dwOnlyID = 0;
    EXPECT_EQ(Try(box, Server::Game, enter)->GetCmdType(), CMD_LC_AccountOnlyIDFailed);

    CL_Cmd_ResetLogonGameServer resume;
    // Only the UserID is filled in, for an account that is online and for a bot. Knowing an id
    // must not be enough to take over a line, which is why the guest is still online at the end.
    for (const Account* account : {&guest.Me(), box.Accounts().Bots().at(0)}) {
        resume.UserID = account->Id();
        EXPECT_EQ(Try(box, Server::Game, resume)->GetCmdType(), CMD_LC_ResetLogonGameServer);
    }
    // A line on which nobody has logged on gets no answer to a game command.
    EXPECT_EQ(Try(box, Server::Game, CL_Cmd_GetUserItem()), nullptr);
    EXPECT_TRUE(guest.Me().IsOnline());
}

TEST_F(LogonRoad, ACutLineIsTakenBackAndASecondLogonDisplacesTheFirst) {
    box.CutLine(guest.Me());
    EXPECT_FALSE(guest.Me().IsOnline());
    guest.Reconnect();
    EXPECT_EQ(guest.Inbox().Count(CMD_LC_AccountOnlyIDSuccess), 1u);

    const Peer elsewhere(box, guest.Me());
    EXPECT_THAT(guest.Inbox().Types(), Contains(CMD_LC_ServerChangeSocket));
    // The displaced line closes after the account has moved to the new one, and its end must not
    // take the account offline.
    guest.Disconnect();
    EXPECT_TRUE(elsewhere.Me().IsOnline());
}

TEST_F(LogonRoad, ANewDayReachesThoseOnlineAtOnceAndOthersAtTheirLogon) {
    // The peer is a temporary and is gone after this statement, which leaves the account offline.
    // The account itself stays with the box.
    Account& absent = Peer(box).Me();
    absent.role.SendGiffSum = guest.Me().role.SendGiffSum = 3;
    clock.Advance(24 * 3600 * 1000);
    // The clock has jumped without a tick. These 100 milliseconds make one tick, in which the box
    // notices the new day.
    RunFor(100);
    EXPECT_EQ(guest.Inbox().Count(CMD_LC_NewDay), 1u);
    EXPECT_EQ(guest.Me().role.SendGiffSum, 0);
    EXPECT_EQ(Peer(box, absent).Inbox().Last<LC_Cmd_AccountOnlyIDSuccess>().RoleInfo.SendGiffSum, 0);
}

TEST_F(LogonRoad, TheWiretapMutesOverridesAndCutsOff) {
    // Muting the request keeps it from being served, and muting the answer keeps it from arriving.
    // Both requests are still recorded, so the tap listens before it mutes. The assignment
    // replaces the set, so the second pass mutes the answer alone.
    for (const NetCmdType type : {CMD_CL_GetUserItem, CMD_LC_GetUserItem}) {
        box.Tap().muted = {type};
        guest.Send(CL_Cmd_GetUserItem());
    }
    EXPECT_THAT(guest.Inbox().Types(), IsEmpty());
    EXPECT_EQ(box.Tap().received.Count(CMD_CL_GetUserItem), 2u);

    box.Tap().httpOverrides["TEST_WHO"] = HttpReply::Text("7");
    EXPECT_EQ(guest.Web("TEST_WHO", Json::Object({{"why", "not"}})).Text(), "7");
    EXPECT_EQ(box.Tap().WebRequests("TEST_WHO").at(0)["why"].Text(), "not");

    // An unreachable box gives no session, and a status of 0 in place of an HTTP reply.
    box.Tap().unreachable = true;
    EXPECT_EQ(box.Connect(Server::Logon), nullptr);
    EXPECT_EQ(box.OnHttp({"GET", "/config/versions"}).status, 0);
}

// This covers each feature that is added, with nothing to do for its author.
TEST_F(LogonRoad, NoCommandOfAClientUpsetsAnyFeature) {
    for (const SampleValues values : AllSampleValues) {
        // A new peer for each set of values, so that the state one set leaves behind does not
        // shield the features from the next.
        Peer reckless(box);
        for (const NetTypeInfo& info : NetCmdMapping::All()) {
            if (info.GoesToServer())
                reckless.Send(*MakeSampleCommand(info, values, 1));
        }
        // Some commands take effect in a later tick, so time must pass before the box counts as
        // unharmed.
        RunFor(200);
    }
    // Still serving: a newcomer logs on and is welcomed as on a fresh sandbox.
    Peer newcomer(box);
    EXPECT_EQ(newcomer.Inbox().Types().at(0), CMD_LC_AccountOnlyIDSuccess);
    EXPECT_TRUE(newcomer.Me().IsOnline());
}

}  // namespace
}  // namespace sandbox
