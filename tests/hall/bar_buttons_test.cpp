// Where each button of the hall's bar and main page leads, tapped as a player taps it.
#include <gtest/gtest.h>

#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/browser.h"
#include "global_ui/settings_wnd.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/extras/game_logic_mgr.h"
#include "hall/extras/hall_forms.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/matches/hall_match.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "rewards/binding/bind_third_party_reward_wnds.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/ranks/hall_login_ui_new_rank.h"
#include "rewards/ranks/hall_login_ui_rank.h"
#include "rewards/share/hall_share.h"
#include "rewards/sign_in/ui_sign_wnd.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "rewards/vip/vip_detail_wnd.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/matches/big_match.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/notices/ui_notice_wnd.h"
#include "shop/offers/offer_windows.h"
#include "shop/pay/pay_logic_ui.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "shop/safe/ui_safe_deposit_wnd.h"
#include "shop/trade/ui_tarvo_fish_coin_trade_wnd.h"
#include "shop/vip/month_card_logic_ui.h"
#include "shop/vip/vip_logic_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/mail/ui_email_new_wnd.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/hall/rooms_test.h"

namespace {

// A row of the table below: taps made in order, then what must be seen. An empty Opens asks for no
// window and an empty Says for no text, so a row with neither would check nothing.
struct Lead {
    // The last is the button; those before it open what it lies in.
    std::vector<std::string_view> Taps;
    // All of these must be open together after the last tap. BackToMainPage destroys exactly
    // these, so a window that a button opens but its row leaves out would still be there when the
    // next row starts.
    std::vector<std::string_view> Opens;
    // A tip's or dialog's text in place of a window.
    std::string Says = {};
};

// Undoes one row so that the next can start from the main page, since the rows share one game. It
// goes through the window manager rather than the windows' close buttons, which
// BackReturnsToThePageBelow tries.
void BackToMainPage(Game& game, const Lead& lead) {
    for (const std::string_view path : lead.Opens)
        WindowsManager::Instance().DestroyWindow(path);
    // A row's text may stand in this dialog or in a tip, which has no button to press, hence the
    // check first.
    if (game.IsShown("UICommonHintWnd/CenterBtn"))
        game.Tap("UICommonHintWnd/CenterBtn");
    // The rows that tap a button on the match page list no window, so the loop above destroys
    // nothing for them and this call alone leads back.
    HallRunTimeInfo::Login_UI()->ChangeHallWind(Hall_State::Hall_Mian);
    // FullMatch and GrandPrix expect the same text one after the other. Without time for the first
    // to go, it could pass the second row's check.
    game.RunFor(3);
}

// The player's level is left as it is, so ButtonFreeMatch answers with a text here.
// BackReturnsToThePageBelow raises the level, and there the same button opens the contest list.
TEST(HallBarButtons, EachLeadsWhereItShould) {
    Game game;
    ReachMainPage(game);
    // An item of the menu takes two taps: menu("ButtonSafe") gives {"ButtonAnchor", "ButtonSafe"}.
    const auto menu = [](std::string_view item) { return std::vector<std::string_view>{"ButtonAnchor", item}; };
    const std::vector<Lead> leads{
        {{"ContainerTop/Tween/QianDao"}, {UISignWnd::WindowPath}},
        {{"ContainerTop/Tween/ButtonSettings"}, {SettingsWnd::WindowPath}},
        {{"ContainerTop/Tween/ButtonGold"}, {PayLogicUI::WindowPath}},
        {{"ContainerTop/Tween/ButtonGems"}, {PayLogicUI::WindowPath}},
        {{"ContainerTop/Tween/ButtonRedPacket"}, {PayLogicUI::WindowPath}},
        {{"ContainerBottom/ButtonShop"}, {PayLogicUI::WindowPath}},
        {{"ContainerBottom/OwnBag"}, {UIBagWnd::WindowPath}},
        {{"ButtonQuest"}, {Logic_RenWu::WindowPath}},
        {{"ButtonLuacky"}, {HallLucky::WindowPath}},
        {{"ButtonItem/ButtonFriends"}, {FriendWndUI::WindowPath}},
        {{"ButtonItem/ButtonShare"}, {HallShare::WindowPath}},
        {{"ButtonItem/ButtonMaill"}, {UIEmailNewWnd::WindowPath}},
        {{"ButtonItem/ButtonRanking"}, {HallLoginUI_NewRank::WindowPath}},
        {{"ButtonItem/ButtonBag"}, {UITarvoFishCoinTradeWnd::WindowPath}},
        {{"vipBtn"}, {VipDetailWnd::WindowPath}},
        {{"activityBtn"}, {HallLoginUI_Activitywnd::WindowPath}},
        {{"NoviceBtn"}, {BindThirdPartyAccountRewardWnd::WindowPath}},
        {{"GameNoticeBtn"}, {UINoticeWnd::WindowPath}},
        {{"MonthlyBtn"}, {MonthCardLogicUI::WindowPath}},
        {{"ButtonOnlineRewards"}, {OnlineRewardWnd::WindowPath}},
        {{"ButtonForge"}, {}, KeyText("VD_0004")},
        {{"UPBtn"}, {UIQianPao::WindowPath}},
        {{"ButtonSlots"}, {GameLogicMgr::WindowPath}},
        {{"ButtonBigMatch"}, {BigMatch::WindowPath}},
        {menu("ButtonOptions"), {SettingsWnd::WindowPath}},
        {menu("ButtonExchange"), {HallLoginUI_CDKey::WindowPath}},
        {menu("ButtonWeeklySignIn"), {UISignWnd::WindowPath}},
        {menu("ButtonCustomerService"), {HallFeedback::WindowPath}},
        {menu("ButtonMailbox"), {UIEmailWnd::WindowPath}},
        {menu("ButtonServerRanks"), {HallLoginUI_Rank::WindowPath}},
        {menu("ButtonFriendRanks"), {UIFriendRankWnd::WindowPath}},
        {menu("ButtonSafe"), {UISafeDepositWnd::WindowPath}},
        {menu("ButtonVipClub"), {VIPLogicUI::WindowPath, VipDetailWnd::WindowPath}},
        // The main page's own.
        {{"ButtonEntertainment"}, {HallLoginUI_Room::WindowPath}},
        {{"ButtonMatch"}, {HallMatch::WindowPath}},
        {{"ButtonFreeMatch"}, {}, KeyText("MatchButtonText16")},
        {{"ButtonFishCoin"}, {ConvertFishCoin::WindowPath}},
        {{"ButtonSmallGames"}, {}, "功能暂未开放"},
        // The match page's: only the free race is open, from level 3.
        {{"ButtonMatch", "widget/FreeRace"}, {}, KeyText("MatchButtonText16")},
        {{"ButtonMatch", "widget/FullMatch"}, {}, KeyText("MatchButtonText17")},
        {{"ButtonMatch", "widget/GrandPrix"}, {}, KeyText("MatchButtonText17")},
    };
    for (const Lead& lead : leads) {
        // The half second after a tap lets the menu or page that it opens appear before the next
        // tap looks for a button there.
        for (const std::string_view tap : lead.Taps) {
            game.Tap(tap);
            game.RunFor(0.5f);
        }
        // Names the row in the failure messages. Taps must hold at least one entry, as back() and
        // front() on an empty vector are undefined.
        const std::string_view button = lead.Taps.back();
        // Each window gets another half second. For ButtonVipClub the first is checked a second
        // after the last tap and the second at one and a half.
        for (const std::string_view path : lead.Opens) {
            game.RunFor(0.5f);
            EXPECT_TRUE(game.IsOpen(path)) << button << " -> " << path;
        }
        if (!lead.Says.empty()) {
            EXPECT_TRUE(game.ShowsText(lead.Says)) << button << " -> " << lead.Says;
        }
        // The menu folds by scaling to zero width. One left open would also upset the next menu
        // row, which taps ButtonAnchor to open it.
        if (lead.Taps.front() == "ButtonAnchor") {
            EXPECT_EQ(game.Find("Obj")->Scale().x, 0) << button << " closes the menu";
        }
        BackToMainPage(game, lead);
    }
}

// Back closes what lies on top and returns to the page that it was opened from, and from there to the main page. Where
// a window covers the bar, its own close button does what back does.
// A double click on a button that opens the shop asks for the shop's packages once, while the first ask waits on a slow
// line; each of the bar's shop buttons does.
TEST(HallBarButtons, ADoubleClickOnAShopButtonAsksForThePackagesOnce) {
    Game game;
    ReachMainPage(game);
    // With no answer ever coming, the first ask is still pending when the second tap lands, so a
    // repeated ask would show in the request log.
    game.Server().Tap().httpOverrides["V1_E_005"] = sandbox::HttpReply::NoAnswer();
    // The log runs on through the whole game, so the expected count grows by one per button, from
    // 1 at ButtonGold to 4 at ButtonShop.
    std::size_t asked = 0;
    for (const std::string_view button : {"ContainerTop/Tween/ButtonGold", "ContainerTop/Tween/ButtonGems",
                                          "ContainerTop/Tween/ButtonRedPacket", "ContainerBottom/ButtonShop"}) {
        game.DoubleTap(button);
        game.RunFor(0.5f);
        EXPECT_TRUE(game.IsOpen(PayLogicUI::WindowPath)) << button;
        EXPECT_EQ(game.Server().Tap().WebRequests("V1_E_005").size(), ++asked) << button;
        // The next button must start with the shop closed. Opening it again has to ask afresh,
        // although the last ask was never answered.
        WindowsManager::Instance().DestroyWindow(PayLogicUI::WindowPath);
        game.RunFor(0.5f);
    }
}

// Goes into each window by taps and comes out again by taps, checking what is left open at every
// step.
TEST(HallBarButtons, BackReturnsToThePageBelow) {
    constexpr std::string_view Back = "Tween/BackButton";
    constexpr std::string_view Main = HallLogicUI_Main::WindowPath;
    constexpr std::string_view Rooms = HallLoginUI_Room::WindowPath;
    struct Visit {
        std::vector<std::string_view> Opening;
        // The window on top after the last opening tap. The first step home must close it, and it
        // must stay closed through the later steps.
        std::string_view Over;
        // Each tap on the way home, and the window that it leaves open.
        std::vector<std::pair<std::string_view, std::string_view>> Home;
    };
    // From the rooms, the bag takes two steps home, first to the rooms and then to the main page.
    // The quests opened from the same place go straight to the main page in one.
    const Visit visits[]{
        {{"ButtonEntertainment", "OwnBag"}, UIBagWnd::WindowPath, {{Back, Rooms}, {Back, Main}}},
        {{"ButtonEntertainment", "ButtonFriends"},
         FriendWndUI::WindowPath,
         {{"FriendSysWidget0/Close", Rooms}, {Back, Main}}},
        {{"ButtonEntertainment", "ButtonRanking"},
         HallLoginUI_NewRank::WindowPath,
         {{"NewPanelRanking/Close", Rooms}, {Back, Main}}},
        {{"ButtonEntertainment", "ButtonQuest"}, Logic_RenWu::WindowPath, {{Back, Main}}},
        {{"ButtonFreeMatch"}, HallLoginUI_Contest::WindowPath, {{"ContestWind/Close", Main}}},
        {{"ButtonMatch", "widget/FreeRace"},
         HallLoginUI_Contest::WindowPath,
         {{"ContestWind/Close", HallMatch::WindowPath}, {Back, Main}}},
        {{"ButtonSlots"}, GameLogicMgr::WindowPath, {{"RelaxEnterWnd/mask", Main}}},
        {{"ContainerBottom/ButtonShop"}, PayLogicUI::WindowPath, {{"ShopSysWndUI0/CloseBtn", Main}}},
        {{"ContainerBottom/ButtonShop", "RecordBtn"},
         UIShopRecordWnd::WindowPath,
         {{"UIShopRecordWnd/CloseBtn", PayLogicUI::WindowPath}, {"ShopSysWndUI0/CloseBtn", Main}}},
        {{"ButtonAnchor", "ButtonMailbox"}, UIEmailWnd::WindowPath, {{"UIEmailWnd/Close", Main}}},
    };
    Game game;
    ReachMainPage(game);
    // Below this level ButtonFreeMatch and widget/FreeRace show a text in place of the contest
    // list, and their visits would stop at the first check.
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    for (const Visit& visit : visits) {
        for (const std::string_view tap : visit.Opening) {
            game.Tap(tap);
            game.RunFor(1);
        }
        // An assertion that ends the test, because the way home cannot be tapped if the window
        // never opened.
        ASSERT_TRUE(game.IsOpen(visit.Over)) << visit.Over;
        for (const auto& [tap, below] : visit.Home) {
            game.Tap(tap);
            game.RunFor(1);
            EXPECT_FALSE(game.IsOpen(visit.Over)) << visit.Over;
            EXPECT_TRUE(game.IsOpen(below)) << visit.Over << ": " << tap << " returns to " << below;
        }
        // The visits share one game, so each has to end with the bar in working order for the next
        // one's first tap.
        EXPECT_TRUE(game.CanTap("ButtonSlots") && game.CanTap("ButtonShop")) << visit.Over << ": the main page's bar";
        EXPECT_FALSE(game.IsShown("ContainerTop/Tween/BackButton")) << visit.Over;
    }
}

// The panels lie over each other: closing matchGZ or matchRanking must leave matchAward up, since
// the next tap is on one of its buttons.
TEST(HallBarButtons, TheMatchListsPanelsOpenAndClose) {
    Game game;
    ReachMainPage(game);
    Me().SetLevel(HallLoginUI_Contest::FirstLevel);
    game.Tap("ButtonFreeMatch");
    game.RunFor(2);
    // Read from the list before the tap, so the panel's title is compared with whatever match
    // stands there rather than with a fixed name.
    const std::string name = game.Text("matchitem/matchName");
    game.Tap("matchitem");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("matchAward/bg/Title2"), name);
    game.Tap("matchAward/Button/gz");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Text("matchGZ/Label").empty());
    game.Tap("matchGZ/Close");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("matchGZ"));
    game.Tap("matchAward/Button/ph");
    // The standings may come back empty or with rows, and either counts as their arrival.
    game.RunUntil(
        [&] { return game.IsShown("matchRanking/NoneMail") || game.IsShown("Scroll View/Grid/MatchRanking"); },
        "the standings");
    game.Tap("matchRanking/Close");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("matchRanking"));
    game.Tap("matchAward/Button/CloseBtn");
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsShown("matchAward"));
    // A row's button is called "false" before the player signs up and "ture" after, as the sign-up
    // test in bar_test.cpp taps them. Opening and closing the panels must not have signed the
    // player up.
    EXPECT_TRUE(game.CanTap("matchitem/false")) << "the list again";
}

}  // namespace
