/*
 * Checks how web requests are signed, which replies reach the code that asked, how a slot settles
 * two requests at once and how a logon reply is read. Where a server is needed, the test starts a
 * game, replaces the reply for one path through httpOverrides, posts, runs the game and then looks
 * at the callbacks and the shown tip. An override stays in place until it is replaced, so its
 * place in a test matters. Signing needs only a stepped engine, and parsing needs no engine at
 * all.
 */
#include "engine/os/settings.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "tests/platform/start_up.h"
#include "tests/support/stepped_engine.h"

using sandbox::HttpReply;

// The signed text opens with the app key 482613 and the timestamp's first four digits, 1750, and
// closes with its last eleven, so the digits 50 are used twice. The eight pairs are the fields
// below without sign itself. The timestamp also ends the vid, so a change of clock alters three
// fields.
TEST(WebService, SignsTheFormWithTheLocalTime) {
    SteppedEngine engine;
    engine.GetClock().SetZoneOffset(TimeSpan::FromHours(8));
    SettingsFile::Set("web.app_key", "482613");
    SettingsFile::Set("web.device_code", "MRV100001");

    // The signature is what md5sum gives for "4826131750", the eight pairs, and "50276800000".
    EXPECT_EQ(WebService::AddHttpRequestInputparameter(Json(UserParameter{"7"}).Dump(), "KEY", "V1_A_001A"),
              (HttpFields{{"appkey", "482613"},
                          {"bizparams", R"({"userid":"7"})"},
                          {"interno", "V1_A_001A"},
                          {"timestamp", "1750276800000"},
                          {"vid", "MRV100001_1750276800000"},
                          {"sign", "6328f540140c5afd92231d3796958498"},
                          {"language", "cn"},
                          {"version", "1.3.0"},
                          {"loginkey", "KEY"}}));
}

TEST(WebService, OnlyASuccessWithDataReachesAnOwnerThatStillExists) {
    Game game;
    RunUntilStarted(game);
    const ExpectedErrors errors{"500"};
    // Data that is no object is dropped without a tip. A refusal shows the service's msg as it
    // stands, with {0} left unfilled. The number 0 does not count as the code "0000", and status
    // 500 outweighs a good body.
    const struct {
        HttpReply Reply;
        std::string Tip;
        bool Delivered = false;
    } cases[] = {
        {HttpReply::Text(R"({"code":"0000","msg":"fine","data":{}})"), "", true},
        {HttpReply::Text(R"({"code":"0000","data":"none"})"), ""},
        {HttpReply::Text(R"({"code":"0007","msg":"No {0}","data":{}})"), "No {0}"},
        {HttpReply::Text(R"({"code":0,"data":{}})"), "Request Fail!"},
        {HttpReply::Text("<html>"), "Request Fail!"},
        {{500, R"({"code":"0000","data":{}})"}, "Request Fail!"},
    };
    for (const auto& [reply, tip, delivered] : cases) {
        game.Server().Tap().httpOverrides["V1_E_003"] = reply;
        int deliveries = 0;
        Lifetime open, closed;
        for (Lifetime* owner : {&open, &closed})
            WebService::Post(owner, "V1_E_003", NoticeGetInputParameter(), [&](const Json&) { ++deliveries; });
        // Cancelled after sending but before a frame has run, so the reply finds this owner gone.
        // A good reply therefore counts 1, not 2.
        closed.Cancel();
        game.RunFrames(3);
        EXPECT_EQ(deliveries, delivered ? 1 : 0) << reply.body;
        EXPECT_EQ(ShownTip(), tip) << reply.body;
        // Otherwise a case that expects no tip would read the one left by the case before.
        GlobalHallUIMgr::Instance().CloseSystemTips();
    }
}

