/*
 * Plays a guest's visit to the web mail window through taps on named nodes, and reads the outcome
 * from the mail models, the rows and the labels. The first test needs no game and checks only how
 * a mail's fields become text. The others log on, call OpenWebMail and then use one index for a
 * mail and its row. They build on the guest's four mails, of which 0 and 2 are plain while 1 and 3
 * hold gold. Where a result depends on the server, the game has to run on before it is checked.
 */
#include <gmock/gmock.h>

#include "player/roles/role_me.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "sandbox/sandbox.h"
#include "social/mail/ui_email_new_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

namespace {

TEST(WebMailText, GoldAndDatesReadAsTheyShould) {
    struct Case {
        std::string gold;
        std::string shown;
    };
    // Thousands are cut off, not rounded: 1999 gives X1K, not X2K. Text that is no number, such as
    // "lots", counts as 0.
    for (const Case& c : {Case{"999", "X999"}, {"1000", "X1K"}, {"1999", "X1K"}, {"lots", "X0"}, {"", "X0"}}) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(MailInfoModel{.gold = c.gold}.GoldText(), c.shown);
    }
    EXPECT_EQ(MailInfoModel{.createtime = "2026-01-05 10:20:00"}.Date(), "2026-01-05");
    EXPECT_EQ(MailInfoModel{.createtime = "yesterday"}.Date(), "");
    // An id is all or nothing: "7a" gives no id, rather than the 7 that it starts with.
    EXPECT_FALSE(MailInfoModel{.id = "7a"}.Id());
    EXPECT_EQ(MailInfoModel{.id = "12"}.Id(), 12);
}

// Needs a guest who is logged on, with ButtonMaill in reach. The window can be open while its list
// is still empty, hence the second wait: the tests index Rows() and Mails() straight after this
// call.
void OpenWebMail(Game& game) {
    game.Tap("ButtonMaill");
    game.RunUntilOpen(UIEmailNewWnd::WindowPath);
    game.RunUntil([] { return !UIEmailNewWnd::Instance->Rows().empty(); }, "the mails");
}

TEST(WebMailbox, ReadsAMailAndReceivesItsGoldOnce) {
    Game game;
    LogOnAsGuest(game);
    OpenWebMail(game);
    UIEmailNewWnd& mailbox = *UIEmailNewWnd::Instance;
    // An ASSERT, because the lines below index mail 1 and its row.
    ASSERT_EQ(mailbox.Rows().size(), 4u);
    // The same mail object is polled to the end of the test, so its read and received marks have
    // to change in place.
    const auto gift = mailbox.Mails()[1];
    ASSERT_TRUE(gift->HasGold());
    game.Tap(mailbox.Rows()[1]->m_BaseWndObject);
    EXPECT_EQ(game.Text("MailInfoPanel/MaillInfo/Reward/RewardObj/NumLabel"), "X5K");
    game.RunUntil([&] { return gift->IsRead(); }, "the mail to be marked read");

    // Reading alone gives nothing away: the coin stays until the gold is received.
    EXPECT_TRUE(mailbox.Rows()[1]->m_BaseWndObject->Find("CoinIcon")->IsActive());
    // Taken before the tap, so that the difference of 5000 further down is this mail's gold alone.
    const i64 gold = Me().GetGlobel();
    game.Tap("MailInfoPanel/MailRewardButton");
    game.RunUntil([&] { return gift->IsReceived(); }, "the gold");
    // The mark on the mail and the player's balance are separate results, so each has its own
    // wait.
    game.RunUntil([&] { return Me().GetGlobel() == gold + 5000; }, "the gold to arrive");
    game.RunUntilOpen(GetRewardWnd::WindowPath);
    EXPECT_EQ(GetRewardWnd::Instance->gold, "5000");
    game.Tap("OkButton");
    game.RunFor(0.5f);
    // With the gold received, the sprite on the reward takes over from the button, and the way
    // back is the button for mails without a reward.
    EXPECT_FALSE(mailbox.GetNode().Find("MailInfoPanel/MailRewardButton")->IsActive());
    EXPECT_TRUE(mailbox.GetNode().Find("MailInfoPanel/MaillInfo/Reward/RewardObj/Sprite")->IsActive());

    // Back in the list the mail shows that it has been read, and no longer offers gold.
    game.Tap("MailInfoPanel/MailBackNoRewardButton");
    EXPECT_TRUE(mailbox.Rows()[1]->m_BaseWndObject->Find("MailRead")->IsActive());
    EXPECT_FALSE(mailbox.Rows()[1]->m_BaseWndObject->Find("CoinIcon")->IsActive());
}

