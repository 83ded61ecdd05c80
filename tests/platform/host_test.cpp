/*
 * Runs the game facade and the message receiver against a simulated desktop host, and checks what
 * logons, payments, shares, voice calls and malformed messages lead to. The fixture brings a game
 * through its start-up and then replaces the receiver's logon hooks, so that a host message ends
 * as an id in a list. Answers to logins, payments and shares arrive while the game runs, so a test
 * calls the facade, runs the game and then compares. The channel test builds its own game, because
 * its settings have to be in place before the start-up.
 */
#include "config/channel/package_id.h"
#include "core/runtime_info.h"
#include "engine/engine.h"
#include "engine/os/browser.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/host/desktop_host.h"
#include "sandbox/features/social_accounts.h"
#include "tests/platform/start_up.h"

using GamePlatformAppliction::LogonType;
using testing::ElementsAre;

namespace {

// The client at its logon screen, with the logons that the host's messages lead to caught before they start.
class HostMessages : public testing::Test {
protected:
    HostMessages() {
        RunUntilStarted(m_Game);
        ApplictionCallback::IsLogonRunning = [] { return true; };
        ApplictionCallback::WebLogonAccepted = [this](const AccountInfo& account) { m_Logons.push_back(account.UID); };
        ApplictionCallback::ChannelLoginAccepted = [this](LogonType, const std::string& openId, const std::string&) {
            m_Logons.push_back(openId);
        };
    }

    // Leaves time for the host's answer and for the web request it may lead to. A payment needs
    // longer, so that test runs the game itself.
    void Settle() { m_Game.RunFor(1.5f); }

    Game m_Game;
    GameAppliction& m_Facade = GameAppliction::GetInstance();
    ApplictionCallback& m_Receiver = ApplictionCallback::GetInstance();
    DesktopHost& m_Host = DesktopHost::Instance();
    // Web logons add the account's UID and channel logons the open id, in order of arrival, so one
    // list shows both how many logons there were and whose they were.
    std::vector<std::string> m_Logons;
};

}  // namespace

TEST_F(HostMessages, ASocialLoginBindsOnceAndOtherwiseLogsOn) {
    std::string reward;
    ApplictionCallback::BindRewardGiven = [&](const std::string& gold) { reward = gold; };
    // The logon that this post leads to names the account that the social login is bound to below.
    // If it never arrived, at(0) would throw.
    Routines::Start(Forever(), m_Receiver.SendPost(WebService::Post("V1_W_002", Json::Object({{"type", "99"}}))));
    Settle();
    const std::string guest = m_Logons.at(0);

    // Set for the first login only. That login binds and gives the reward without a logon; the
    // second finds the flag spent and logs on to the bound account, which is why the guest's id
    // stands in the list twice.
    m_Receiver.isInBindThirdPartyWnd = true;
    m_Facade.googleLogin();
    Settle();
    EXPECT_TRUE(m_Receiver.isBindThirdPartyAccound);
    EXPECT_EQ(reward, std::to_string(sandbox::SocialAccounts::FirstBindingGold));
    m_Facade.googleLogin();
    Settle();
    EXPECT_THAT(m_Logons, ElementsAre(guest, guest));

    // A cancelled binding must not turn the next logon into one.
    m_Receiver.isInBindThirdPartyWnd = true;
    // The flag is set once for both rounds. Failure adds no logon, and Success must then add one
    // with an id of its own instead of binding.
    for (const auto outcome : {DesktopHost::Outcome::Failure, DesktopHost::Outcome::Success}) {
        m_Host.LoginOutcome = outcome;
        m_Facade.faceBookLogin();
        Settle();
    }
    EXPECT_THAT(m_Logons, ElementsAre(guest, guest, testing::StartsWith("social_")));
    EXPECT_EQ(m_Receiver.currentAccountLoginType, "03");
}

TEST_F(HostMessages, AChannelLoginKeepsItsTokenForTheNextStart) {
    m_Facade.Login(LogonType::WX);
    // The host's answer comes while the game runs, so right after the call the open id must still
    // be empty.
    EXPECT_EQ(m_Receiver.GetThirdPartyInformation().openid, "") << "answered inside the call";
    Settle();
    EXPECT_THAT(m_Logons, ElementsAre("wx-player"));

    // A new receiver holds nothing from the login above, so the id it returns can only come from
    // the stored file.
    const auto openIdAtNextStart = [] {
        ApplictionCallback receiver;
        receiver.ReadTokenInformation();
        return receiver.GetThirdPartyInformation().openid;
    };
    EXPECT_EQ(openIdAtNextStart(), "wx-player");
    // The id must not stand in the file as plain text. value() also throws if no file was written.
    EXPECT_EQ(AsText(RuntimeInfo::GetLocalFile("AccessToken.dat").value()).find("wx-player"), std::string::npos);
    // Content that is no saved token has to read as an empty open id, not as a failure of the
    // start.
    RuntimeInfo::SaveLocalFile("AccessToken.dat", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1});
    EXPECT_EQ(openIdAtNextStart(), "");
}

