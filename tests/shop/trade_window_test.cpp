// The fish-coin trade as a player meets it: the checks, a transfer and an exchange through the confirmation, the
// records and the rules, and the notices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "player/roles/role_me.h"
#include "rewards/promotion/extension_wnd.h"
#include "sandbox/features/inventory.h"
#include "shop/promotion/web_view_ui.h"
#include "tests/rig/cover.h"
#include "tests/shop/trade_test.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using namespace trade_test;

namespace {

// Reads the sandbox's own account, not what a window shows, so a test can hold the one against the
// other.
i64 Gold(const sandbox::Account& account) {
    return sandbox::Inventory::Balance(account, sandbox::Money::Gold);
}

// The text of a label of that window, shown or not.
template <class Window>
std::string ShownIn(const Ref<Window>& window, std::string_view path) {
    // The window's type is a template parameter here, so Find<Label> needs the template keyword to
    // be read as a call.
    return window->GetNode().template Find<Label>(path)->Text();
}

// The cast lets tests compare with plain int literals without mixing signed and unsigned.
int Rows(Game& game, std::string_view grid) {
    return static_cast<int>(game.Find(grid)->ChildCount());
}

}  // namespace

// The refusal comes from the trade window itself: the confirmation does not open.
// TheServiceRefusesAnAccountThatIsNotBound covers the same rule one step later.
TEST(FishCoinTrade, AGuestIsToldToBindFirst) {
    Game game;
    ReachTrade(game, false);
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "100");
    game.Tap("RightBgSprite/CommitSprite");
    RunUntilTextShown(game, "Tourist account can not initiate transaction, please bind first");
    EXPECT_FALSE(game.IsOpen(TradeExchangeComfirmInfoWnd::WindowPath));
}

TEST(FishCoinTrade, TransfersToAnotherPlayerAndKeepsARecord) {
    Game game;
    ReachTrade(game);
    sandbox::Account& me = game.Server().Player();
    sandbox::Account& bot = *game.Server().Accounts().Bots().front();
    // Both balances are taken before anything is sent, so the checks below are differences and do
    // not depend on what the sandbox gives its accounts.
    const i64 mine = Gold(me), theirs = Gold(bot);
    EXPECT_EQ(game.Text("RightBgSprite/CoinNumLabel"), std::to_string(mine));
    EXPECT_EQ(game.Text(std::string(Transfer) + "LeftCoinNumLabel"), "Balance：" + std::to_string(mine));
    // The limit is asked of the window, as it need not equal the balance. With 2000 or less to
    // spend the transfer below could not be made as written, so the test stops here.
    const i64 spendable = UITarvoFishCoinTradeWnd::Instance->Spendable();
    ASSERT_GT(spendable, 2000);

    // One coin over the limit is the smallest amount that must be refused.
    Enter(game, Transfer, BotGameId(game), BotGameId(game), std::to_string(spendable + 1));
    game.Tap("RightBgSprite/CommitSprite");
    RunUntilTextShown(game, "There are not enough gold coins");

    Enter(game, Transfer, BotGameId(game), BotGameId(game), "2000");
    OpenConfirmation(game);
    EXPECT_EQ(game.Text("WndTitle"), "Transfer confirmation");
    EXPECT_EQ(game.Text("NicknameLabel"), bot.role.NickName);
    // The leading spaces are part of the label's text, so the comparison needs them.
    EXPECT_EQ(game.Text("TransactionMoneyView/ContentLabel"), "         2000");
    // A second press while the first is on its way must not send the coins twice.
    game.DoubleTap("CommitBtn");
    RunUntilTextShown(game, "Submitted successfully");
    game.RunUntilClosed(TradeExchangeComfirmInfoWnd::WindowPath);
    game.RunFor(1);
    // Exactly 2000 leaves one account and reaches the other. A second commit from the double tap
    // would make it 4000 on both sides.
    EXPECT_EQ(Gold(me), mine - 2000);
    EXPECT_EQ(Gold(bot), theirs + 2000);
    EXPECT_EQ(game.Text("RightBgSprite/CoinNumLabel"), std::to_string(mine - 2000)) << "the window asks again";
    // The amount is emptied after a success, so another press cannot repeat the same transfer.
    EXPECT_EQ(game.Text(std::string(Transfer) + "TransactionNumInputSprite"), "");

    game.Tap("RecordListSprite");
    game.RunUntilOpen(TradeRecordListWnd::WindowPath);
    // The rows come with a reply after the window has opened, so the test waits for the row before
    // it reads its labels.
    game.RunUntil([&] { return Rows(game, "RecordScrollView/RecordGrid") == 1; }, "the record");
    EXPECT_EQ(game.Text("RecordGrid/RecordItem/NumLabel"), "2000");
    EXPECT_EQ(game.Text("RecordGrid/RecordItem/AccountTwoLabel"), BotGameId(game));
    EXPECT_FALSE(game.IsShown("NoDataSprite"));
    game.Tap("ButtonType/ExchangeToggle");
    game.RunUntil([&] { return game.IsShown("NoDataSprite"); }, "no exchanges");
    // The transfer's row must go when the kind changes; otherwise it would stand under the
    // exchange's headings.
    EXPECT_EQ(Rows(game, "RecordScrollView/RecordGrid"), 0);
    EXPECT_TRUE(game.IsShown("ExchangeTitleView"));
    // Asked again before the toggle's reply is in: only the last reply fills the list.
    game.Tap("ButtonType/TransactionToggle");
    WindowsManager::Instance()
        .GetWindowConponent<TradeRecordListWnd>(TradeRecordListWnd::WindowPath)
        ->GetRecordsListHttpRequest();
    game.RunFor(1);
    // Both replies would carry the same single transfer, so two rows here would mean that each
    // reply had filled the list.
    EXPECT_EQ(Rows(game, "RecordScrollView/RecordGrid"), 1);
    EXPECT_TRUE(game.IsShown("TransactionTitleView"));
}

