#include <algorithm>

#include "core/native_interface.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "logon/account/binding_reward.h"
#include "logon/account/name_windows.h"
#include "logon/account/password_windows.h"
#include "logon/account/phone_windows.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/operate.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "sandbox/features/account_security.h"
#include "sandbox/features/economy/delivery.h"
#include "sandbox/features/text_messages.h"
#include "tests/logon/logon_test.h"
#include "tests/rewards/rewards_test.h"
#include "tests/rig/cover.h"
#include "tests/scene_hud/guide_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/named_cases.h"

namespace {

constexpr u64 PhoneNumber = 13800138000;
constexpr const char* Phone = "13800138000";
constexpr const char* OtherPhone = "13900139000";
constexpr const char* LegalName = "张三";
constexpr const char* Card = "110101199003070011";
constexpr const char* Code = sandbox::TextMessages::Code.data();

using Boxes = std::vector<const char*>;

class AccountWindows : public testing::Test {
protected:
    explicit AccountWindows(GameOptions options = {}) : game(std::move(options)) { LogOnAsGuest(game); }

    sandbox::Account& Player() { return game.Server().Player(); }

    template <class Window>
    void Open() {
        game.RunUntil([] { return PlayerRole::Instance().EntityManager().GetRoleEntityInfo(); }, "the details");
        WindowsManager::Instance().Open<Window>();
        game.RunUntilOpen(Window::WindowPath);
    }

    // Before anything asks for the details.
    void BindPhone() {
        tagRoleAddressInfo& details = Player().State<sandbox::Delivery>().details;
        details.Name = LegalName;
        details.IdentityID = Card;
        details.Phone = PhoneNumber;
        PlayerRole::Instance().EntityManager().ResetInfo();
    }

    void Fill(const Boxes& texts) {
        for (int box = 0; const char* text : texts)
            game.Type("Inputs/" + std::to_string(box++), text);
    }

    void ExpectRefusals(std::initializer_list<std::pair<Boxes, const char*>> cases) {
        for (const auto& [texts, tip] : cases) {
            Fill(texts);
            game.Tap("CommBtn");
            RunUntilKeyShown(game, tip);
        }
    }

    // From the binding reward's offer: the account is named, and the formal binding holds all but the code.
    void NameTheAccountAndFillTheBinding() {
        game.Tap("Bind/Receive");
        game.Tap("Btns/OK");
        Fill({"sailor", "secret", "secret"});
        game.Tap("CommBtn");
        game.RunUntilOpen(Logic_zszhbd::WindowPath);
        Fill({LegalName, Card, Phone});
    }

    void AskForCode() {
        game.Tap("CodeBtn");
        game.RunUntil([&] { return game.ShowsText("180S"); }, "the countdown");
    }

    Game game;
};

// A new player, whom the hall's guide leads.
class NewPlayersAccount : public AccountWindows {
protected:
    NewPlayersAccount() : AccountWindows(Guided()) {}
};

}  // namespace

// Each form refuses what it must, and the binding pays into the account what the pop-up shows.
TEST_F(AccountWindows, AGuestNamesTheAccountBindsAPhoneAndIsRewarded) {
    Open<Logic_QiHang>();
    game.RunUntil([&] { return game.ShowsText("X20000") && game.ShowsText("X30"); }, "the offer");
    const ItemAmounts before = Holdings(game);
    game.Tap("Bind/Receive");
    game.Tap("Btns/OK");
    ExpectRefusals({{{"", "secret", "secret"}, "EC_Verification_NameError"},
                    {{"sailor", "short", "short"}, "Ec_BindPhone_psemtpy"},
                    {{"sailor", "sea-dog", "sea-dog"}, "password_rule"},
                    {{"sailor", "secret", "secreT"}, "Ec_BindPhone_psnotsame"}});
    Fill({"sailor", "secret", "secret"});
    game.Tap("CommBtn");

    game.RunUntilOpen(Logic_zszhbd::WindowPath);
    EXPECT_TRUE(SavedAccounts().contains("sailor"));
    ExpectRefusals({{{LegalName, "", Phone, Code}, "EC_Verification_NameError2"},
                    {{LegalName, Card, "138", Code}, "Ec_PhoneLogon_Error"},
                    {{LegalName, Card, Phone, ""}, "Ec_BindPhone_codeempty"}});
    AskForCode();
    game.Type("Inputs/3", Code);
    game.Tap("CommBtn");
    game.RunUntilShown("Ohter/boomef");
    const ItemAmounts shown = RunUntilRewardShown(game);
    EXPECT_EQ(shown, (ItemAmounts{{GoldItem, 20000}, {DiamondsItem, 30}}));
    game.RunUntilClosed(Logic_QiHang::WindowPath);
    EXPECT_EQ(sandbox::AccountSecurity::BoundPhone(Player()), PhoneNumber);
    ExpectPaidAsShown(game, before, shown);
}