TEST_F(HostMessages, APaymentIsAnnouncedAndRefreshesTheVipProgress) {
    // The level is sent as the text "3" and has to arrive as the number 3. The reply is in place
    // before the declined payment, so the 0 after it shows that no refresh was applied.
    m_Game.Server().Tap().httpOverrides["V1_E_007A"] =
        sandbox::HttpReply::Text(R"({"code":"0000","data":{"main":{"viplevel":"3"}}})");
    m_Host.PaymentOutcome = DesktopHost::Outcome::Failure;
    m_Facade.Pay("gold_1");
    m_Game.RunFor(3);  // The simulated player confirms the store's sheet first.
    EXPECT_EQ(ShownTip(), TextOf("DesktopHost_PaymentDeclined"));
    EXPECT_EQ(m_Receiver.currentLoginAccountPersonalInfoModel.viplevel, 0);

    m_Host.PaymentOutcome = DesktopHost::Outcome::Success;
    m_Facade.Pay("gold_1");
    m_Game.RunFor(3);
    EXPECT_EQ(ShownTip(), TextOf("channeltext3"));
    EXPECT_EQ(m_Receiver.currentLoginAccountPersonalInfoModel.viplevel, 3);
}

TEST_F(HostMessages, AMalformedMessageIsNeverASuccess) {
    ApplictionCallback::PhotoPicked = [](const std::string&) { ADD_FAILURE(); };
    // The start-up makes requests of its own. Clearing both records makes the empty checks below
    // speak for the posted messages alone.
    m_Game.Server().Tap().ClearRecords();
    m_Host.Requests.clear();
    for (const char* message : {"LoginResult", "LoginResultNew", "YiJieLoginResult", "PayResult", "YiJiePayResult",
                                "LogoutResult", "PhotoResult", "ExitResult", "SavaAccessTokenInfo", "NoSuchMessage"}) {
        // The texts go from broken JSON, through JSON that is no object, to objects whose result
        // is absent, of the wrong type or an unknown word. Ten messages with seven texts make 70
        // posts, none of which may show a tip, send a request, write the token file or quit.
        for (const char* text : {"", "0", "[]", "{", "{}", R"({"result":{}})", R"({"result":"fine"})"})
            Host::Post(message, text);
    }
    Settle();
    EXPECT_EQ(ShownTip(), "");
    EXPECT_TRUE(m_Game.Server().Tap().httpRequests.empty());
    EXPECT_TRUE(m_Host.Requests.empty());
    EXPECT_FALSE(RuntimeInfo::GetLocalFile("AccessToken.dat"));
    EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(HostMessages, AShareCancelledOnQQStillCounts) {
    int rewards = 0;
    ApplictionCallback::LinkShared = [&] { ++rewards; };
    const auto share = [&](ShareState outcome, i32 platform, i32 type) {
        // Empty until the callback runs, which keeps "no answer yet" apart from an answer of
        // false.
        std::optional<bool> result;
        m_Host.Sharing()->Outcome = outcome;
        m_Facade.Share({.OpenAllPlatform = true,
                        .platform = platform,
                        .shareType = type,
                        .callback = {Forever(), [&](bool shared) { result = shared; }}});
        m_Game.RunUntil([&] { return result.has_value(); });
        return std::pair(*result, ShownTip());
    };
    EXPECT_EQ(share(ShareState::Success, 1, ShareInfoDate::Picture), std::pair(true, TextOf("ShareText1")));
    EXPECT_EQ(share(ShareState::Fail, 1, ShareInfoDate::Link), std::pair(false, TextOf("ShareText2")));
    EXPECT_EQ(share(ShareState::Cancel, 1, ShareInfoDate::Link), std::pair(false, TextOf("ShareText3")));
    // The same cancelled link gives false on platform 1 and true here, with the tip of a success.
    EXPECT_EQ(share(ShareState::Cancel, SharePlatformQQ, ShareInfoDate::Link), std::pair(true, TextOf("ShareText1")));
    // Two of the four shares answered true, a picture and a link, but the hook ran only once.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(FileExists(m_Host.Sharing()->Shared.back().ImagePath));
}

TEST_F(HostMessages, VoiceNeedsItsEngineAndOnlyWebAddressesAreOpened) {
    // Before InitVoiceChat, playing a file returns an error code other than 0.
    EXPECT_NE(m_Facade.PlayRecordedFile(GameAppliction::VoicePath()), 0);
    m_Facade.InitVoiceChat(7, 60000);
    m_Host.Voice()->Error = 12;
    m_Facade.SetJoinVoiceRoom("table-1", 1000);
    EXPECT_EQ(ShownTip(), StringTable::Fill("ohtertext38", 12));

    EXPECT_TRUE(m_Facade.OpenURL("https://example.org/"));
    // A refused address must not reach the browser either, so the last one opened is still the
    // https address.
    EXPECT_FALSE(m_Facade.OpenURL("file:///etc/passwd"));
    EXPECT_EQ(Browser::LastOpened(), "https://example.org/");
}

TEST(ChannelSdk, ItsStoreChoosesTheServerListAndThePackage) {
    Game game({.Settings = {{"channel.family", "yijie"}, {"desktop.channel_id", "C826E32D4F9C1C68"}}});
    game.RunUntil([] { return ServerSetting::isLoad; });
    EXPECT_EQ(game.Server().Tap().httpRequests.at(0).path, "/stores/HuaWei.xml");
    EXPECT_EQ(PackageID::Instance().ThisMainPackageID(), 9999);
    EXPECT_EQ(PackageID::Instance().ThisSubPackageID(), 26);

    // Exit alone does not quit here. The engine is asked to quit only once the host's ExitResult
    // has been posted and handled in a frame.
    GameAppliction::GetInstance().Exit();
    EXPECT_FALSE(Engine::IsQuitRequested());
    Host::Post("ExitResult", R"({"result":"1","data":"true"})");
    game.RunFrames();
    EXPECT_TRUE(Engine::IsQuitRequested());
}
