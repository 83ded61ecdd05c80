// What the role events put on screen, and what the account's replies leave on the device, in the whole client.
#include "config/fish_config.h"
#include "core/native_interface.h"
#include "core/windows/view.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/make_command.h"
#include "platform/accounts/account_data.h"
#include "player/events/player_events.h"
#include "player/events/reward_events.h"
#include "player/events/table_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/shop/role_shop.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

namespace {

// Logs on in the base constructor, so derived fixtures and tests already find a running game with
// an account.
class LoggedOnGame : public testing::Test {
protected:
    LoggedOnGame() { LogOnAsGuest(game); }

    Game game;
};

class ShownEvents : public LoggedOnGame {
protected:
    // Lets the game run on first, as a raised event needs some frames before its text is on
    // screen.
    bool Shows(const std::string& text) {
        game.RunFor(0.4f);
        return game.ShowsText(text);
    }

    bool ShowsAReward() {
        game.RunFor(0.4f);
        return game.IsShown("Show_RewardWnd");
    }
};

TEST_F(ShownEvents, OnlyAGrantedClaimShowsAReward) {
    // Takes a card that the configuration knows, so that the granted claim has a reward to show.
    Me().SetMonthCardID(FishConfig::Instance().m_MonthCardConfig.MonthCardMap.begin()->first);
    Raise<tagRoleMonthCardRewardEvent>(false);
    Raise<tagCheckCheckNowDayEvent>(u16{0}, u16{0});
    Raise<tagRankGetRewardEvent>(u8{200});
    // Checked before the granted claim, since a reward window opened by that one could still be
    // up.
    EXPECT_FALSE(ShowsAReward());

    Raise<tagRoleMonthCardRewardEvent>(true);
    EXPECT_TRUE(ShowsAReward());
}

TEST_F(ShownEvents, TheReliefsLeftNeverFallBelowZero) {
    // Far more reliefs used than there are, so a plain subtraction would go below zero.
    Me().SetBeneFitCount(100);
    Raise<tagRoleProtectEvent>();
    EXPECT_TRUE(Shows(KeyText("BenefitFetch", 0)));
}

TEST_F(ShownEvents, AMatchEndsWithAPrizeOnlyForARewardedPlace) {
    const u8 match = FishConfig::Instance().m_MatchInfo.m_MonthMap.begin()->first;
    Raise<tagMonthEndEvent>(match, NoMatchPlace, 700u, 30u);
    EXPECT_FALSE(Shows(KeyText("Month_Overtext")));
    Raise<tagMonthEndEvent>(match, 1u, 700u, 30u);
    EXPECT_TRUE(Shows(KeyText("Match_End_Warning", 700, 30, 1)));
    // 257 would turn into 1 if it were cut to eight bits, and would then wrongly show the prize
    // text. It must give the text without a place.
    Raise<tagMonthEndEvent>(match, 257u, 700u, 30u);
    EXPECT_TRUE(Shows(KeyText("Match_End_Warning2", 700, 30)));
}

// Notes each event by name, followed by its value if it carries one. The list is held by reference
// and must outlive the view's use of it.
template <class Payload>
void Hear(View& view, TypedUIEvent<Payload> event, std::vector<std::string>& heard) {
    const std::string name(NameOf(event.Type));
    if constexpr (std::is_void_v<Payload>)
        view.UIRegistrationEvent(event, [&heard, name] { heard.push_back(name); });
    else
        view.UIRegistrationEvent(
            event, [&heard, name](Payload value) { heard.push_back(name + " " + std::to_string(+value)); });
}

// The models tell the open windows of a reply through their hooks, which the client turns into UI events.
TEST_F(ShownEvents, RepliesReachTheWindowsAsTheirEvents) {
    std::vector<std::string> heard;
    View& window = Node::Create("Listener")->Add<View>();
    Hear(window, UIEvent::UpdateInformationGender, heard);
    Hear(window, UIEvent::UpdateInformationAddress, heard);
    Hear(window, UIEvent::UpdaSing, heard);
    Hear(window, UIEvent::UpdateInformatSignature, heard);
    Hear(window, UIEvent::FinishedGUIDTask, heard);
    Hear(window, UIEvent::UpdateBigMatchSelfToDayIntegral, heard);
    Hear(window, UIEvent::UpdateBagData, heard);
    Hear(window, UIEvent::UpdateOnlinReward, heard);

    // Each reply is built when its case runs, so the gender is flipped from its value at that
    // moment. A refused signature tells the windows nothing, while a refused guide reward still
    // arrives, with 0.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { Push(game, MakeCommand<LC_Cmd_ChangeRoleGender>(!Me().GetGender())); }, {"UpdateInformationGender"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_ChangeRoleIsShowIpAddress>(true)); }, {"UpdateInformationAddress"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_ChangeRoleSignature>(true)); }, {"UpdaSing", "UpdateInformatSignature 1"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_ChangeRoleSignature>(false)); }, {}},
        {[&] { Push(game, MakeCommand<LC_Cmd_GetGuideTaskReward>(false)); }, {"FinishedGUIDTask 0"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_ChangeBigMatchToDayIntegral>(i32{40})); },
         {"UpdateBigMatchSelfToDayIntegral 40"}},
        {[&] { Push(game, LC_Cmd_OnUseItem()); }, {"UpdateBagData"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_ShopItemResult>(true, RoleShop::SellBackShop)); }, {"UpdateBagData"}},
        {[&] { Push(game, MakeCommand<LC_Cmd_GetOnlineSec>(u32{60}, u8{2})); }, {"UpdateOnlinReward 2"}},
    };
    for (const auto& [reply, expected] : cases) {
        // The list is shared by all cases, so leftovers would be counted for the next one.
        heard.clear();
        reply();
        game.RunFor(0.2f);
        // The label avoids front() on the case that expects no event.
        EXPECT_EQ(heard, expected) << (expected.empty() ? "nothing" : expected.front());
    }
}