// As a new player meets it: the guide skipped, the offer taken, the account named and a phone bound. The offer, the
// celebration and the pop-up show one reward, and the account as the sandbox keeps it rises by exactly that.
TEST_F(NewPlayersAccount, TheFirstBindingPaysWhatTheOfferShows) {
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    RunUntilStep(game, 1);
    game.Tap("BreakGUID");
    game.RunUntilOpen(Logic_QiHang::WindowPath);
    // By then the guide's own reward has been paid.
    game.RunUntilClosed(GUID::WindowPath);
    game.RunFor(1);
    const ItemAmounts offered = ShownRewards(*WindowsManager::Instance().GetWindow(Logic_QiHang::WindowPath));
    EXPECT_EQ(offered, (ItemAmounts{{GoldItem, 20000}, {DiamondsItem, 30}}));
    const ItemAmounts before = Holdings(game);
    NameTheAccountAndFillTheBinding();
    AskForCode();
    game.Type("Inputs/3", Code);
    game.Tap("CommBtn");

    game.RunUntilShown("Ohter/boomef");
    EXPECT_EQ(ShownRewards(*WindowsManager::Instance().GetWindow(Logic_QiHang::WindowPath)), offered);
    const ItemAmounts shown = RunUntilRewardShown(game);
    EXPECT_EQ(shown, offered);
    game.RunFor(1);
    ExpectPaidAsShown(game, before, shown);
    EXPECT_EQ(FishConfig::Instance().m_SystemConfig.FirstBindPhoneRewardID, Logic_QiHang::BindingReward);
}

// Over a slow line neither the code nor the binding is asked for twice by a double click: the second text would be one
// more message to the phone, and the second binding a refusal after the first had been celebrated. The code's wait box
// takes the second press; the binding's leaves the button as it is, and its guard holds it.
TEST_F(AccountWindows, ADoubleClickAsksForOneCodeAndBindsOnce) {
    Open<Logic_QiHang>();
    NameTheAccountAndFillTheBinding();
    const auto codesAsked = [&] {
        return std::ranges::count(game.Server().Tap().httpRequests, "/sms", &sandbox::HttpRequest::path);
    };
    game.HoldWeb(true);
    game.DoubleTap("CodeBtn");
    game.RunFor(1);
    game.HoldWeb(false);
    game.RunUntil([&] { return game.ShowsText("180S"); }, "the countdown");
    EXPECT_EQ(codesAsked(), 1);

    game.Type("Inputs/3", Code);
    game.Server().Tap().muted = {CMD_LC_BindPhone};
    game.DoubleTap("CommBtn");
    game.RunFor(2);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_BindPhone), 1u);
    EXPECT_EQ(sandbox::AccountSecurity::BoundPhone(Player()), PhoneNumber);
}

TEST_F(AccountWindows, TheBindingsCelebrationHidesTheHallAndShowsWhatItPays) {
    // The hall's left edge, away from the rays and the coins.
    const f32 before = ColumnContrast(game.Screenshot(), 1.0f / 16);
    Logic_QiHang::Celebrate();
    game.RunUntilShown("Ohter");
    game.RunFor(0.25f);
    EXPECT_LT(ColumnContrast(game.Screenshot(), 1.0f / 16), before * 0.01f);
    // On the celebration itself, before the reward pop-up that follows it.
    EXPECT_EQ(game.Text("Ohter/Received/0/Count"), "X20000");
    EXPECT_EQ(game.Text("Ohter/Received/1/Count"), "X30");
}

