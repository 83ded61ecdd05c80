/*
 * Scripts for the leaderboards, the player's profile, the account-linking reward and the share
 * window. All start from the main page, and all but one go on by tapping its buttons. Boards and
 * HallOfFame build a script for either tab of their window, while OpenProfile and
 * OpenTheBindingOffer are steps that several entries share.
 */
#include "core/windows/windows_manager.h"
#include "rewards/binding/bind_third_party_reward_wnds.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/profile/change_head.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "rewards/share/hall_share.h"
#include "tests/gallery/gallery.h"
#include "tests/hall/rooms_test.h"

namespace {

// Gives back a script to run later, so the flag is captured by value: a reference to the parameter
// would dangle once this returns. False keeps the tab that the window opens on, true changes to
// the other.
GalleryEntry::Script Boards(bool winners) {
    return [winners](Game& game) {
        ReachMainPage(game);
        game.Tap("ButtonRanking");
        game.RunUntilOpen(HallLoginUI_NewRank::WindowPath);
        if (winners)
            game.Tap("YingQianToggle");
        game.RunFor(1.5f);
    };
}

const GalleryEntry richest("rank_richest", HallLoginUI_NewRank::WindowPath, Boards(false));
const GalleryEntry winners("rank_winners", HallLoginUI_NewRank::WindowPath, Boards(true));

GalleryEntry::Script HallOfFame(bool gold) {
    return [gold](Game& game) {
        ReachMainPage(game);
        game.Tap("ButtonAnchor");
        game.Tap("ButtonServerRanks");
        game.RunUntilOpen(HallLoginUI_Rank::WindowPath);
        // The window opens before its lists have come, so the wait is for the lists themselves.
        // Reading Instance here relies on the wait for the window just above.
        game.RunUntil([] { return HallLoginUI_Rank::Instance->ShownList(); }, "the downloaded lists");
        if (gold)
            game.Tap("YingQianToggle");
        game.RunFor(1);
    };
}

const GalleryEntry torpedoes("rank_server_torpedoes", HallLoginUI_Rank::WindowPath, HallOfFame(false));
const GalleryEntry gold("rank_server_gold", HallLoginUI_Rank::WindowPath, HallOfFame(true));

void OpenProfile(Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonHead");
    game.RunUntilOpen(HallLoginUI_UserInfo::WindowPath);
    game.RunFor(1);
}

const GalleryEntry profile("profile", HallLoginUI_UserInfo::WindowPath, [](Game& game) {
    OpenProfile(game);
    // The text is only typed, and stays in the field as the entry ends.
    game.Type("PlayerInfo/Sing/input", "Ahoy");
});
const GalleryEntry changeHead("profile_change_head", ChangeHead::WindowPath, [](Game& game) {
    OpenProfile(game);
    game.Tap("Information/Head");
    game.RunUntilOpen(ChangeHead::WindowPath);
    game.RunFor(0.5f);
    game.Tap("Scroll View/Grid/4");
    game.RunFor(0.5f);
});

// The offer of a reward for linking the account, from the main page's button.
void OpenTheBindingOffer(Game& game) {
    ReachMainPage(game);
    game.Tap("NoviceBtn");
    // Returns as soon as the window is open, with no time to settle, so each caller runs the game
    // on by itself: 1 s for the offer, 0.5 s before the Google button is tapped.
    game.RunUntilOpen(BindThirdPartyAccountRewardWnd::WindowPath);
}

const GalleryEntry bindingOffer("binding_offer", BindThirdPartyAccountRewardWnd::WindowPath, [](Game& game) {
    OpenTheBindingOffer(game);
    game.RunFor(1);
});
const GalleryEntry bindingDone("binding_done", BindThirdPartyGetRewardWnd::WindowPath, [](Game& game) {
    ReachMainPage(game);
    // Opened directly, so no account has to be linked first.
    WindowsManager::Instance().Open<BindThirdPartyGetRewardWnd>();
    game.RunFor(1);
});
// The link has paid: the gold pop-up stands over the window, which stays open, with its Great over the Google button.
const GalleryEntry bindingReward("binding_reward", GetRewardWnd::WindowPath, [](Game& game) {
    OpenTheBindingOffer(game);
    game.RunFor(0.5f);
    game.Tap("GoogleButton");
    // The entry names the pop-up's path, so the sweep presses the pop-up's controls and leaves
    // those of the offer window beneath it.
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    game.RunFor(1);
});
const GalleryEntry share("share", HallShare::WindowPath, [](Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonShare");
    game.RunUntilOpen(HallShare::WindowPath);
    game.RunFor(1);
});
// The share has paid: the reward pops up over the window, which now says so.
const GalleryEntry shared("share_paid", HallShare::WindowPath, [](Game& game) {
    ReachMainPage(game);
    game.Tap("ButtonShare");
    game.RunUntilOpen(HallShare::WindowPath);
    game.RunFor(0.5f);
    game.Tap("share");
    game.RunFor(1.5f);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"rank_richest", "ButtonType/FuHaoToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; rank_winners presses it "
     "from the other tab"},
    {"rank_winners", "ButtonType/YingQianToggle",
     "the entry leaves the window on this tab, and pressing the tab shown asks for nothing; rank_richest presses it "
     "from the other tab"},
};

}  // namespace
