/*
 * Checks the mailbox in three layers: the text helpers, called directly without a game; the
 * mailbox window with its system and friends tabs; and the window of give records that opens from
 * the friends tab. The window tests put mail, gifts or records on the sandbox server, open the
 * window by tapping as a player would, and compare rows, details and badges with what was put
 * there. The records window takes the mailbox's place while it is open, and closing it brings the
 * mailbox back.
 */
#include <limits>

#include <gmock/gmock.h>

#include "config/fish_config.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/make_command.h"
#include "player/roles/role_me.h"
#include "sandbox/features/economy/give_records.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/mail.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "shop/items/ui_item_information_wnd.h"
#include "social/mail/ui_email_record_wnd.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Looks below the mailbox's own root and also finds nodes that are switched off, which lets a test
// assert that something is hidden. The mailbox must have been opened first, since the path starts
// from its instance.
Ref<Node> At(std::string_view path) {
    return UIEmailWnd::Instance->GetNode().Find(path);
}

void OpenMailbox(Game& game) {
    game.Tap("ButtonAnchor");
    game.Tap("ButtonMailbox");
    game.RunUntilOpen(UIEmailWnd::WindowPath);
    game.RunFor(0.5f);
}

// Analysis takes the number from the first pair of braces and puts the match name with that id in
// their place. The name holds braces of its own and a later "{x}" follows, and both must come
// through untouched. An id without an entry, missing or reversed braces and a number too large for
// 32 bits each make the whole text empty.
TEST(MailText, TheFirstBracesBecomeTheNameAsItIs) {
    FishConfig& config = FishConfig::Instance();
    tagMonthStr match;
    match.MonthID = 3;
    match.MonthName = "Reef {1} Cup";
    // The configuration is shared by the whole test program, so the table is copied here and put
    // back at the end. The checks between are EXPECTs because a failing ASSERT would return before
    // that.
    const auto saved = config.m_MatchInfo.m_MonthStr;
    config.m_MatchInfo.m_MonthStr[3] = match;
    config.m_MatchInfo.m_MonthStr.erase(4);
    struct Case {
        std::string text;
        bool match;
        std::string shown;
    };
    const Case cases[] = {
        {"You won {MonthName:MonthID=3} today {x}", true, "You won Reef {1} Cup today {x}"},
        {"Place in {MonthID=4}", true, ""},
        {"No braces", true, ""},
        {"Wrong } order {3", true, ""},
        {"Too big {99999999999}", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIEmailWnd::Analysis(c.text, c.match), c.shown);
    }
    // Digits are strung together across whatever stands between them: 7, then 1, makes 71. A text
    // without digits gives 0.
    EXPECT_EQ(UIEmailWnd::Getnumbers("Name=7x1"), 71u);
    EXPECT_EQ(UIEmailWnd::Getnumbers("none"), 0u);
    config.m_MatchInfo.m_MonthStr = saved;
}

// Below ten thousand the count is written in full. Above it only whole tens of thousands remain:
// 25000 / 10000 is 2, and the other 5000 isn't shown.
TEST(MailText, AttachmentsCountInTensOfThousands) {
    EXPECT_EQ(UIEmailWnd::AttachmentCount(1000), "X1000");
    EXPECT_EQ(UIEmailWnd::AttachmentCount(9999), "X9999");
    EXPECT_EQ(UIEmailWnd::AttachmentCount(25000), "X2W");
}

TEST(MailboxWindow, TheWelcomeIsClaimedForItsGoldAndThenDeleted) {
    Game game;
    LogOnAsGuest(game);
    OpenMailbox(game);
    UIEmailWnd& mailbox = *UIEmailWnd::Instance;
    // The rows are indexed further down, so the test stops here if the welcome isn't the one mail.
    ASSERT_EQ(mailbox.SystemRows().size(), 1u);
    EXPECT_EQ(game.Text("pubilc/MaillInfo/time"), "Days left: 7");
    EXPECT_TRUE(At("pubilc/ButtonGroup/BtnGet")->IsActiveInTree());
    EXPECT_EQ(game.Text("pubilc/RedLeft/Label"), "1");
    // The attachment's icon tells what it is, and a second tap puts the tip away.
    const Ref<Node> attachment = &mailbox.Attachments().at(0)->m_IconSprite->GetNode();
    game.Tap(attachment);
    game.RunUntilOpen(UIItemInformationWnd::WindowPath);
    game.Tap(attachment);
    game.RunUntilClosed(UIItemInformationWnd::WindowPath);
    // The balance is read before the tap, so that any rise after it can be put down to the claim.
    const i64 gold = Me().GetGlobel();
    game.Tap("pubilc/ButtonGroup/BtnGet");
    game.RunUntil([&] { return Me().GetGlobel() > gold; }, "the welcome's gold");
    game.RunFor(0.5f);
    game.TryTapText("OK");
    // Claimed: only the delete button is left.
    game.Tap(mailbox.SystemRows()[0]->m_BaseWndObject);
    EXPECT_FALSE(At("pubilc/ButtonGroup/BtnGet")->IsActiveInTree());
    game.Tap("pubilc/ButtonGroup/BtnOneKeyDel");
    game.RunUntil([&] { return At("pubilc/NoneMail")->IsActiveInTree(); }, "the empty mailbox");
    // With no mail left the badge itself goes, rather than staying with a zero.
    EXPECT_FALSE(At("pubilc/RedLeft")->IsActive());
}