TEST_F(AccountWindows, ThePhoneIsUnboundAndAnotherBound) {
    BindPhone();
    Open<Logic_BDXY>();
    game.Tap("CommBtn");
    RunUntilKeyShown(game, "GeRenInfo03");
    game.Tap("ConsentTog");
    game.Tap("CommBtn");

    ExpectRefusals({{{"1", Phone, Code, LegalName}, "GeRenInfo31"},
                    {{Card, OtherPhone, Code, LegalName}, "GeRenInfo30"},
                    {{Card, Phone, Code, "李四"}, "kzv_Info06"}});
    game.Tap("CodeBtn");
    RunUntilKeyShown(game, "GeRenInfo38");
    game.Type("Inputs/3", LegalName);
    AskForCode();
    game.Tap("CommBtn");

    game.RunUntilOpen(Logic_BDSJs::WindowPath);
    Fill({LegalName, Card, OtherPhone, "1"});
    AskForCode();
    game.Tap("CommBtn");
    RunUntilKeyShown(game, "UOM_Operate_BindPhone_Failed_2");
    game.Type("Inputs/3", Code);
    // A player reads the refusal and types the code again: longer than the half second that a double click takes.
    game.RunFor(static_cast<f32>(SpendGuard::SettleSeconds));
    game.Tap("CommBtn");
    RunUntilKeyShown(game, "EC_BindPhone_Sucess");
    EXPECT_EQ(std::to_string(sandbox::AccountSecurity::BoundPhone(Player())), OtherPhone);
}

TEST_F(AccountWindows, ThePasswordIsChangedAndTheCodeButtonRestsThreeMinutes) {
    BindPhone();
    Open<Logic_PassXG>();
    ExpectRefusals({{{OtherPhone, Code, "secret", "secret"}, "GeRenInfo30"},
                    {{Phone, "abc", "secret", "secret"}, "ohtertext30"},
                    {{Phone, Code, "sea dog", "sea dog"}, "password_rule"},
                    {{Phone, Code, "short", "short"}, "Ec_BindPhone_psemtpy"}});
    EXPECT_FALSE(game.IsShown("Gou/1"));
    Fill({Phone, Code, "secret", "secret"});
    EXPECT_TRUE(game.IsShown("Gou/0") && game.IsShown("Gou/1") && game.IsShown("Gou/2"));

    AskForCode();
    game.RunFor(PhoneForm::CodeCountdownSeconds - 0.5f);
    EXPECT_EQ(game.Text("CodeBtn/Label"), "1S");
    EXPECT_FALSE(game.CanTap("CodeBtn"));
    game.RunFor(1);
    EXPECT_TRUE(game.CanTap("CodeBtn"));

    game.Tap("CommBtn");
    game.RunUntilClosed(Logic_PassXG::WindowPath);
    EXPECT_EQ(Player().credentials.digests, NativeInterface::ComputeCrc("secret"));
}

TEST_F(AccountWindows, TheSecondPasswordIsFilteredAndSent) {
    BindPhone();
    Open<Logic_ZSPass>();
    game.Type("Inputs/1", "ab#");
    EXPECT_EQ(game.Text("Inputs/1"), "");
    ExpectRefusals({{{Phone, "elevenchars", "elevenchars", Code}, "EC_Password_StringError"},
                    {{Phone, "secret", "secreT", Code}, "EC_ChangePassword_Error"}});
    game.Type("Inputs/2", "secret");
    game.Tap("CommBtn");
    game.RunFor(1);
    const auto request = game.Server().Tap().received.Last<CL_Cmd_BindPhone>();
    EXPECT_EQ(request.Type, 11);
    EXPECT_EQ(request.SecPasswordCrc1, NativeInterface::ComputeCrc("secret")[0]);
}

TEST_F(AccountWindows, TheNickNameIsTrimmedAndTheSignatureIsTheOneThatWasSent) {
    Open<Logic_Name>();
    game.Type("NameInput", " Nemo ");
    game.Tap("CommBtn");
    game.RunUntil([] { return Me().GetNickName() == "Nemo"; }, "the nickname");
    game.Tap("CloseBtn");

    Open<Logic_XGSing>();
    game.Type("NameInput", std::string(33, 'a'));
    game.Tap("CommBtn");
    RunUntilKeyShown(game, "TipsText1");
    game.Server().Tap().muted = {CMD_LC_ChangeSignature};
    game.Type("NameInput", "Gone fishing");
    game.Tap("CommBtn");
    game.Type("NameInput", "Typed meanwhile");
    EventsManager::UINotificationEvents(UIEvent::UpdaSing);
    EXPECT_EQ(Me().GetSignature(), "Gone fishing");
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_007B").at(0)["signtext"].Text(), "Gone fishing");
}

// The name card goes with the first press, and the name changes: a double click's second press would hear that it needs
// a card, or that the name is the player's already, whether the answer has come or not.
class NickNameOnce : public AccountWindows, public testing::WithParamInterface<AnswerLine> {};

