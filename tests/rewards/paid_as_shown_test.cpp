// Every reward that a window announces pays what its pop-up shows: the player claims it as a player does, and the
// account as the sandbox keeps it rises by exactly the amounts on the screen.
#include <gtest/gtest.h>

#include "player/roles/role_me.h"
#include "rewards/binding/bind_third_party_reward_wnds.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "rewards/share/hall_share.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "tests/rewards/rewards_test.h"

namespace {

// One row of the table below: how to reach a claim, and at which VIP level. Name becomes part of
// the test's name, and Claim is the path of the button that is tapped once Open has returned.
struct Announced {
    const char* Name;
    u8 VipLevel;
    // From the hall's main page to the window whose button claims.
    void (*Open)(Game&);
    const char* Claim;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by its name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Announced& announced, std::ostream* out) {
    *out << announced.Name;
}

void OpenShare(Game& game) {
    game.Tap("ButtonShare");
    game.RunUntilOpen(HallShare::WindowPath);
    game.RunFor(0.5f);
}

void OpenSignIn(Game& game) {
    game.Tap("QianDao");
    game.RunUntilOpen(UISignWnd::WindowPath);
    game.RunFor(1);
}

// Until the first step, a minute online, may be claimed.
void OpenOnlineReward(Game& game) {
    game.Server().Player().role.OnlineSecond = 0;
    game.Tap("ContainerRight/Rewards/ButtonOnlineRewards");
    game.RunUntilOpen(OnlineRewardWnd::WindowPath);
    // The button takes a minute to appear, so this wait passes a limit of its own, 75, instead of
    // the default.
    game.RunUntil([&] { return game.IsShown("Btns/LB"); }, "the claim button", 75);
}

void OpenOnlineList(Game& game) {
    // The list is reached through the online window, whose AllBtn opens it. The wait in there also
    // makes sure that a first step is ready, so the list has something to collect.
    OpenOnlineReward(game);
    game.Tap("AllBtn");
    game.RunUntilOpen(UIOnlineRewardWnd::WindowPath);
    game.RunUntil([&] { return game.CanTap("OnkeyGetBtn"); }, "a step to collect");
}

void OpenVipClub(Game& game) {
    game.Tap("ContainerLeft/VIP/vipBtn");
    game.RunUntilOpen(VipDetailWnd::WindowPath);
    game.RunUntil([&] { return game.IsShown("VipAwardScroll/Grid/Daily/HandleBtn/Dailingqu"); }, "the rewards");
}

void OpenSocialBinding(Game& game) {
    game.Tap("NoviceBtn");
    game.RunUntilOpen(BindThirdPartyAccountRewardWnd::WindowPath);
    game.RunFor(0.5f);
}

class PaidAsShown : public testing::TestWithParam<Announced> {};

TEST_P(PaidAsShown, TheAccountRisesByWhatThePopUpShows) {
    Game game;
    ReachMainPage(game);
    // The level is written on both sides, the server's role and the client's Me(), before the
    // window opens. If they differed, the pop-up and the payment could be worked out from
    // different levels.
    game.Server().Player().role.VipLevel = GetParam().VipLevel;
    Me().SetVipLevel(GetParam().VipLevel);
    GetParam().Open(game);
    // Taken after Open and right before the tap, so that nothing credited on the way to the window
    // counts as part of the reward.
    const ItemAmounts before = Holdings(game);
    game.Tap(GetParam().Claim);
    const ItemAmounts shown = RunUntilRewardShown(game);
    game.RunFor(1);
    ExpectPaidAsShown(game, before, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Each, PaidAsShown,
    testing::Values(Announced{"Share", 0, OpenShare, "share"}, Announced{"SignIn", 0, OpenSignIn, "UISignWnd/SignBtn"},
                    Announced{"OnlineStep", 0, OpenOnlineReward, "Btns/LB"},
                    Announced{"OnlineStepOfAVip", 3, OpenOnlineReward, "Btns/LB"},
                    Announced{"OnlineList", 0, OpenOnlineList, "OnkeyGetBtn"},
                    Announced{"OnlineListOfAVip", 3, OpenOnlineList, "OnkeyGetBtn"},
                    Announced{"VipClubsDay", 1, OpenVipClub, "VipAwardScroll/Grid/Daily/HandleBtn/Dailingqu"},
                    Announced{"SocialBinding", 0, OpenSocialBinding, "GoogleButton"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
