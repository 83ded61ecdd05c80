/*
 * Plays the offer that pays gold for linking a social account, from its button on the main page to
 * the reward and back. The web service's replies decide the amount on the offer and whether the
 * account counts as bound. Two marks in the ApplictionCallback singleton carry the state, one for
 * a bound account and one for a binding under way, and the tests read them beside the texts and
 * the gold balance. A reply that replaces the service's own has to be set before the offer is
 * opened.
 */
#include <gmock/gmock.h>

#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "player/roles/role_me.h"
#include "rewards/binding/bind_third_party_reward_wnds.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "sandbox/features/social_accounts.h"
#include "sandbox/sandbox.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/game.h"

using sandbox::HttpReply;

namespace {

// Needs the main page with the offer's button on it. The half second after the opening leaves time
// for the web reply that fills in the amount, which callers read straight away.
void OpenOffer(Game& game) {
    game.Tap("NoviceBtn");
    game.RunUntilOpen(BindThirdPartyAccountRewardWnd::WindowPath);
    game.RunFor(0.5f);
}

}  // namespace

TEST(Binding, LinkingAGoogleAccountPaysTheOfferedGoldOnce) {
    Game game;
    ReachMainPage(game);
    const i64 before = Me().GetGlobel();
    OpenOffer(game);
    EXPECT_EQ(game.Text("RewardObj/NumLabel"), "X5K");
    game.Tap("GoogleButton");
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(Me().GetGlobel(), before + sandbox::SocialAccounts::FirstBindingGold);
    EXPECT_TRUE(ApplictionCallback::GetInstance().isBindThirdPartyAccound);
    // The mark of a binding under way is already down here, although the offer's window is still
    // open behind the reward and is closed further on.
    EXPECT_FALSE(ApplictionCallback::GetInstance().isInBindThirdPartyWnd);

    game.Tap("OkButton");
    game.RunFor(0.5f);
    game.Tap("CloseBtn");
    game.RunUntilClosed(BindThirdPartyAccountRewardWnd::WindowPath);
    EXPECT_FALSE(game.IsShown("NoviceBtn"));
}

// A second press while the first binding is on its way would start a second social login, whose binding the web
// service refuses beside the gold that the first has paid.
class LinkOnce : public testing::TestWithParam<const char*> {};

TEST_P(LinkOnce, ADoubleClickStartsOneLoginAndPaysOnceWithNoRefusal) {
    Game game;
    ReachMainPage(game);
    const i64 before = Me().GetGlobel();
    OpenOffer(game);
    // Web traffic is held before the double click and released a second later, so both presses
    // fall while the first binding is unanswered. With a quick answer the second press could come
    // too late to matter.
    game.HoldWeb(true);
    game.DoubleTap(GetParam());
    game.RunFor(1);
    game.HoldWeb(false);
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().WebRequests("V1_B_001B").size(), 1u);
    EXPECT_EQ(Me().GetGlobel(), before + sandbox::SocialAccounts::FirstBindingGold);
    EXPECT_FALSE(game.ShowsText("This account is already linked."));
}

INSTANTIATE_TEST_SUITE_P(Each, LinkOnce, testing::Values("FacebookButton", "GoogleButton"));

TEST(Binding, TheOfferReadsTheAmountAndAnAppleBindingMarksTheAccountBound) {
    Game game;
    ReachMainPage(game);
    // An empty account id counts as not bound, as the empty google entry shows, while the apple
    // entry "a" counts as bound. An empty amount reads as 0, text that is no number is shown as it
    // came, and 12000 is shortened to 12K.
    const struct {
        const char* Reply;
        const char* Shown;
        bool Bound;
    } cases[] = {
        {R"({"code":"0000","data":{"main":{},"bandaward":{"firstband":"500"}}})", "X500", false},
        {R"({"code":"0000","data":{"main":{"google":""},"bandaward":{"firstband":""}}})", "X0", false},
        {R"({"code":"0000","data":{"bandaward":{"firstband":"lots"}}})", "Xlots", false},
        // Last: a bound account is not offered the window again.
        {R"({"code":"0000","data":{"main":{"apple":"a"},"bandaward":{"firstband":"12000"}}})", "X12K", true},
    };
    for (const auto& [reply, shown, bound] : cases) {
        // The Apple button of the round before has set this mark. Left standing, it would make the
        // last round fail, where a bound account must leave it false.
        ApplictionCallback::GetInstance().isInBindThirdPartyWnd = false;
        game.Server().Tap().httpOverrides["V1_B_001A"] = HttpReply::Text(reply);
        OpenOffer(game);
        EXPECT_EQ(game.Text("RewardObj/NumLabel"), shown) << reply;
        EXPECT_EQ(ApplictionCallback::GetInstance().isBindThirdPartyAccound, bound) << reply;
        game.Tap("AppleButton");
        // Apple starts no login: only the mark is set, unless the account is bound.
        EXPECT_EQ(ApplictionCallback::GetInstance().isInBindThirdPartyWnd, !bound) << reply;
        if (bound) {
            EXPECT_TRUE(game.ShowsText("This account has been bound to a third party account."));
        }
        game.Tap("CloseBtn");
        game.RunUntilClosed(BindThirdPartyAccountRewardWnd::WindowPath);
        game.RunFor(3.5f);
    }
}

TEST(Binding, TheNoteClosesByEitherButton) {
    Game game;
    ReachMainPage(game);
    for (const char* button : {"CloseBtn", "MoreInfoButton"}) {
        WindowsManager::Instance().Open<BindThirdPartyGetRewardWnd>();
        game.RunUntilOpen(BindThirdPartyGetRewardWnd::WindowPath);
        game.Tap(button);
        game.RunUntilClosed(BindThirdPartyGetRewardWnd::WindowPath);
    }
}