// Over a slow web service the second press of a double click would be told that the gold was received already.
TEST(WebMailbox, ADoubleClickReceivesOnce) {
    Game game;
    LogOnAsGuest(game);
    OpenWebMail(game);
    UIEmailNewWnd& mailbox = *UIEmailNewWnd::Instance;
    const auto gift = mailbox.Mails()[1];
    game.Tap(mailbox.Rows()[1]->m_BaseWndObject);
    game.RunUntil([&] { return gift->IsRead(); }, "the mail to be marked read");
    // The first request stays unanswered, so the mail cannot turn to received between the two
    // presses. Only the client itself can then hold back the second request.
    game.Server().Tap().httpOverrides["V1_E_004B"] = sandbox::HttpReply::NoAnswer();
    game.DoubleTap("MailInfoPanel/MailRewardButton");
    game.RunFor(1);
    const auto operations = game.Server().Tap().WebRequests("V1_E_004B");
    // Requests with the same operation code but another dotype are left out of the count.
    EXPECT_EQ(std::ranges::count_if(operations, [](const Json& sent) { return sent["dotype"].Text() == "02"; }), 1);
}

TEST(WebMailbox, TheDetailFrameIsAsHighAsItsMailAndTheListGetsItsOwnBack) {
    Game game;
    LogOnAsGuest(game);
    OpenWebMail(game);
    UIEmailNewWnd& mailbox = *UIEmailNewWnd::Instance;
    // Looks the node up and measures it anew at each call, since the frame changes its size
    // between calls. World rectangles let nodes under different parents be compared.
    const auto rect = [&](std::string_view path) { return mailbox.GetNode().Find(path)->Get<Widget>()->WorldRect(); };
    game.RunFor(0.5f);
    const f32 listHeight = rect("Frame").height;
    struct Case {
        std::size_t row;
        std::string content;
    };
    const std::string many(900, 'w');
    // Filled in the order of the cases: 0 is plain and short, 1 gold and short, 2 plain and long,
    // 3 gold and long.
    std::vector<f32> heights;
    // A plain mail and a gold one, each with a line and with more than the frame can hold.
    for (const Case& c : {Case{0, "Hello."}, {1, "Hello."}, {0, many}, {1, many}}) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.content.size());
        // Set before the tap, so that the detail opens with this text already in the mail.
        mailbox.Mails()[c.row]->content = c.content;
        game.Tap(mailbox.Rows()[c.row]->m_BaseWndObject);
        game.RunFor(0.5f);
        const Rect frame = rect("Frame");
        heights.push_back(frame.height);
        EXPECT_LE(frame.height, listHeight);
        EXPECT_TRUE(rect("MailInfoPanel/Paper").Contains(rect("MailInfoPanel/MailContext")));
        EXPECT_TRUE(rect("MailInfoPanel/Paper").Contains(rect("MailInfoPanel/MailTitle")));
        EXPECT_FALSE(mailbox.GetNode().Find<Label>("MailInfoPanel/MailContext")->IsCut());
        const Rect title = rect("Title");
        // The title's centre sits on the frame's edge at y + height, give or take a quarter of the
        // title's height: 10 for a title 40 high. It therefore has to move along when the frame
        // changes.
        EXPECT_NEAR(title.Center().y, frame.y + frame.height, title.height / 4);
        EXPECT_TRUE(frame.Overlaps(rect("Close")));
        const bool gold = c.row == 1;
        // Which back button is in use depends on gold that still waits. Nothing is received in
        // this test, so row 1 counts as a gold mail in both of its rounds.
        const char* back = gold ? "MailInfoPanel/MailBackButton" : "MailInfoPanel/MailBackNoRewardButton";
        EXPECT_TRUE(frame.Contains(rect(back)));
        EXPECT_FALSE(rect(back).Overlaps(rect("MailInfoPanel/Paper")));
        if (gold) {
            const Rect cell = rect("MailInfoPanel/MaillInfo/Reward/RewardObj");
            EXPECT_TRUE(frame.Contains(cell));
            EXPECT_FALSE(cell.Overlaps(rect("MailInfoPanel/Paper")));
            EXPECT_FALSE(cell.Overlaps(rect(back)));
        }
        game.Tap(back);
        // Compared exactly, since a small remainder from each visit would add up over the four
        // cases.
        EXPECT_EQ(rect("Frame").height, listHeight);
        EXPECT_NEAR(rect("Title").Center().y, rect("Frame").y + listHeight, title.height / 4);
    }
    // A line stands in a small frame, the gold's row adds to it, and a long text takes nearly the list's height.
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[3]);
    EXPECT_LT(heights[0], heights[2]);
    // For a list 600 high, the short gold mail has to stay under 450 and the long one has to
    // exceed 540.
    EXPECT_LT(heights[1], 0.75f * listHeight);
    EXPECT_GT(heights[3], 0.9f * listHeight);
}

