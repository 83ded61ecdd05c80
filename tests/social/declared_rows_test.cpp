// The rows and parts of the social windows declare their widgets as the windows do, but no window's table holds them:
// each is held here against the template in its window's layout that it is copied from, so that a node renamed there
// fails this test and not a player.
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"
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

namespace {

struct RowTemplate {
    std::string_view Row;
    std::string_view Layout;
    std::string_view Template;  // Under the layout's root.
    std::vector<DeclaredWidget> Widgets;
};

TEST(SocialRows, EveryDeclaredWidgetIsInItsRowsTemplate) {
    const Game game;
    constexpr std::string_view friends = FriendWndUI::WindowPath;
    const RowTemplate rows[] = {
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
    };
    for (const RowTemplate& row : rows) {
        SCOPED_TRACE(row.Row);
        const std::shared_ptr<Prefab> layout = Resources::Load<Prefab>(row.Layout);
        ASSERT_TRUE(layout);
        const Ref<Node> copied = layout->Root().TryFind(row.Template);
        ASSERT_TRUE(copied) << row.Layout << " has no " << row.Template;
        EXPECT_FALSE(row.Widgets.empty());
        for (const DeclaredWidget& widget : row.Widgets) {
            EXPECT_TRUE(widget.Holds(*copied, widget.Path))
                << row.Row << " declares " << widget.Path << ", which " << row.Template << " lacks";
        }
    }
}

}  // namespace
