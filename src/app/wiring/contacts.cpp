// What the managers of mail, searches, chat and the loudspeaker ask of the windows.
#include "app/wiring/wiring.h"
#include "core/windows/windows_manager.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_query.h"
#include "player_data/mail/role_mail.h"
#include "player_data/messages/role_message.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "social/chat/room_send_msg_wnd_ui.h"
#include "social/friends/name_card.h"
#include "social/info/ui_information_wnd.h"
#include "social/mail/ui_email_wnd.h"

namespace {

// The mailbox, gift and bag windows are looked up when a hook is called, not when it is connected.
// A window opened later is therefore found, and news for a closed one is dropped.
const Wiring Connect([] {
    RoleMail::SystemMailLoaded = [] {
        if (const auto mailbox = UIEmailWnd::Instance)
            mailbox->ShowSystemMaill();
    };
    RoleMail::MailboxChanged = [] {
        if (const auto mailbox = UIEmailWnd::Instance)
            mailbox->Updatemaill();
    };

    RoleQuery::FoundBySearch = [](const tagQueryDetailRoleInfo& player) {
        if (const auto give = UIGiveWnd::Instance)
            give->YYPanel(QueryRole(player));
    };
    // Opens nothing when LivesHere refuses the window's path. The player is captured by value, so
    // the data stays valid even if the window is ready only after this call has returned.
    RoleQuery::ShowInformation = [](const tagQueryDetailRoleInfo& player) {
        if (!WindowsManager::LivesHere(UIInformationWnd::WindowPath))
            return;
        WindowsManager::Instance().Open<UIInformationWnd>(
            Forever(), [player](UIInformationWnd& window) { window.SetInfo(player); });
    };
    // Unlike the search result above, which only an open gift window receives, this asks for a
    // card without testing for an open one.
    RoleQuery::ShowNameCard = [](const tagQueryDetailRoleInfo& player) { NameCard::OpenFor(player); };

    RoleChar::TableMessageReceived = [](const tagRoleCharInfo& message) { RoomSendMsgWndUI::AddNewMsg(message); };
    RoleMessage::HornMessageSent = [] {
        if (const auto bag = UIBagWnd::Instance)
            bag->CloseHornPanel();
    };
});

}  // namespace