TEST(WebService, ASlotAppliesOnlyTheLatestOrRefusesASecondRequest) {
    Game game;
    RunUntilStarted(game);
    game.Server().Tap().httpOverrides["V1_E_003"] = HttpReply::Text(R"({"code":"0000","data":{}})");
    Lifetime owner;
    for (const auto policy : {WebRequestSlot::Policy::LatestOnly, WebRequestSlot::Policy::OneInFlight}) {
        WebRequestSlot slot(policy);
        std::vector<int> applied;
        EXPECT_TRUE(
            slot.Post(&owner, "V1_E_003", NoticeGetInputParameter(), [&](const Json&) { applied.push_back(1); }));
        // Sent before any frame has run, so the first request is still unanswered. LatestOnly
        // accepts it and drops the first answer, leaving {2}; OneInFlight refuses it, leaving {1}.
        const bool second =
            slot.Post(&owner, "V1_E_003", NoticeGetInputParameter(), [&](const Json&) { applied.push_back(2); });
        game.RunFrames(3);
        const bool latest = policy == WebRequestSlot::Policy::LatestOnly;
        EXPECT_EQ(second, latest);
        EXPECT_EQ(applied, std::vector<int>{latest ? 2 : 1});
        EXPECT_FALSE(slot.IsBusy());
        // The answer has freed the slot, so both policies accept a new request.
        EXPECT_TRUE(slot.Post(&owner, "V1_E_003", NoticeGetInputParameter(), [](const Json&) {}));
        slot.Cancel();
    }
}

TEST(WebService, ALogonReplyIsTakenAsFarAsItMakesSense) {
    const auto parse = [](const char* text) { return Json::Parse(text).value(); };
    // One account takes all three replies in turn, so the later checks also show what remains of
    // an earlier reply.
    WebAccount account;
    EXPECT_TRUE(account.ApplyLogonReply(parse(R"({"login":{"loginkey":"k"},"main":{"id":"7","xb":1,"apple":"a"}})")));
    EXPECT_EQ(account.currentLoginAccountPersonalInfoModel.id, 7);
    EXPECT_TRUE(account.isBindThirdPartyAccound);

    // A level that is no number makes the result false, but the nickname is kept. xb ends at 0,
    // although this reply and the one before both said 1.
    EXPECT_FALSE(account.ApplyLogonReply(parse(R"({"main":{"id":8,"nickname":"Ann","viplevel":"high","xb":1}})")));
    EXPECT_EQ(account.currentLoginAccountPersonalInfoModel.nickname, "Ann");
    EXPECT_EQ(account.currentLoginAccountPersonalInfoModel.xb, 0);

    // An empty object is accepted and clears the id, the login key and the binding left by the
    // earlier replies.
    EXPECT_TRUE(account.ApplyLogonReply(parse("{}")));
    EXPECT_EQ(account.currentAccountId + account.currentAccountLoginkey, "");
    EXPECT_FALSE(account.isBindThirdPartyAccound);

    // Checksums may come as numbers or as text. 4294967295 is the largest 32-bit unsigned value
    // and must survive unchanged, while a negative one makes the whole game account absent.
    Json fish = parse(R"({"AccountName":"ann","PasswordCrc1":1,"PasswordCrc2":"2","PasswordCrc3":4294967295})");
    EXPECT_EQ(WebAccount::GameAccountOf(Json::Object({{"fish", fish}})).value().passwordcrc3, 4294967295u);
    EXPECT_FALSE(WebAccount::GameAccountOf(Json::Object({{"fish", fish.Set("PasswordCrc2", -1)}})));
}

TEST(WebService, AVerificationCodeCountsAsSentOnlyWhenTheServiceSaysSo) {
    Game game;
    RunUntilStarted(game);
    const auto ask = [&](const std::string& phone) {
        std::optional<bool> sent;
        GameAppliction::GetInstance().GetCode(phone, "86", {Forever(), [&](bool result) { sent = result; }});
        game.RunUntil([&] { return sent.has_value(); });
        // The waiting display has to be gone after a failure as well as after a success.
        EXPECT_FALSE(GlobalHallUIMgr::Instance().SysTipsUI().IsWaiting());
        return std::pair(*sent, ShownTip());
    };
    EXPECT_EQ(ask("13800000000"), std::pair(true, TextOf("ohtertext28")));
    EXPECT_EQ(ask("none"), std::pair(false, StringTable::Fill("ohtertext29", 1)));
    // Set last, because it would also replace the replies to the two calls above. The tip is
    // filled from the string table, not with the service's word "busy".
    game.Server().Tap().httpOverrides["/sms"] = HttpReply::Text(R"({"error":"busy"})");
    EXPECT_EQ(ask("13800000000"), std::pair(false, StringTable::Fill("ohtertext29", TextOf("ohtertext143"))));
}