// At 100 : 1 an amount of 1550 gives 15 diamonds. The odd 50 buys nothing, yet the whole 1550
// leaves the balance, as the check of the gold shows.
TEST(FishCoinTrade, ExchangesIntoDiamondsAtTheBandsRatio) {
    Game game;
    ReachTrade(game);
    sandbox::Account& me = game.Server().Player();
    const i64 mine = Gold(me);
    ShowExchange(game);
    // The two directions have views of their own in one window, and the transfer's must be hidden
    // while the exchange is up.
    EXPECT_FALSE(game.IsShown(std::string(Transfer) + "CoinNumLabel"));
    EXPECT_EQ(game.Text(std::string(Exchange) + "ExchangeRotioLabel"), "Exchange Rate100 : 1");

    Enter(game, Exchange, PlatformMember, PlatformMember, "1550");
    EXPECT_EQ(game.Text(std::string(Exchange) + "ExchangeZanshiNumNumLabel"), "15");
    OpenConfirmation(game);
    EXPECT_EQ(game.Text("WndTitle"), "Exchange confirmation");
    EXPECT_EQ(game.Text("MoneyView/ContentLabel"), "1550");
    EXPECT_EQ(game.Text("RotioView/ContentLabel"), "100 : 1");
    EXPECT_EQ(game.Text("DiamondView/ContentLabel"), "15");
    EXPECT_EQ(ShownIn(TradeExchangeComfirmInfoWnd::Instance, "IDLabel"), std::string("ID:") + PlatformMember);
    // Face 0 is the picture that stays when none is fetched, as
    // AReceiversPictureIsFetchedFromTheWebOnly shows. A different texture therefore means that the
    // receiver's picture has been loaded.
    EXPECT_NE(TradeExchangeComfirmInfoWnd::Instance->GetNode().Find<Sprite>("Head/HeadImage")->GetPicture().texture,
              GlobalHallUIMgr::Instance().GetFaceTexture(0, 0).texture)
        << "the receiver's own picture";
    game.Tap("CommitBtn");
    RunUntilTextShown(game, "Submitted successfully");
    game.RunUntilClosed(TradeExchangeComfirmInfoWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(Gold(me), mine - 1550);

    game.Tap("RecordListSprite");
    game.RunUntilOpen(TradeRecordListWnd::WindowPath);
    game.Tap("ButtonType/ExchangeToggle");
    game.RunUntil([&] { return Rows(game, "RecordScrollView/RecordGrid") == 1; }, "the record");
    // The record's columns depend on the kind: for an exchange the first account column holds the
    // diamonds and the second the platform name.
    EXPECT_EQ(game.Text("RecordGrid/RecordItem/AccountOneLabel"), "15") << "the diamonds";
    EXPECT_EQ(game.Text("RecordGrid/RecordItem/AccountTwoLabel"), PlatformMember);
}

TEST(FishCoinTrade, TheServiceRefusesAnAccountThatIsNotBound) {
    Game game;
    ReachTrade(game, false);
    // The window thinks that the account is bound; the service knows better.
    ApplictionCallback::GetInstance().isBindThirdPartyAccound = true;
    // Read after the flag is forced but before the commit, so that the last line proves that the
    // refusal cost nothing.
    const i64 mine = Gold(game.Server().Player());
    Enter(game, Transfer, BotGameId(game), BotGameId(game), "1000");
    OpenConfirmation(game);
    game.Tap("CommitBtn");
    RunUntilTextShown(game, "Tourist account can not initiate transaction, please bind first");
    game.RunFor(1);
    // A refusal leaves the confirmation open, while a success closes it. The second of waiting
    // before this gives a wrong close time to show.
    EXPECT_TRUE(game.IsOpen(TradeExchangeComfirmInfoWnd::WindowPath));
    EXPECT_EQ(Gold(game.Server().Player()), mine);
}

TEST(FishCoinTrade, AnUnknownReceiverIsRefusedByTheService) {
    Game game;
    ReachTrade(game);
    // The two entries agree, so the trade window lets the ID through and the confirmation opens.
    // That no such player exists comes out in the service's reply.
    Enter(game, Transfer, "4242", "4242", "1000");
    // OpenConfirmation cannot be used here: it waits for a nickname, and for this receiver the
    // label stays empty.
    game.Tap("RightBgSprite/CommitSprite");
    game.RunUntilOpen(TradeExchangeComfirmInfoWnd::WindowPath);
    RunUntilTextShown(game, "There is no player with this game ID.");
    EXPECT_EQ(game.Text("NicknameLabel"), "");
}

TEST(FishCoinTrade, TheRulesSwitchBetweenDirections) {
    Game game;
    ReachTrade(game);
    game.Tap("InfoView");
    game.RunUntilOpen(TradeTipInfoWnd::WindowPath);
    RunUntilTextShown(game, "Transfer rules");
    EXPECT_TRUE(game.ShowsText("cannot be taken back"));
    // Over the trade's upper half, whose words it hides whole or not at all.
    game.RunFor(0.5f);
    // The frame and the title plate are passed as two rectangles because together they are what
    // covers the trade window. A word of that window which one of them covers in part would be
    // listed, so the list must be empty.
    EXPECT_THAT(WordsCutBy({game.Find("TradeTipInfoWnd/Frame")->Get<Widget>()->WorldRect(),
                            game.Find("TradeTipInfoWnd/TitlePlate")->Get<Widget>()->WorldRect()},
                           *WindowsManager::Instance().GetWindow(UITarvoFishCoinTradeWnd::WindowPath)),
                testing::IsEmpty());
    // Both rules are shown in the same label, so its fit is checked for each text in turn.
    EXPECT_FALSE(game.Find("ContentLabel")->Get<Label>()->IsCut());
    game.Tap("ButtonType/ExchangeToggle");
    // Two frames are enough, as the switch does not wait for a reply.
    game.RunFrames(2);
    EXPECT_EQ(game.Text("WndTitle"), "Exchange rules");
    EXPECT_TRUE(game.ShowsText("diamonds on your TARVO account"));
    EXPECT_FALSE(game.Find("ContentLabel")->Get<Label>()->IsCut());
}

// The tabs and buttons along the top stand inside the frame's gold rim, the last of them too.
TEST(FishCoinTrade, ItsTabsStandInsideTheRim) {
    Game game;
    ReachTrade(game);
    const Ref<Widget> frame = game.Find("UITarvoFishCoinTradeWnd/Frame")->Get<Widget>();
    const Rect outer = frame->WorldRect();
    // The rim is 18 in the frame's own units, and the world width over the own width turns it into
    // world units. A frame 900 wide that is drawn 1.8 wide gives 18 * 1.8 / 900 = 0.036. The one
    // factor serves both axes, which holds while the frame is scaled evenly.
    const Vec2 rim = Vec2(18) * outer.width / frame->Size().x;
    const Rect inner = Rect::FromCorners(outer.Min() + rim, outer.Max() - rim);
    // The path is added to the message, as the loop's checks would otherwise look alike when one
    // fails.
    for (const char* path : {"OptionTab/TransactionTab", "OptionTab/ExchangeTab", "RecordListSprite", "InfoView"})
        EXPECT_TRUE(inner.Contains(Drawn(game.Find(path)))) << path;
}

TEST(FishCoinTrade, ATabReplyOfTheOtherDirectionIsDropped) {
    Game game;
    ReachTrade(game);
    UITarvoFishCoinTradeWnd& trade = *UITarvoFishCoinTradeWnd::Instance;
    // The exchange's reply arrives after the player has gone back to the transfer.
    trade.TransactionAndExchangeLaunchRequest();
    // The two taps follow each other with no wait for a reply between them, which is what leaves
    // the exchange's answer to arrive late.
    game.Tap("OptionTab/ExchangeTab");
    game.Tap("OptionTab/TransactionTab");
    // Two seconds give the replies time to come in. Without them an empty exchange label could
    // just mean that its reply was still on the way.
    game.RunFor(2);
    EXPECT_FALSE(trade.IsExchange());
    // Both labels are read through ShownIn because the exchange's view is hidden by now. Its label
    // stays empty if the late reply was dropped, while the transfer's has been filled by a reply
    // of its own.
    EXPECT_EQ(ShownIn(UITarvoFishCoinTradeWnd::Instance, std::string(Exchange) + "CoinNumLabel"), "");
    EXPECT_NE(ShownIn(UITarvoFishCoinTradeWnd::Instance, std::string(Transfer) + "CoinNumLabel"), "");
}

TEST(NoticeWindow, ListsTheCurrentNoticesOfEachKind) {
    Game game;
    OpenNotices(game);
    EXPECT_EQ(Rows(game, "Context/Scroll View/Grid"), 2) << "the cup that has ended is not listed";
    EXPECT_EQ(game.Text("Context/Title"), "Welcome to Morvane");
    EXPECT_FALSE(game.IsShown("Context/InscribedLabel"));
    EXPECT_FALSE(game.IsShown("Context/NoDataSprite"));
    // A row's title may show otherwise, cut to its frame or in other words: the notice's own title is shown.
    const Ref<Node> second = game.Find("Context/Scroll View/Grid")->Child(1);
    // The row's text is changed by hand, so a title copied from the row would show up as the
    // shortened one.
    second->Find<Label>("Title")->SetText("Server…");
    game.Tap(second);
    game.RunFrames(2);
    EXPECT_EQ(game.Text("Context/Title"), "Server maintenance");

    // A quick second toggle: the earlier reply must not add its rows too.
    game.Tap("ButtonType/GameActivityToggle");
    game.Tap("ButtonType/GameNoticeToggle");
    game.Tap("ButtonType/GameActivityToggle");
    // The wait is for the title because the row count cannot tell the kinds apart: notices and
    // events both have two rows.
    game.RunUntil([&] { return game.Text("Context/Title") == "Double gold weekend"; }, "the events");
    game.RunFor(1);
    // The second of waiting lets a late reply do its harm. The two activity requests ask for the
    // same events, so a list filled twice would have four rows.
    EXPECT_EQ(Rows(game, "Context/Scroll View/Grid"), 2) << "the coral cup has not begun";
    game.Tap("CloseBtn");
    game.RunUntilClosed(UINoticeWnd::WindowPath);
}

TEST(FloatingButton, RestsAtTheEdgeAfterADrag) {
    Game game;
    ReachMainPage(game);
    const Ref<Node> button = WebViewUI::Instance->SuspensionButton;
    EXPECT_EQ(button->Position(), Vec3(-640, 160, 0));
    // Both are round; there is room between their rims.
    const Rect own = button->Get<Widget>()->WorldRect(), vip = game.Find("vipBtn")->Get<Widget>()->WorldRect();
    // The world size of one layout unit, found from the button's drawn height over its own height.
    // It lets the gap be stated in layout units whatever the view's scale.
    const f32 unit = own.height / button->Get<Widget>()->Height();
    // For circles the height is the diameter, so half the sum of the heights is the sum of the
    // radii. Heights of 80 and 100 with centres 110 apart leave 110 - 90 = 20 between the rims.
    const f32 between = glm::distance(own.Center(), vip.Center()) - (own.height + vip.height) / 2;
    EXPECT_GE(between / unit, 12) << "units between the button and the VIP button";
    game.Drag("WebView/SuspensionButton", {500, -20});
    game.RunFor(1);
    // Only x is checked: the button returns to its edge sideways, and where it rests vertically is
    // left open.
    EXPECT_EQ(button->Position().x, -640) << "back to the left edge";
    // Turning the unit x axis by the button's rotation shows which way its right side points. An x
    // of -1 is half a turn, and the small tolerance allows for rounding in the rotation.
    const Vec3 facing = button->Rotation() * Vec3(1, 0, 0);
    EXPECT_NEAR(facing.x, -1, 1e-4) << "turned to face inward";
    // A plain tap must still open the window after a drag, so the drag may not leave the button in
    // a dragged state.
    game.Tap("WebView/SuspensionButton");
    game.RunUntilOpen(ExtensionWnd::WindowPath);
}

TEST(FloatingButton, WaitsForThePlayersRecord) {
    Game game;
    ReachMainPage(game);
    const u32 userId = Me().GetUserID();
    // A user ID of 0 is how the button sees that the player's record has not come yet.
    Me().SetUserID(0);
    game.Tap("WebView/SuspensionButton");
    RunUntilTextShown(game, "Please wait until you are logged on.");
    EXPECT_FALSE(game.IsOpen(ExtensionWnd::WindowPath));
    // Me() is not local to this test, so the ID that was taken away is put back at the end.
    Me().SetUserID(userId);
}

TEST(FishCoinTrade, ARecordThatIsNotAnObjectIsNoRow) {
    Game game;
    ReachTrade(game);
    // The override must be in place before the list opens, since opening it sends the request. Of
    // the three entries the number and the string are skipped, and the object after them must
    // still become a row.
    game.Server().Tap().httpOverrides["V1_E_001F"] = sandbox::HttpReply::Text(
        R"({"code":"0000","data":{"detail":[7,"x",{"gold":"5","ato":"42","status":"02","statusvalue":"Refused"}]}})");
    game.Tap("RecordListSprite");
    game.RunUntilOpen(TradeRecordListWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(Rows(game, "RecordScrollView/RecordGrid"), 1);
    // The state's words are taken from statusvalue, and this status is shown in red.
    EXPECT_EQ(game.Text("RecordGrid/RecordItem/StateLabel"), "Refused");
    EXPECT_EQ(game.Find("RecordGrid/RecordItem/StateLabel")->Get<Label>()->GetColor(), *Color::FromHex("FF0000"));
}

TEST(FishCoinTrade, ACommitBeforeTheTermsHaveComeSendsTheDiamondsOfTheAmount) {
    Game game;
    ReachTrade(game);
    ShowExchange(game);
    // Set after ShowExchange, so the ratio is already known and just the confirmation's request
    // for the terms stays without an answer.
    game.Server().Tap().httpOverrides["V1_E_001B"] = sandbox::HttpReply::NoAnswer();
    Enter(game, Exchange, PlatformMember, PlatformMember, "1550");
    // OpenConfirmation would wait for a nickname that comes with the missing answer, so the steps
    // are taken by hand.
    game.Tap("RightBgSprite/CommitSprite");
    game.RunUntilOpen(TradeExchangeComfirmInfoWnd::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("DiamondView/ContentLabel"), "") << "the terms have not come";
    game.Tap("CommitBtn");
    RunUntilTextShown(game, "Submitted successfully");
    const auto commits = game.Server().Tap().WebRequests("V1_E_001C");
    // The size is asserted before the first commit is indexed, and it also proves that one tap
    // sent one request.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0]["tarvousername"].Text(), PlatformMember);
    EXPECT_EQ(commits[0]["gold"].Text(), "1550");
    // The confirmation's own label was still empty, so the 15 must come from the amount and the
    // ratio: 1550 / 100, rounded down. An empty or zero value here would be a trade for no
    // diamonds.
    EXPECT_EQ(commits[0]["diamond"].Text(), "15");
    // The field carries the gold side of the ratio alone, without the ": 1" of the label.
    EXPECT_EQ(commits[0]["radio"].Text(), "100");
}

TEST(FishCoinTrade, AReceiversPictureIsFetchedFromTheWebOnly) {
    Game game;
    ReachTrade(game);
    ShowExchange(game);
    // The reply is well formed but for the picture's address, which names a local file. Such an
    // address must not be opened, so the default face stays.
    game.Server().Tap().httpOverrides["V1_E_001B"] = sandbox::HttpReply::Text(
        R"({"code":"0000","data":{"fina":{"tip":"Soon"},"tarvo":{"nickname":"Nemo","profile_path":"file:///etc/passwd"}}})");
    Enter(game, Exchange, PlatformMember, PlatformMember, "1550");
    OpenConfirmation(game);
    // The nickname proves that the reply was read, so the default picture below is not just a sign
    // of an answer that never came.
    EXPECT_EQ(game.Text("NicknameLabel"), "Nemo");
    EXPECT_EQ(TradeExchangeComfirmInfoWnd::Instance->GetNode().Find<Sprite>("Head/HeadImage")->GetPicture().texture,
              GlobalHallUIMgr::Instance().GetFaceTexture(0, 0).texture);
}

TEST(NoticeWindow, ListsOnlyNoticesOfNowAndItsEmptySignCountsWhatCame) {
    Game game;
    ReachMainPage(game);
    // One notice is over and the other has a start that cannot be read as a time. Neither becomes
    // a row, though the second one's end lies far ahead.
    game.Server().Tap().httpOverrides["V1_E_003"] = sandbox::HttpReply::Text(
        R"({"code":"0000","data":{"detail":[{"title":"Ended","starttime":"2000-01-01 00:00:00","endtime":"2000-01-02 00:00:00"},)"
        R"({"title":"Unreadable","starttime":"soon","endtime":"2999-01-01 00:00:00"}]}})");
    game.Tap("GameNotice/GameNoticeBtn");
    game.RunUntilOpen(UINoticeWnd::WindowPath);
    game.RunFor(1);
    EXPECT_EQ(Rows(game, "Context/Scroll View/Grid"), 0);
    // The empty sign goes by the notices received, not by the rows made: two came and none is
    // listed, so it stays hidden.
    EXPECT_FALSE(game.IsShown("Context/NoDataSprite")) << "two notices came";
    EXPECT_EQ(game.Text("Context/Title"), "");

    // This reply has no detail at all, so nothing came and the sign must show. The toggle sends a
    // new request, which is why the override is replaced before the tap.
    game.Server().Tap().httpOverrides["V1_E_003"] = sandbox::HttpReply::Text(R"({"code":"0000","data":{}})");
    game.Tap("ButtonType/GameActivityToggle");
    game.RunUntil([&] { return game.IsShown("Context/NoDataSprite"); }, "the empty sign");
}
