// The social windows that the hall opens as pages of their own.

#include <gmock/gmock.h>

#include "hall/rooms/hall_logic_ui_main.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"

namespace {

struct Page {
    std::string_view Name;
    std::vector<std::string_view> Opening;
    std::string_view WindowPath;
    std::string_view Close;
};

class HallPage : public testing::TestWithParam<Page> {};

// A window's own close button takes its page with it, as the hall's back button does, rather than leaving the hall
// with nothing on it but the top bar.
TEST_P(HallPage, ItsCloseButtonReturnsToTheMainPage) {
    Game game;
    LogOnAsGuest(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    for (const std::string_view tap : GetParam().Opening)
        game.Tap(tap);
    game.RunUntilOpen(GetParam().WindowPath);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.CanTap("ButtonSlots")) << "the page stands in for the main page";
    game.Tap(GetParam().Close);
    game.RunUntilClosed(GetParam().WindowPath);
    game.RunUntil([&] { return game.CanTap("ButtonFriends") && game.CanTap("ButtonSlots"); }, "the main page");
    EXPECT_FALSE(game.IsShown("ContainerTop/Tween/BackButton"));
}

INSTANTIATE_TEST_SUITE_P(
    Social, HallPage,
    testing::Values(Page{"Mailbox", {"ButtonAnchor", "ButtonMailbox"}, UIEmailWnd::WindowPath, "UIEmailWnd/Close"},
                    Page{"Friends", {"ButtonFriends"}, FriendWndUI::WindowPath, "FriendSysWidget0/Close"}),
    [](const testing::TestParamInfo<Page>& page) { return std::string(page.param.Name); });

}  // namespace
