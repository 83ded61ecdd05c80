/*
 * Covers the settings window, what it saves, and the dialogs for quitting, idling, buying and
 * customer service. The saving tests run the game twice on one folder: a child process changes the
 * settings and leaves by one of several ways, then a new game in this process reads them back. The
 * other tests start from a guest's logon, open a window by call, key or tap, and press its
 * buttons. Their results are read from the stage, the browser, the desktop host or replaced hooks.
 */
#include "core/audio/global_audio_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/engine.h"
#include "engine/os/browser.h"
#include "global_ui/exit_windows.h"
#include "global_ui/settings_wnd.h"
#include "hall/rooms/hall_logic_ui_main.h"
#include "platform/host/desktop_host.h"
#include "player/roles/role_me.h"
#include "sandbox/sandbox.h"
#include "tests/global_ui/global_ui_test.h"
#include "tests/rig/start_up.h"
#include "tests/rig/table.h"
#include "tests/support/temp_dir.h"

namespace {

// Lowers the music to nothing and turns vibration off, in the window that the opener opened as a player opens it.
void LowerTheMusicAndStopVibration(Game& game, std::string_view opener) {
    game.Tap(opener);
    game.RunUntilOpen(SettingsWnd::WindowPath);
    game.RunFor(0.5f);
    // The drag goes far enough left to end at zero.
    game.Drag("Scroll Bar_bgVolue", {-300, 0});
    game.Tap("IsShock");
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(GlobalAudioMgr::Instance().Value(), 0);
    ASSERT_EQ(SettingsWnd::Settings.Shock, 0);
}

void OpenFromTheHall(Game& game) {
    LogOnAsGuest(game);
    game.RunUntilOpen(HallLogicUI_Main::WindowPath);
    game.RunFor(1);
    LowerTheMusicAndStopVibration(game, "ContainerTop/Tween/ButtonSettings");
}

void OpenAtATable(Game& game) {
    SitAtTable(game);
    // The settings button at a table is reached through the arrow, which needs a moment to bring
    // it out.
    game.Tap("ButtonArrow");
    game.RunFor(0.5f);
    LowerTheMusicAndStopVibration(game, "OhterButton/Sprite/ButtonSettings");
}

struct WayOut {
    std::string Name;
    // Opens the settings and changes them, from the hall or from a table, so that the test body is
    // the same for each way.
    void (*Open)(Game&);
    std::string Button;  // None: the app ends with the window open.

    // GoogleTest finds this when it prints a parameter and shows the name instead of raw bytes.
    friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.Name; }
};

class SettingsWayOut : public testing::TestWithParam<WayOut> {};

// The sliders and the toggle act at once, and what they changed is kept for the next run however the window closes:
// by its close button, by logging off or leaving the table, by giving way to the feedback window, or with the app.
TEST_P(SettingsWayOut, KeepsWhatWasChangedForTheNextRun) {
    // Made outside the child process, so the folder outlives the first run and serves the second.
    const TempDir folder;
    // The first run's static settings end with its process, so what the second run reads can only
    // come from the folder.
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        GetParam().Open(game);
        // Returning here destroys the game with the window still open, which is the app's end.
        if (GetParam().Button.empty())
            return;
        game.Tap(GetParam().Button);
        game.RunUntilClosed(SettingsWnd::WindowPath);
        game.RunFor(0.5f);
    });
    Game game({.Folder = folder.Path()});
    game.RunFor(0.5f);
    EXPECT_EQ(GlobalAudioMgr::Instance().Value(), 0);
    // No step touched this other volume, so it must come back as 0.5 and not be mixed up with the
    // lowered one.
    EXPECT_EQ(GlobalAudioMgr::Instance().BgValue(), 0.5f);
    EXPECT_EQ(SettingsWnd::Settings.Shock, 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, SettingsWayOut,
                         testing::Values(WayOut{"Close", OpenFromTheHall, "SettingWind/Close"},
                                         WayOut{"LogOff", OpenFromTheHall, "SettingWind/Back"},
                                         WayOut{"Feedback", OpenFromTheHall, "SettingWind/About"},
                                         WayOut{"BackToTheHall", OpenAtATable, "SettingWind/Back"},
                                         WayOut{"TheAppsEnd", OpenFromTheHall, ""}),
                         [](const testing::TestParamInfo<WayOut>& info) { return info.param.Name; });

TEST_F(GlobalUiTest, BackInTheHallLogsOffAndTakesTheHeadBarDown) {
    // The bar is shown first so that logging off has something to take down.
    GlobalHallUIMgr::ShowHead(HeadStatue::Head_Normal);
    WindowsManager::Instance().Open<SettingsWnd>();
    game.Tap("SettingWind/Back");
    RunUntilStage(game, LogicType::LOGIC_LOGON);
    EXPECT_FALSE(game.IsOpen(SettingsWnd::WindowPath));
    EXPECT_FALSE(game.IsShown("HeadWind/UserInfo"));
}

