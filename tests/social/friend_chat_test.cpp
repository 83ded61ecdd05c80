#include <gmock/gmock.h>

#include "base/format.h"
#include "core/runtime_info.h"
#include "core/windows/events_manager.h"
#include "hall/hall_logic_ui.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/chat/chat_log.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/social/chat_view.h"
#include "tests/support/temp_dir.h"
#include "ui/controls/slider.h"
#include "ui/widgets/label.h"

namespace {

using testing::ElementsAre;

void ReachHall(Game& game) {
    LogOnAsGuest(game);
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
}

void OpenChat(Game& game, std::optional<u32> friendId = std::nullopt) {
    SendMsgWndUI::OpenFor(friendId);
    game.RunUntilOpen(SendMsgWndUI::WindowPath);
    game.RunFor(0.5f);
}

std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const ChatLine& line : SendMsgWndUI::Instance->ShownLines())
        texts.push_back(line->m_ChatStr);
    return texts;
}

std::vector<sandbox::Account*> FriendsOf(Game& game) {
    return game.Server().Get<sandbox::Friends>().Of(game.Server().Player());
}

void Push(Game& game, const sandbox::Account& from, std::string_view text) {
    const i64 now = (game.Server().Time().UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
    game.Server().Send(game.Server().Player(), MakeCommand<LC_Cmd_SendCharInfo>(tagRoleCharInfo{
                                                   from.Id(), game.Server().Player().Id(), std::string(text), now}));
    game.RunFor(0.2f);
}

// Opens the chat from the hall, with the friend that it chooses by itself.
const sandbox::Account& OpenChatWithTheChosenFriend(Game& game) {
    ReachHall(game);
    OpenChat(game);
    const sandbox::Account* buddy = game.Server().Accounts().Find(SendMsgWndUI::Instance->FriendID());
    if (!buddy)
        throw std::runtime_error("the chat chose nobody");
    return *buddy;
}

TEST(FriendChat, ChoosesAFriendSendsAndHearsTheAnswerAndKeepsItAcrossARestart) {
    const TempDir folder;
    InChildProcess([&] {
        Game game({.Folder = folder.Path()});
        ReachHall(game);
        const std::vector<sandbox::Account*> friends = FriendsOf(game);
        ASSERT_GE(friends.size(), 2u);
        OpenChat(game);
        const u32 chosen = SendMsgWndUI::Instance->FriendID();
        EXPECT_NE(chosen, 0u);
        EXPECT_EQ(game.Text("Friends/FriendsState"),
                  Format("Online: {0}/{1}", SendMsgWndUI::Instance->OnlineCount(), friends.size()));
        game.Type("Friends/Button/spack", "Fancy a game?/-q3-/");
        game.Tap("Friends/Button/quick");
        EXPECT_EQ(game.Text("Friends/Button/spack"), "");
        game.RunUntil([] { return SendMsgWndUI::Instance->ShownLines().size() == 2; }, "the answer");
        const std::vector<ChatLine>& lines = SendMsgWndUI::Instance->ShownLines();
        EXPECT_TRUE(lines[0]->m_IsMySelf);
        EXPECT_FALSE(lines[1]->m_IsMySelf);
        EXPECT_EQ(lines[1]->m_UserID, chosen);
        game.RunFor(6);  // The sandbox keeps the account.
    });
    Game game({.Folder = folder.Path()});
    ReachHall(game);
    game.RunUntil([] { return PlayerRole::Instance().RoleChar().GetCharList() != nullptr; }, "the unread messages");
    OpenChat(game);  // The same friend is chosen again.
    game.RunFor(1);
    const u32 chosen = SendMsgWndUI::Instance->FriendID();
    // The server still keeps the answer, which was shown as it came: it is not shown a second time.
    ASSERT_EQ(SendMsgWndUI::Instance->ShownLines().size(), 2u);
    EXPECT_EQ(Shown().front(), "Fancy a game?/-q3-/");
    EXPECT_EQ(SendMsgWndUI::Instance->ShownLines()[1]->m_UserID, chosen);
}

TEST(FriendChat, AMessageFromAnotherFriendLightsTheirHeadUntilTheyAreChosen) {
    Game game;
    ReachHall(game);
    sandbox::Peer writer(game.Server());  // A player who is not online now.
    writer.Me().role.NickName = std::string("Longbeards");
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), writer.Me());
    writer.Disconnect();
    game.RunFor(1);
    OpenChat(game);
    sandbox::Account* other = &writer.Me();
    ASSERT_NE(SendMsgWndUI::Instance->FriendID(), other->Id());
    const std::string head = Format("{0}", other->Id());
    EXPECT_EQ(game.Find(head + "/name")->Get<Label>()->Text(), "Longbear...");

    writer.Reconnect();
    CL_Cmd_SendCharInfo line;
    line.MessageInfo.SrcUserID = other->Id();
    line.MessageInfo.DestUserID = game.Server().Player().Id();
    line.MessageInfo.MessageInfo = std::string("psst");
    writer.Send(line);
    writer.Send(line);  // The same again, in the same second: it is said twice, so it is shown twice.
    game.RunFor(0.5f);
    EXPECT_TRUE(game.IsShown(head + "/red"));
    EXPECT_TRUE(Shown().empty());
    game.Tap(head);
    game.RunFor(0.5f);
    EXPECT_EQ(SendMsgWndUI::Instance->FriendID(), other->Id());
    EXPECT_THAT(Shown(), ElementsAre("psst", "psst"));
    EXPECT_FALSE(game.IsShown(head + "/red"));
    EXPECT_FALSE(PlayerRole::Instance().RoleChar().m_CharArrayList.contains(other->Id()));
}