// A row and the details of its mail say the same of how long the mail is kept.
TEST(MailboxWindow, ARowAndItsDetailsTellTheSameAge) {
    Game game;
    LogOnAsGuest(game);
    OpenMailbox(game);
    // Mail is kept for seven days, so the label shows 7 minus the age: 0 gives 7, 6 gives 1, and 7
    // leaves nothing, which has its own wording.
    const u8 ages[] = {0, 6, 7};
    for (const u8 age : ages) {
        tagSystemMail mail;
        mail.MailID = 900 + age;
        mail.Context = std::string("Notice");
        mail.bDiffTime = age;
        // These arrive while the mailbox is already open, so its rows must grow without reopening.
        game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_AddSystemMail>(mail));
    }
    game.RunFor(0.5f);
    UIEmailWnd& mailbox = *UIEmailWnd::Instance;
    ASSERT_EQ(mailbox.SystemRows().size(), 4u);  // The welcome first.
    const char* shown[] = {"Days left: 7", "Days left: 1", "Expires today"};
    for (std::size_t k = 0; k < std::size(ages); ++k) {
        SCOPED_TRACE(static_cast<int>(ages[k]));
        // One is added to skip the welcome; the others follow in the order they were sent.
        const Ref<Node> row = mailbox.SystemRows()[k + 1]->m_BaseWndObject;
        EXPECT_EQ(row->Find<Label>("Age")->Text(), shown[k]);
        game.Tap(row);
        EXPECT_EQ(game.Text("pubilc/MaillInfo/time"), shown[k]);
    }
}

TEST(MailboxWindow, TheFriendsTabShowsAPlayersMailAndAGift) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer sender(game.Server());
    game.Server().Get<sandbox::Mail>().PostFrom(sender.Me(), game.Server().Player(), "For you", 101, 300);
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), sender.Me());
    sender.Send(MakeCommand<CL_Cmd_AddRoleGiff>(game.Server().Player().Id()));
    // Gives the peer's gift time to reach the server and the player before the mailbox is opened.
    game.RunFor(0.5f);
    OpenMailbox(game);
    game.Tap("TogsTop/YuYouMaill");
    game.RunFor(0.3f);
    UIEmailWnd& mailbox = *UIEmailWnd::Instance;
    ASSERT_FALSE(mailbox.FriendRows().empty());
    EXPECT_FALSE(mailbox.IsMaill);
    EXPECT_THAT(game.Text("pubilc/MaillInfo/Context"), testing::HasSubstr("300"));
    EXPECT_TRUE(game.ShowsText("X300"));
    // The posted mail is the first row and the gift the second; the badge counts both.
    ASSERT_EQ(mailbox.FriendRows().size(), 2u);
    EXPECT_EQ(At("pubilc/RedaRight/Label")->Get<Label>()->Text(), "2");

    // The gift: a fixed present of gold, claimed alone.
    game.Tap(mailbox.FriendRows()[1]->m_BaseWndObject);
    EXPECT_TRUE(mailbox.IsGiff);
    EXPECT_TRUE(game.ShowsText("X1000"));
    const i64 gold = Me().GetGlobel();
    game.Tap("pubilc/ButtonGroup/BtnGet");
    game.RunUntil([&] { return Me().GetGlobel() > gold; }, "the gift's gold");
    // A claimed gift leaves the tab by itself, unlike the welcome, which stays until deleted. The
    // peer's mail is the row that remains.
    game.RunUntil([&] { return mailbox.FriendRows().size() == 1; }, "the gift to leave the tab");
}

}  // namespace