// On a desktop the mail to the support team is a page of the operator's site, as the hall's link to the site is.
TEST_F(GlobalUiTest, EMailUsAndTheWebSiteOpenPagesThatTheOperatorHas) {
    // Asks the game's own server for the page opened last, so each call checks the newest address.
    const auto served = [&] { return game.Server().OnHttp({"GET", Browser::LastOpened()}).status; };
    WindowsManager::Instance().Open<SettingsWnd>();
    game.Tap("SettingWind/FishShow");
    EXPECT_EQ(served(), 200) << Browser::LastOpened();
    // The window has to go before the hall's buttons behind it can be tapped.
    game.Tap("SettingWind/Close");

    game.Tap("ButtonAnchorPanel/ButtonAnchor");
    game.Tap("Obj/point/ButtonOfficialWebsite");
    EXPECT_EQ(served(), 200) << Browser::LastOpened();
}

TEST_F(GlobalUiTest, ADoubleClickOnWriteToUsOpensTheMailOnce) {
    WindowsManager::Instance().Open<SettingsWnd>();
    game.DoubleTap("SettingWind/FishShow");
    game.RunFor(1);
    EXPECT_EQ(DesktopHost::Instance().CountOf("goToSendEmail"), 1u);
}

TEST_F(GlobalUiTest, TheBackKeyAsksBeforeQuitting) {
    // The left button stays in the game and the right one quits. The second press also shows that
    // a dismissed dialog can be opened again.
    game.Press(Key::Escape);
    game.Tap("UIExitWnd/LeftBtn");
    game.RunUntilClosed(UIExitWnd::WindowPath);
    EXPECT_FALSE(Engine::IsQuitRequested());

    game.Press(Key::Escape);
    game.Tap("UIExitWnd/RightBtn");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(GlobalUiTest, TheIdleCountdownEndsAfterFiveSeconds) {
    WindowsManager::Instance().Open<ExitGameTips>();
    game.RunUntilOpen(ExitGameTips::WindowPath);
    // Half a second puts each reading in the middle of its second: 4 at about 0.5 seconds, 0 at
    // about 4.5. The last step then passes the fifth second, when the window closes and the logon
    // stage follows.
    game.RunFor(0.5f);
    for (const char* shown : {"4", "3", "2", "1", "0"}) {
        EXPECT_EQ(game.Text("ExitGameTipsWnd/Time"), shown);
        game.RunFor(1);
    }
    EXPECT_FALSE(game.IsOpen(ExitGameTips::WindowPath));
    RunUntilStage(game, LogicType::LOGIC_LOGON);
}

TEST_F(GlobalUiTest, AConfirmedPurchaseLeadsToTheDiamondPageUnlessItIsAReward) {
    std::vector<PayType> pages;
    // Collects the pages instead of opening them, so the list shows which answers led to one.
    GlobalHallUIMgr::ShowPayWnd = [&](PayType page) { pages.push_back(page); };
    const auto answer = [&](u8 offer, std::string_view button) {
        GlobalHallUIMgr::ShowmPayBuyConfirm(offer, 10, 100, PayType::CashPoint);
        game.Tap(button);
    };
    // Declining opens no page, and neither does accepting 250, an offer that isn't known. Only
    // accepting offer 1 leads to the diamond page.
    GlobalHallUIMgr::ShowmPayBuyConfirm(1, 10, 100, PayType::CashPoint);
    EXPECT_TRUE(game.ShowsText("Do you want to go on with this purchase?\nYou are buying: 100 Cash Points"));
    game.Tap("RightBtn");
    answer(250, "LeftBtn");
    EXPECT_THAT(pages, testing::IsEmpty());
    answer(1, "LeftBtn");

    const i64 gold = Me().GetGlobel();
    // A reward is bought on the spot: the gold rises once the answer arrives, and the list of
    // pages still holds just the one from before.
    GlobalHallUIMgr::ShowmPayBuyConfirm(11, 6, 60000, PayType::Reward);
    game.Tap("LeftBtn");
    game.RunUntil([&] { return Me().GetGlobel() > gold; }, "the gold that was bought");
    EXPECT_THAT(pages, testing::ElementsAre(PayType::Diamond));
}

TEST_F(GlobalUiTest, CustomerServiceOpensOnlyOnce) {
    // The second call must not put another window on top, since a single close has to be enough.
    GlobalHallUIMgr::ShowContactService();
    GlobalHallUIMgr::ShowContactService();
    game.Tap("ContactService/ButtonClose");
    EXPECT_FALSE(game.IsShown("ContactService"));
}

}  // namespace