// A line typed and not sent waits in its friend's box, and the next friend's box starts empty.
TEST(FriendChat, ADraftStaysWithItsFriend) {
    Game game;
    const sandbox::Account& first = OpenChatWithTheChosenFriend(game);
    const std::vector<sandbox::Account*> friends = FriendsOf(game);
    const auto other = std::ranges::find_if(friends, [&](const auto* buddy) { return buddy != &first; });
    ASSERT_NE(other, friends.end());
    const std::string otherHead = Format("{0}", (*other)->Id());
    game.Type("Friends/Button/spack", "See you at the reef");

    game.Tap(otherHead);
    game.RunFor(0.5f);
    ASSERT_EQ(SendMsgWndUI::Instance->FriendID(), (*other)->Id());
    EXPECT_EQ(game.Text("Friends/Button/spack"), "");
    game.Type("Friends/Button/spack", "Hi");

    game.Tap(Format("{0}", first.Id()));
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Friends/Button/spack"), "See you at the reef");
    game.Tap(otherHead);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Friends/Button/spack"), "Hi");
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendCharInfo), 0u);
}

TEST(FriendChat, AConversationKeepsTwentyOneLinesOnScreenAndInItsHistory) {
    Game game;
    const sandbox::Account& buddy = OpenChatWithTheChosenFriend(game);
    const u32 chosen = buddy.Id();
    // A change of state told twice is counted once.
    const u16 online = SendMsgWndUI::Instance->OnlineCount();
    for (int k = 0; k < 2; ++k)
        EventsManager::UINotificationEvents(UIEvent::UpdateFriendsState, chosen);
    EXPECT_EQ(SendMsgWndUI::Instance->OnlineCount(), online);

    for (int k = 1; k <= 23; ++k)
        Push(game, buddy, Format("message {0}", k));
    ASSERT_EQ(SendMsgWndUI::Instance->ShownLines().size(), 21u);
    EXPECT_EQ(Shown().front(), "message 3");
    const Bytes file = RuntimeInfo::GetLocalChatFile(RuntimeInfo::GetChatLogFileName(Me().GetUserID(), chosen)).value();
    EXPECT_EQ(ChatLog::Decode(ChatLogKind::Friend, file).Lines.size(), 21u);
}

