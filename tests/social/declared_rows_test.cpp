// The rows and parts of the social windows declare their widgets as the windows do, but no window's table holds them:
// each is held here against the template in its window's layout that it is copied from, so that a node renamed there
// fails this test and not a player.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "social/chat/room_send_msg_wnd_ui.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/name_card.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/friends/view_wnd_ui.h"
#include "social/mail/ui_email_new_wnd.h"
#include "social/mail/ui_email_record_wnd.h"
#include "social/mail/ui_email_wnd.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

namespace {

TEST(SocialRows, EveryDeclaredWidgetIsInItsRowsTemplate) {
    const Game game;
    constexpr std::string_view friends = FriendWndUI::WindowPath;
    ExpectRowsInTheirLayouts({
        {"UIEmaillItemInfo", UIEmailWnd::WindowPath, "Panel/SystemMailPanel/Scroll View/Item",
         DeclaredWidgetsOf<UIEmaillItemInfo>()},
        {"UImailRewardEvent", UIEmailWnd::WindowPath, "pubilc/MaillInfo/Reward/RewardObj",
         DeclaredWidgetsOf<UImailRewardEvent>()},
        {"UIMailListItemElement", UIEmailWnd::WindowPath, "MailListPanel/MailScrollView/MailItem",
         DeclaredWidgetsOf<UIMailListItemElement>()},
        {"UIMailListItemNewElement", UIEmailNewWnd::WindowPath, "MailListPanel/MailScrollView/MailItem",
         DeclaredWidgetsOf<UIMailListItemNewElement>()},
        {"UIEmailRecordElement", UIEmailRecordWnd::WindowPath, "Item", DeclaredWidgetsOf<UIEmailRecordElement>()},
        {"UIFriendItemElement", friends, "UIFriendWnd/FishFriendPanel/Scroll View/Item",
         DeclaredWidgetsOf<UIFriendItemElement>()},
        {"UIApplyItemElement", friends, "UIFriendWnd/ApplyListPanel/Scroll View/Item",
         DeclaredWidgetsOf<UIApplyItemElement>()},
        {"ViewWndUI", friends, "UIFriendWnd/NearFriendPanel/Scroll View/Item", DeclaredWidgetsOf<ViewWndUI>()},
        {"ViewWndUI", SearchWndUI::WindowPath, "Scroll View/Item", DeclaredWidgetsOf<ViewWndUI>()},
        {"UIFriendRankItemElement", UIFriendRankWnd::WindowPath, "Scroll View/Item",
         DeclaredWidgetsOf<UIFriendRankItemElement>()},
        {"NameCardGiftParts", NameCard::WindowPath, "NameCardsUI/Scroll View/Clone",
         DeclaredWidgetsOf<NameCardGiftParts>()},
        {"ChatHeadParts", SendMsgWndUI::WindowPath, "Friends/HeadView/Clone", DeclaredWidgetsOf<ChatHeadParts>()},
        {"ChatLineParts", SendMsgWndUI::WindowPath, "Friends/ChatsView/Clone", DeclaredWidgetsOf<ChatLineParts>()},
        {"ChatLineParts", RoomSendMsgWndUI::WindowPath, "Friends/ChatsView/Clone", DeclaredWidgetsOf<ChatLineParts>()},
    });
}

}  // namespace