// Tries two deletions. In the first all four mails are selected, and the gold waiting in some of
// them stops the whole deletion, plain mails included.
TEST(WebMailbox, DeletesOnlyWhatHoldsNoGoldStillWaiting) {
    Game game;
    LogOnAsGuest(game);
    OpenWebMail(game);
    UIEmailNewWnd& mailbox = *UIEmailNewWnd::Instance;
    game.Tap("MailListPanel/MailManagementButton");
    game.Tap("MailListPanel/MailAllSelectButton");
    game.Tap("MailListPanel/MailDeleteButton");
    EXPECT_TRUE(game.ShowsText("The reward has not recevied in the mail which will be deleted"));
    // Gives a deletion that was sent after all the time to shorten the list before the count.
    game.RunFor(1);
    EXPECT_EQ(mailbox.Mails().size(), 4u);

    // The two plain mails alone go; the delete view stays on.
    game.Tap("MailListPanel/MailBackButton");
    // Leaving the view and entering it again drops the selection of all four. Otherwise the gold
    // mails would still be selected and block this deletion too.
    game.Tap("MailListPanel/MailManagementButton");
    game.Tap(mailbox.Rows()[0]->m_BaseWndObject->Find("IsSelectButton"));
    game.Tap(mailbox.Rows()[2]->m_BaseWndObject->Find("IsSelectButton"));
    game.Tap("MailListPanel/MailDeleteButton");
    game.RunUntil([&] { return mailbox.Mails().size() == 2; }, "the list without them");
    EXPECT_TRUE(mailbox.isInDeleteView);
    // The mails that were 1 and 3 are now 0 and 1.
    for (const auto& mail : mailbox.Mails())
        EXPECT_TRUE(mail->HasGold());
    EXPECT_EQ(mailbox.Rows().size(), 2u);
}

TEST(WebMailbox, DeletingNothingSaysSo) {
    Game game;
    LogOnAsGuest(game);
    OpenWebMail(game);
    // Entering this view selects nothing, so the delete button finds no mail to work on and
    // answers with a message.
    game.Tap("MailListPanel/MailManagementButton");
    game.Tap("MailListPanel/MailDeleteButton");
    EXPECT_TRUE(game.ShowsText("Please select mails"));
}

}  // namespace