namespace {

// Nine gives between the player and a peer, the newest first.
void GiveNine(Game& game, sandbox::Peer& other) {
    sandbox::Account& me = game.Server().Player();
    auto& records = me.State<sandbox::GiveRecords>().newestFirst;
    // Even records are given by the player and odd ones by the peer. The amount is 100 + k, so a
    // row's text tells which record it shows: "X103" is the fourth, given by the peer.
    for (u32 k = 0; k < 9; ++k) {
        const bool given = k % 2 == 0;
        const sandbox::Account& giver = given ? me : other.Me();
        const sandbox::Account& receiver = given ? other.Me() : me;
        records.push_back({giver.Id(), giver.role.NickName, receiver.Id(), receiver.role.NickName, 1767225600 + k * 60,
                           101, 100 + k, true});
    }
}

void OpenRecords(Game& game) {
    OpenMailbox(game);
    game.Tap("TogsTop/YuYouMaill");
    game.Tap("TogsTop/YuYouMaill/mask/GiveBtn");
    game.RunUntilOpen(UIEmailRecordWnd::WindowPath);
    game.RunFor(0.5f);
}

// Rows without a record on the current page are inactive and are left out, so the size of the
// result is the number of records on that page.
std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& row : UIEmailRecordWnd::Instance()->Rows()) {
        if (row->m_BaseWndObject->IsActive())
            texts.push_back(row->ContextLabel->Text());
    }
    return texts;
}

TEST(MailRecords, PagesByFourAndAsksTheServerOnceForMore) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer other(game.Server());
    GiveNine(game, other);
    OpenRecords(game);
    EXPECT_FALSE(UIEmailWnd::Instance->GetNode().IsActive());
    UIEmailRecordWnd& records = *UIEmailRecordWnd::Instance();
    const std::string name = other.Me().role.NickName;
    EXPECT_THAT(Shown(), testing::ElementsAre("You gave " + name + " Gold X100", name + " gave you Gold X101",
                                              "You gave " + name + " Gold X102", name + " gave you Gold X103"));
    // On the first page the left button changes nothing.
    game.Tap("Flip/left");
    EXPECT_EQ(records.FlipIndex, 1);
    game.Tap("Flip/right");
    game.Tap("Flip/right");
    EXPECT_EQ(records.FlipIndex, 3);
    // Nine records in pages of four make 4, 4 and 1.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(game.Text("Flip/Flipindex"), "3");

    // Past what is held the server is asked once; it has no more, so the page stays and the next press says so.
    game.Tap("Flip/right");
    EXPECT_TRUE(records.IsSeng);
    // Lets the server's answer arrive, as the next press depends on knowing that there is no more.
    game.RunFor(1);
    game.Tap("Flip/right");
    EXPECT_TRUE(game.ShowsText("That is the last page."));
    EXPECT_EQ(records.FlipIndex, 3);

    // Closing brings the mailbox back, and the next opening starts again from the first page.
    game.Tap("Close");
    game.RunFor(0.5f);
    EXPECT_TRUE(UIEmailWnd::Instance->GetNode().IsActive());
    // The reference taken before closing is used again below, so this relies on the window object
    // outliving its closing.
    game.Tap("TogsTop/YuYouMaill/mask/GiveBtn");
    game.RunFor(0.5f);
    EXPECT_EQ(records.FlipIndex, 1);
}

TEST(MailRecords, AGiveAtATimeNoCalendarHoldsShowsNoTimeAndTheRestOfItsRow) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer other(game.Server());
    GiveNine(game, other);
    auto& records = game.Server().Player().State<sandbox::GiveRecords>().newestFirst;
    // One time lies far beyond any calendar year and the other just before the epoch. Both are set
    // before the window opens and fetches the records; the third keeps its ordinary time for
    // comparison.
    records[0].SendTimeLog = std::numeric_limits<i64>::max();
    records[1].SendTimeLog = -1;
    OpenRecords(game);
    const auto& rows = UIEmailRecordWnd::Instance()->Rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->TimeLaebl->Text(), "");
    EXPECT_EQ(rows[1]->TimeLaebl->Text(), "");
    EXPECT_FALSE(rows[2]->TimeLaebl->Text().empty());
    EXPECT_EQ(rows[0]->ContextLabel->Text(), "You gave " + std::string(other.Me().role.NickName) + " Gold X100");
}

TEST(MailRecords, NoRecordsShowTheEmptyViewWithoutAPager) {
    Game game;
    LogOnAsGuest(game);
    OpenRecords(game);
    EXPECT_TRUE(UIEmailRecordWnd::Instance()->GetNode().Find("Bg/NoneItem")->IsActive());
    EXPECT_FALSE(UIEmailRecordWnd::Instance()->GetNode().Find("Flip")->IsActive());
}

}  // namespace