TEST_P(NickNameOnce, ADoubleClickChangesTheNickNameOnce) {
    Open<Logic_Name>();
    game.Type("NameInput", "Nemo");
    if (GetParam().HeldBack)
        game.Server().Tap().muted = {CMD_LC_ChangeRoleNickName};
    game.DoubleTap("CommBtn");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ChangeRoleNickName), 1u);
    EXPECT_EQ(std::string(Player().role.NickName), "Nemo");
    for (const char* refusal :
         {"UOM_Role_NickName_Failed_2", "UOM_Role_NickName_Failed_3", "UOM_Role_NickName_Failed_4"})
        EXPECT_FALSE(game.ShowsText(StringTable::GetString(refusal))) << refusal;
}

INSTANTIATE_TEST_SUITE_P(Each, NickNameOnce, testing::ValuesIn(AnswerLines), ByItsName());

// Naming the account: the second press of a double click would send the name again, which the server refuses once the
// first has taken it, and the player would read the refusal over the next form.
class AccountNamedOnce : public AccountWindows, public testing::WithParamInterface<AnswerLine> {};

TEST_P(AccountNamedOnce, ADoubleClickNamesTheAccountOnce) {
    Open<Logic_SetAccount>();
    Fill({"sailor", "secret", "secret"});
    if (GetParam().HeldBack)
        game.Server().Tap().muted = {CMD_LC_AccountResetAccount};
    game.DoubleTap("CommBtn");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_AccountResetAccount), 1u);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("UOM_Role_ResetAccount_Failed_5")));
    if (GetParam().HeldBack) {
        const ExpectedErrors errors{"An account's naming had no answer in 8 s"};
        game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
    } else {
        EXPECT_TRUE(SavedAccounts().contains("sailor"));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, AccountNamedOnce, testing::ValuesIn(AnswerLines), ByItsName());

// The answer comes before a double click's second press, which would hear that the signature is the same; over a slow
// line the second press would send it again.
TEST_F(AccountWindows, ADoubleClickChangesTheSignatureOnce) {
    Open<Logic_XGSing>();
    game.Type("NameInput", "Gone fishing");
    game.DoubleTap("CommBtn");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ChangeSignature), 1u);
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_007B").size(), 1u);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("TipsText8")));

    game.Server().Tap().muted = {CMD_LC_ChangeSignature};
    game.Type("NameInput", "Gone diving");
    game.DoubleTap("CommBtn");
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_ChangeSignature), 2u);
    const ExpectedErrors errors{"A signature's change had no answer"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
}

TEST_F(AccountWindows, AForgottenPasswordIsResetThroughThePhone) {
    BindPhone();
    sandbox::Account& player = Player();
    player.credentials.accountName = "sailor";
    LogOff(game);
    game.Tap("Right/accountlogon");
    game.Tap("ButtonPassword");
    game.Type("InputNickName", "sailor");
    game.Type("InputNewPassword", "secret");
    game.Type("InputNewPasswordAgain", "secret");
    game.Type("InputMobileNo", Phone);
    game.Type("InputVerificationCode", Code);
    game.Tap("ButtonConfirm");
    RunUntilKeyShown(game, "UOM_Operate_BindPhone_Failed_2");
    EXPECT_EQ(game.Text("InputVerificationCode"), "");

    game.Server().Tap().ClearRecords();
    game.Tap("Sprite/Sprite/Sprite");
    game.Tap("Sprite/Sprite/Sprite");
    game.Type("InputVerificationCode", Code);
    EXPECT_EQ(game.Server().Tap().httpRequests.size(), 1u);
    game.Tap("ButtonConfirm");
    RunUntilKeyShown(game, "ohtertext139");
    EXPECT_EQ(game.Text("InputNickName"), "");
    EXPECT_EQ(player.credentials.digests, NativeInterface::ComputeCrc("secret"));
}

TEST_F(AccountWindows, TheBoundPhoneLogsOnWithACode) {
    BindPhone();
    const u32 id = Player().Id();
    LogOff(game);
    EXPECT_FALSE(LogonRuntime::LogonLogic()->_GetPhoneLogonCheck(138));
    LogonRuntime::LogonLogic()->_GetPhoneLogonCheck(PhoneNumber);
    RunUntilKeyShown(game, "UOM_PhoneLogon_Check_Success");
    LogonRuntime::LogonLogic()->_PhoneLogon(std::stoul(Code), "secret", true);
    RunUntilLoggedOn(game);
    EXPECT_EQ(Me().GetUserID(), id);
}
