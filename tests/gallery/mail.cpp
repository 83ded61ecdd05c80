/*
 * Prepares mail, friends and gift records on the sandbox server and opens the mail windows.
 * OpenMailbox reaches one mailbox through the bar's menu, for system mail, friends' mail and the
 * records; its scripts put their data on the server before opening it. OpenWebMail reaches the
 * other, for the list, the details and deleting, and its scripts press rows by their index.
 */
#include "sandbox/features/mail.h"

#include "net/protocol/commands/giff.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/economy/give_records.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/mail/ui_email_new_wnd.h"
#include "social/mail/ui_email_record_wnd.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/gallery/gallery.h"
#include "tests/rig/logon.h"

namespace {

void OpenMailbox(Game& game) {
    game.Tap("ButtonAnchor");
    game.Tap("ButtonMailbox");
    game.RunUntilOpen(UIEmailWnd::WindowPath);
}

const GalleryEntry systemMail("mail_system", UIEmailWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    sandbox::Mail& mail = game.Server().Get<sandbox::Mail>();
    mail.Post(game.Server().Player(), "Thanks for playing today! Here is a little extra for the sea.", 5, 2);
    // Gives the posted mail time to reach the client before the mailbox opens.
    game.RunFor(0.5f);
    OpenMailbox(game);
    game.RunFor(1);
});

const GalleryEntry friendMail("mail_friends", UIEmailWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    // Static, so the peer lives on after the script returns. A later run replaces it with a new
    // one.
    static std::unique_ptr<sandbox::Peer> sender;
    sender = std::make_unique<sandbox::Peer>(game.Server());
    game.Server().Get<sandbox::Mail>().PostFrom(sender->Me(), game.Server().Player(), "For you", 101, 300);
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), sender->Me());
    // The peer sends this itself and names the player's id, so the player is on the receiving
    // side.
    sender->Send(MakeCommand<CL_Cmd_AddRoleGiff>(game.Server().Player().Id()));
    game.RunFor(3);  // Until the tip of the new friend has gone.
    OpenMailbox(game);
    game.Tap("TogsTop/YuYouMaill");
    game.RunFor(1);
});

}  // namespace

namespace {

const GalleryEntry records("mail_records", UIEmailRecordWnd::WindowPath, [](Game& game) {
    LogOnAsGuest(game);
    static std::unique_ptr<sandbox::Peer> other;
    other = std::make_unique<sandbox::Peer>(game.Server());
    sandbox::Account& me = game.Server().Player();
    const u32 items[] = {101, 101, 101};
    for (u32 k = 0; k < 3; ++k) {
        // Only k = 1 is a gift received; 0 and 2 are given by the player. The amounts come to
        // 5000, 10000 and 15000, with times 3600 apart.
        const bool given = k != 1;
        const sandbox::Account& giver = given ? me : other->Me();
        const sandbox::Account& receiver = given ? other->Me() : me;
        // Written straight into the player's own state, so no gift has to be sent and the other
        // peer's records are not touched.
        me.State<sandbox::GiveRecords>().newestFirst.push_back({giver.Id(), giver.role.NickName, receiver.Id(),
                                                                receiver.role.NickName, 1767225600 + k * 3600,
                                                                static_cast<u16>(items[k]), 5000 * (k + 1), true});
    }
    OpenMailbox(game);
    // The give button lies under this tab, so the tab is pressed first.
    game.Tap("TogsTop/YuYouMaill");
    game.Tap("TogsTop/YuYouMaill/mask/GiveBtn");
    game.RunUntilOpen(UIEmailRecordWnd::WindowPath);
    game.RunFor(1);
});

}  // namespace

namespace {

void OpenWebMail(Game& game) {
    LogOnAsGuest(game);
    game.Tap("ButtonMaill");
    game.RunUntilOpen(UIEmailNewWnd::WindowPath);
    // An open window may still have no rows. The scripts below index Rows() directly, so they come
    // through here first.
    game.RunUntil([] { return !UIEmailNewWnd::Instance->Rows().empty(); }, "the mails");
}

const GalleryEntry webList("mail_web", UIEmailNewWnd::WindowPath, [](Game& game) {
    OpenWebMail(game);
    game.RunFor(1);
});

const GalleryEntry webDetail("mail_web_detail", UIEmailNewWnd::WindowPath, [](Game& game) {
    OpenWebMail(game);
    // Rows count from zero: this presses the second mail, and the plain one below is the third.
    game.Tap(UIEmailNewWnd::Instance->Rows()[1]->m_BaseWndObject);
    game.RunFor(1);
});

const GalleryEntry webPlainDetail("mail_web_detail_plain", UIEmailNewWnd::WindowPath, [](Game& game) {
    OpenWebMail(game);
    game.Tap(UIEmailNewWnd::Instance->Rows()[2]->m_BaseWndObject);
    game.RunFor(1);
});

const GalleryEntry webDelete("mail_web_delete", UIEmailNewWnd::WindowPath, [](Game& game) {
    OpenWebMail(game);
    game.Tap("MailListPanel/MailManagementButton");
    // Presses the select button found inside the row's own node, because in this mode a press on
    // the row itself opens nothing.
    game.Tap(UIEmailNewWnd::Instance->Rows()[0]->m_BaseWndObject->Find("IsSelectButton"));
    game.RunFor(1);
});

// Sending presses that the entries above leave where they cannot reach their request.
const SweepUnreached unreached[]{
    {"mail_web_delete", "MailGrid/MailItem",
     "while the list is being managed for deleting, a row's press opens nothing and reads nothing"},
};

}  // namespace