class StoredAccount : public LoggedOnGame {
protected:
    // Keeps the sandbox from answering these two commands, so that Answer alone decides whether a
    // request is granted.
    StoredAccount() { game.Server().Tap().muted = {CMD_CL_AccountResetAccount, CMD_CL_ChangeSecondPassword}; }

    template <class Reply>
    void Answer(bool accepted) {
        Reply reply;
        reply.Result = accepted;
        Push(game, reply);
    }

    // The one account that the next start would find.
    static NormalAccountInfo Saved() {
        // Writes the accounts out and reads them into a separate object. Looking at the shared
        // instance would not show what was really stored.
        AccountData::Instance().SaveAccountData();
        AccountData device;
        device.LoadAccountData();
        EXPECT_EQ(device.GetNoralAccount().size(), 1u);
        // A failed expectation does not end the function, so the empty case needs its own result.
        return device.GetNoralAccount().empty() ? NormalAccountInfo() : *device.GetNoralAccount().begin()->second;
    }

    // Picks the fields that a change of name or password touches, in a form that compares as a
    // whole.
    static auto Credentials(const NormalAccountInfo& account) {
        return std::tuple(account.UID, std::array{account.CRC1, account.CRC2, account.CRC3}, account.Ttype,
                          account.IsPassword);
    }

    RoleInfo& info = PlayerRole::Instance().RoleInfo();
};

TEST_F(StoredAccount, ChangesOnlyWhenTheServerAgrees) {
    const auto guest = Credentials(Saved());
    // Without this right the request would be refused on the client and never wait for an answer.
    Me().SetAccountIsCanReset(true);
    ASSERT_TRUE(info.ResetAccountInfo("taken", "secret"));
    Answer<LC_Cmd_AccountResetAccount>(false);
    EXPECT_EQ(Credentials(Saved()), guest);

    ASSERT_TRUE(info.ResetAccountInfo("finnegan", "secret"));
    // The test sets nothing but the result in this reply, so the new name and checksum come from
    // the request made just before.
    Answer<LC_Cmd_AccountResetAccount>(true);
    // What is compared for the password is its checksum in three parts. The type 2 and the
    // password flag are expected along with the new name.
    const auto named = std::tuple(std::string("finnegan"), NativeInterface::ComputeCrc("secret"), u8{2}, true);
    EXPECT_EQ(Credentials(Saved()), named);

    ASSERT_TRUE(info.ChangeSecPassword("secret", "another"));
    Answer<LC_Cmd_ChangeSecondPassword>(false);
    EXPECT_EQ(Credentials(Saved()), named);

    // The refusal ended the first request, so the change is asked for again before it is granted.
    // The name must survive it, with only the checksum replaced.
    ASSERT_TRUE(info.ChangeSecPassword("secret", "another"));
    Answer<LC_Cmd_ChangeSecondPassword>(true);
    EXPECT_EQ(Credentials(Saved()),
              std::tuple(std::string("finnegan"), NativeInterface::ComputeCrc("another"), u8{2}, true));
}

}  // namespace