// The first line's time stands above its head: a short conversation shows it whole, as it does when the friend's reply
// comes and when the window is opened again; a long one keeps its newest line in view.
TEST(FriendChat, AShortConversationIsSeenWholeAfterAReplyAndWhenOpenedAgain) {
    Game game;
    const sandbox::Account& buddy = OpenChatWithTheChosenFriend(game);
    const u32 chosen = buddy.Id();
    const auto allInView = [&](std::size_t count) {
        game.RunFor(1);  // The scrolling has settled.
        const std::vector<ChatLine>& lines = SendMsgWndUI::Instance->ShownLines();
        ASSERT_EQ(lines.size(), count);
        for (const ChatLine& line : lines)
            EXPECT_TRUE(LiesInView(line, SendMsgWndUI::Instance->GetNode())) << line->m_ChatStr;
    };
    Push(game, buddy, "Are you at the reef tonight?");
    allInView(1);
    game.Type("Friends/Button/spack", "Yes, bring freezes/-q3-/");
    game.Tap("Friends/Button/quick");
    game.RunUntil([] { return SendMsgWndUI::Instance->ShownLines().size() == 3; }, "the friend's reply");
    allInView(3);

    game.Tap("Close");
    game.RunUntilClosed(SendMsgWndUI::WindowPath);
    OpenChat(game, chosen);
    allInView(3);

    for (int k = 1; k <= 6; ++k)
        Push(game, buddy, Format("message {0}", k));
    game.RunFor(1);
    const std::vector<ChatLine>& lines = SendMsgWndUI::Instance->ShownLines();
    EXPECT_FALSE(LiesInView(lines.front(), SendMsgWndUI::Instance->GetNode()));  // Scrolled away, so it can be cut.
    EXPECT_TRUE(LiesInView(lines.back(), SendMsgWndUI::Instance->GetNode()));

    // A reader who has gone back to the first line stays there while more come.
    game.Scroll("Friends/ChatsView", 20);
    game.RunFor(1);
    ASSERT_TRUE(LiesInView(lines.front(), SendMsgWndUI::Instance->GetNode()));
    for (int k = 7; k <= 9; ++k)
        Push(game, buddy, Format("message {0}", k));
    game.RunFor(1);
    EXPECT_TRUE(LiesInView(lines.front(), SendMsgWndUI::Instance->GetNode()));
    EXPECT_FALSE(LiesInView(lines.back(), SendMsgWndUI::Instance->GetNode()));
    EXPECT_FLOAT_EQ(game.Find("Friends/chatbar")->Get<Slider>()->Value(), 0.022f);  // Off its very end.
}

// A slow frame gathers the window's events into one batch: the click that focuses the input, the keys, the click on
// Send. Each edge alone is a case of its own: the keys and the press that blurs, and the focusing press and the keys.
struct HastyLine {
    const char* Name;
    bool FocusAlone;
    bool SendAlone;
};

void PrintTo(const HastyLine& line, std::ostream* out) {
    *out << line.Name;
}

class FriendChatTypedInOneBatch : public testing::TestWithParam<HastyLine> {};

TEST_P(FriendChatTypedInOneBatch, SendsEveryLetter) {
    const std::string line = "Tight lines from the reef";
    Game game;
    OpenChatWithTheChosenFriend(game);
    const Vec2 input = game.Reach("Friends/Button/spack");
    const Vec2 send = game.Reach("Friends/Button/quick");
    if (GetParam().FocusAlone) {
        game.Feed(EventBatch().Tap(input));
        game.RunFrames(5);
    }
    EventBatch batch;
    if (!GetParam().FocusAlone)
        batch.Tap(input);
    batch.Type(line);
    if (!GetParam().SendAlone)
        batch.Tap(send);
    game.Feed(batch);
    if (GetParam().SendAlone) {
        game.RunFrames(5);
        game.Feed(EventBatch().Tap(send));
    }
    game.RunUntil([&] { return !game.Server().Tap().received.All<CL_Cmd_SendCharInfo>().empty(); }, "the line");
    game.RunFor(0.5f);
    const auto sent = game.Server().Tap().received.All<CL_Cmd_SendCharInfo>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent.front().MessageInfo.MessageInfo), line);
    EXPECT_EQ(Shown().front(), line);  // The friend's answer may follow.
    EXPECT_EQ(game.Text("Friends/Button/spack"), "");
}

INSTANTIATE_TEST_SUITE_P(, FriendChatTypedInOneBatch,
                         testing::Values(HastyLine{"TheTapTheKeysAndSend", false, false},
                                         HastyLine{"TheKeysAndTheTapThatBlurs", true, false},
                                         HastyLine{"TheTapThatFocusesAndTheKeys", false, true}),
                         [](const testing::TestParamInfo<HastyLine>& info) { return std::string(info.param.Name); });

TEST(FriendChat, WithoutFriendsItSaysSoAndOffersNoInput) {
    Game game;
    ReachHall(game);
    for (const sandbox::Account* friendAccount : FriendsOf(game))
        PlayerRole::Instance().RelationManager().DelRelation(friendAccount->Id());
    game.RunUntil(
        [] {
            const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
            return friends && friends->empty();
        },
        "no friends");
    OpenChat(game);
    EXPECT_TRUE(game.ShowsText("You have no friends to chat with yet. Find some under Add Friend!"));
    EXPECT_FALSE(game.IsShown("Friends/Button/spack"));
    EXPECT_FALSE(game.IsShown("Friends/NoLines"));  // That the friends are missing is the news.
}

}  // namespace
