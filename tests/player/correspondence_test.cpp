// Mail, chat, the loudspeaker, announcements, titles and the account's security.
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/commands/message.h"
#include "net/protocol/commands/operate.h"
#include "player_data/account/role_operate.h"
#include "player_data/account/role_title.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "player_data/items/role_item.h"
#include "player_data/mail/role_mail.h"
#include "player_data/messages/role_announcement.h"
#include "player_data/messages/role_message.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "tests/player/model_test.h"

namespace {

using testing::ElementsAre;

// Starts each test with both mail lists loaded, no outcomes recorded, and a counter in place of
// the reward window.
class Mailbox : public ModelTest {
protected:
    Mailbox() {
        mail.GetAllUserMail(normal, system);
        Deliver();
        // The first call only asks, so it is this second one, after the answer, that returns true
        // and sets both pointers.
        EXPECT_TRUE(mail.GetAllUserMail(normal, system));
        Forget();
        GlobalHallUIMgr::ShowCountedRewards = [this](const auto&) { ++popUps; };
    }
    // The hook is static and its lambda counts in this fixture, so it has to go before the fixture
    // does.
    ~Mailbox() override { GlobalHallUIMgr::ShowCountedRewards = nullptr; }

    RoleMail& mail = player.MailManager();
    // These point into the mail manager's own lists, so a test sees later changes without fetching
    // again. A reset followed by a fetch leaves them null until the lists are loaded anew.
    const RoleMail::NormalMails* normal = nullptr;
    const RoleMail::SystemMails* system = nullptr;
    int popUps = 0;
};

TEST_F(Mailbox, TheWelcomePaysOnceAndCanBeDeletedOnce) {
    const i64 gold = Me().GetGlobel();
    const u32 welcome = system->at(0).MailID;
    // Claimed twice before any answer arrives; the gold rises by 2000 once and one window opens.
    mail.SendGetMailItem(welcome);
    mail.SendGetMailItem(welcome);
    Deliver();
    EXPECT_TRUE(system->at(0).bIsRead);
    EXPECT_EQ(Me().GetGlobel(), gold + 2000);
    EXPECT_EQ(popUps, 1);

    mail.DelMail(welcome);
    // The first call already takes the mail out of reach, so this one fails without waiting for
    // the server.
    mail.DelMail(welcome);
    Deliver();
    EXPECT_TRUE(system->empty());
    EXPECT_THAT(outcomes, ElementsAre(UOM_Mail_DelMail_Sucess, UOM_Mail_DelMail_Failed_1));
}

TEST_F(Mailbox, ClaimingAllEmptiesOnlyItsKind) {
    // Puts a mail into the normal list, so that the claim below has something it must leave alone.
    box.Get<sandbox::Mail>().PostFrom(*box.Accounts().Bots()[0], account, "For you", 904, 2);
    SendRequest(MakeCommand<CL_Cmd_GetAllMailItem>(RoleMail::SystemKind));
    Deliver();
    EXPECT_TRUE(system->empty());
    EXPECT_EQ(normal->size(), 1u);
    EXPECT_EQ(popUps, 1);
    player.OnRoleResetOtherInfo();
    EXPECT_FALSE(mail.GetAllUserMail(normal, system));
    EXPECT_FALSE(normal);
}

TEST_F(Mailbox, AFailedSendIsNotASuccess) {
    // The first two go to the player's own id. The first of them fails for its 129 characters, so
    // the length is checked before the receiver. The third names a user who does not exist.
    mail.SendNewMailToOtherUser(account.Id(), std::string(129, 'a'));
    mail.SendNewMailToOtherUser(account.Id(), "Hello");
    mail.SendNewMailToOtherUser(7, "To nobody");
    Deliver();
    EXPECT_THAT(outcomes,
                ElementsAre(UOM_Mail_SendMail_Failed_1, UOM_Mail_SendMail_Failed_2, UOM_Mail_SendMail_Failed_3));
}

TEST_F(Mailbox, AgesStopAt250) {
    // Counting stops at 250, and a value already above that is brought down to it: 255 becomes
    // 250. It has no special meaning here, unlike in a friend's entry.
    for (const auto& [before, after] : {std::pair<u8, u8>{0, 1}, {249, 250}, {250, 250}, {255, 250}}) {
        LC_Cmd_AddNormalMail added;
        added.MailInfo.bDiffTime = before;
        Push(added);
        mail.UpdateByNewDay();
        EXPECT_EQ(normal->back().bDiffTime, after);
    }
}

using Correspondence = ModelTest;

TEST_F(Correspondence, PrivateMessagesWaitUntilTheyAreFetched) {
    RoleChar& chat = player.RoleChar();
    const u32 pal = box.Accounts().Bots()[0]->Id();
    // Asks for the list. Until the answer is delivered, sending is refused, which is the first
    // failure below.
    chat.GetCharList();
    chat.SendMessaggChar(pal, "Too early", SendMessageCharType::Text);
    Deliver();
    // A text of nothing but a space counts as empty and is the second failure.
    chat.SendMessaggChar(pal, " ", SendMessageCharType::Text);
    chat.SendMessaggChar(pal, "Hello", SendMessageCharType::Text);
    // Longer than the message field, so it goes out cut to the 257 characters checked below.
    chat.SendMessaggChar(pal, std::string(400, 'v'), SendMessageCharType::Voice);
    Deliver();
    EXPECT_THAT(outcomes, ElementsAre(UOM_RoleChar_SendChar_Failed_1, UOM_RoleChar_SendChar_Failed_2));
    EXPECT_EQ(Sent().Last<CL_Cmd_SendCharInfo>().MessageInfo.MessageInfo.size(), 257u);  // The whole field.
    EXPECT_TRUE(chat.GetCharList()->contains(pal));

    // Fetching moves the conversation from the waiting list to the stored one. It holds two
    // messages, the text and the voice message, since the refused ones left no trace.
    chat.LoadAllCharInfoByUserID(pal);
    Deliver();
    EXPECT_TRUE(chat.GetCharList()->empty());
    EXPECT_EQ(chat.m_CharArrayList.at(pal).Array.size(), 2u);
    player.OnUserLogout();
    EXPECT_TRUE(chat.m_CharArrayList.empty());
}

TEST_F(Correspondence, TableChatIsMasked) {
    FishConfig::Instance().m_ErrorString.StrList = {"eel"};
    // Only the first match is masked: "eel eel" becomes "*** eel".
    player.RoleChar().SendRoomMessageChar(account.Id(), "eel eel", SendMessageCharType::Text);
    Deliver();
    EXPECT_EQ(Sent().Count(CMD_TABLE_CHAT), 1u);
    EXPECT_EQ(Sent().Last<LC_Cmd_SendCharInfo>().MessageInfo.MessageInfo, "*** eel");
}

TEST_F(Correspondence, ALoudspeakerMessageNamesItsSenderAndComesBack) {
    player.ItemManager().GetAllItemMap();
    // Sending uses up an item of this kind, so without the grant the message would be refused. The
    // item list is requested beforehand.
    box.Get<sandbox::Inventory>().Grant(account, 1800, 1);
    Me().SetNickName("Ann");
    Deliver();
    EXPECT_FALSE(player.RoleMessage().SendMessageToServer("", 0, 1, 1));
    EXPECT_TRUE(player.RoleMessage().SendMessageToServer("Ahoy!", 0, 1, 1));
    Deliver();
    EXPECT_EQ(Sent().Last<CL_Cmd_SendMessage>().Message, "【Ann】/lb:Ahoy!");
    // Counted in characters: 5 for the bracketed name, 4 for "/lb:" and 5 for "Ahoy!" make 14. In
    // UTF-8 bytes it would be 18, as each bracket takes three.
    EXPECT_EQ(Sent().Last<CL_Cmd_SendMessage>().MessageSize, 14);
    EXPECT_THAT(events, testing::Contains(MET_Notice_Once));
    // Asks for more items than the player can have, so the same text that went out before is
    // refused now.
    FishConfig::Instance().m_SystemConfig.SendMessageItemSum = 60000;
    EXPECT_FALSE(player.RoleMessage().SendMessageToServer("Ahoy!", 0, 1, 1));
}

TEST_F(Correspondence, TheNewestAnnouncementsAreKept) {
    FishConfig::Instance().m_SystemConfig.AnnouncementSum = 2;
    RoleAnnouncement& announcements = player.RoleAnnouncement();
    EXPECT_FALSE(announcements.GetAllAnnouncementList());
    Deliver();
    // With room for two, the third announcement pushes out the first. The list runs from newest to
    // oldest, hence 3 and then 2.
    for (u8 shop = 1; shop <= 3; ++shop)
        Push(MakeCommand<LC_Cmd_SendNewAnnouncementOnce>(AnnouncementOnce{{}, shop, 0}));
    using testing::Field;
    EXPECT_THAT(*announcements.GetAllAnnouncementList(),
                ElementsAre(Field(&AnnouncementOnce::ShopID, 3), Field(&AnnouncementOnce::ShopID, 2)));
}

TEST_F(Correspondence, OnlyAnOwnedTitleIsWorn) {
    RoleTitle& titles = player.TitleManager();
    // Nothing is loaded yet, so the title does not count as owned.
    EXPECT_FALSE(titles.ChangeCurreyTitle(1));
    titles.GetAllTitle();
    Deliver();
    EXPECT_TRUE(titles.ChangeCurreyTitle(1));
    Deliver();
    EXPECT_EQ(Me().GetTitleID(), 1);
    // Once the server takes the title away, choosing it fails again, although it was accepted
    // before.
    Push(MakeCommand<LC_Cmd_DelRoleTitle>(u8{1}));
    EXPECT_FALSE(titles.ChangeCurreyTitle(1));
}

TEST_F(Correspondence, BindingChecksWhatItsKindNeeds) {
    const std::string card(18, '1');
    // "海a" and "海洋" both have two characters, but BindPhone accepts only the second, while
    // password accepts the first as well. Cipher ignores the name and still checks the identity
    // number, so "123" is refused. A hyphen in the password stops the request even when the rest
    // is in order.
    const struct {
        std::string name, identity, password;
        BindPhoneType kind;
        bool sent;
    } cases[] = {
        {"海", card, "secret", BindPhoneType::password, false},
        {"海a", card, "secret", BindPhoneType::BindPhone, false},
        {"海a", card, "secret", BindPhoneType::password, true},
        {"海洋", card, "secret", BindPhoneType::BindPhone, true},
        {"", card, "secret", BindPhoneType::Cipher, true},
        {"", "123", "secret", BindPhoneType::Cipher, false},
        {"海洋", card, "se-cret", BindPhoneType::BindPhone, false},
    };
    for (const auto& [name, identity, password, kind, sent] : cases) {
        Forget();
        bool enabled = true;
        player.RoleOperate().OnBindPhone(name, identity, 1, password, 13'800'000'000, 86, kind,
                                         [&](bool on) { enabled = on; });
        Deliver();
        EXPECT_EQ(Sent().Count(CMD_CL_BindPhone), sent ? 1u : 0u) << name << identity << password;
        // The callback has to switch the button off when a request goes out and leave it on when
        // the input is refused, so that the player can correct it.
        EXPECT_NE(enabled, sent);
    }
}

TEST_F(Correspondence, OnlyTheSecondPasswordSucceedsWithZero) {
    // Neither 0 with 0 nor 57 with 11 sets the flag, and the two together record a single failure.
    // Only 0 with 11 sets it.
    Push(MakeCommand<LC_Cmd_UnBindPhone>(u8{0}, u8{0}));
    Push(MakeCommand<LC_Cmd_UnBindPhone>(u8{57}, u8{11}));
    EXPECT_FALSE(Me().GetHasSendPass());
    EXPECT_THAT(outcomes, ElementsAre(UOM_Operate_BindPhone_Failed_2));
    Push(MakeCommand<LC_Cmd_UnBindPhone>(u8{0}, u8{11}));
    EXPECT_TRUE(Me().GetHasSendPass());
}

}  // namespace
