/*
 * Plays the friends window and the windows reached from it: the list with its pages, gifts and
 * deleting, the nearby tab, the requests, the search and the greeting sent with a request. Tests
 * log on, open the window with OpenFriends or go straight to the window they need, press what a
 * player would press, and read both the screen and the server's tap. To stand for a slow line, a
 * test mutes the type of the server's answer: the command still arrives and is counted, but the
 * client hears nothing. That is how the double click tests show that a second press sends no
 * second command.
 */
#include "sandbox/features/friends.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/relation_request.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_giff.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "sandbox/features/bots.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "social/info/ui_information_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/support/expected_errors.h"
#include "tests/support/named_cases.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// The label that reads page and page count, such as "2/3".
constexpr std::string_view Flip = "UIFriendWnd/Flip/Flipindex";

// To be called from the hall after the logon. The friends have to be known first, so that the
// window opens with its list; the reference returned is good while the window is open.
FriendWndUI& OpenFriends(Game& game) {
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    game.Tap("ButtonFriends");
    game.RunUntilOpen(FriendWndUI::WindowPath);
    game.RunFor(0.5f);
    return *FriendWndUI::Instance;
}

// Logs on, opens the friends, and gives the first friend's row once its gift button knows whether the day's gift was
// given.
std::shared_ptr<UIFriendItemElement> FirstRowToGive(Game& game) {
    LogOnAsGuest(game);
    const std::shared_ptr<UIFriendItemElement> row = OpenFriends(game).FriendRows()[0];
    // An assertion that ends a test cannot stand in a function that returns a value, so a missing
    // friend gives an empty pointer and the caller asserts on it.
    if (!row || !row->Friend())
        return {};
    game.RunUntil([&] { return row->m_SendNoGoldBtn->IsActive(); }, "the gift button");
    return row;
}

std::vector<std::string> ShownNames(const FriendWndUI& window) {
    std::vector<std::string> names;
    for (const auto& row : window.FriendRows()) {
        // A page that is not full has rows that are empty or hidden; they still stand in the list
        // and are passed over.
        if (row && row->IsShown())
            names.push_back(row->m_NameLabel->Text());
    }
    return names;
}

// The player and that many more friends, besides the bots that every new player starts with.
std::vector<std::unique_ptr<sandbox::Peer>> MoreFriends(Game& game, int count) {
    // Held by pointer, so a peer stays where it is as the vector grows. The caller keeps them for
    // the length of the test.
    std::vector<std::unique_ptr<sandbox::Peer>> peers;
    for (int i = 0; i < count; ++i) {
        peers.push_back(std::make_unique<sandbox::Peer>(game.Server()));
        game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), peers.back()->Me());
    }
    // Time for the new friendships to reach the client.
    game.RunFor(1);
    return peers;
}

// Thirteen friends, six to a page, make pages of 6, 6 and 1. Without the one on the third page
// twelve are left, which fill two pages, so the window has to step back to the second.
TEST(Friends, PagesSixFriendsAtATimeAndAPageLeftEmptyByADeleteGivesWayToTheLastOne) {
    Game game;
    LogOnAsGuest(game);
    const auto peers = MoreFriends(game, 10);  // Thirteen with the three bots.
    FriendWndUI& window = OpenFriends(game);
    ASSERT_EQ(window.Friends().size(), 13u);
    EXPECT_EQ(game.Text(Flip), "1/3");
    EXPECT_EQ(ShownNames(window).size(), 6u);
    game.Tap("UIFriendWnd/Flip/right");
    game.Tap("UIFriendWnd/Flip/right");
    EXPECT_EQ(game.Text(Flip), "3/3");
    // Read before the deleting, since the name is needed for the question and for the check that
    // it has gone.
    const std::vector<std::string> last = ShownNames(window);
    ASSERT_EQ(last.size(), 1u);
    // One press beyond the last page changes nothing.
    game.Tap("UIFriendWnd/Flip/right");
    EXPECT_EQ(game.Text(Flip), "3/3");

    // Deleting the only friend of the last page, through the row's button and the question.
    game.Tap("UIFriendWnd/FishFriendPanel/Button/DeleteBtn");
    // The button switches the whole list to deleting: its label becomes "Done", and the rows show
    // their delete button in place of the gift.
    EXPECT_TRUE(window.IsDeleting());
    EXPECT_EQ(game.Text("UIFriendWnd/FishFriendPanel/Button/DeleteBtn/Label"), "Done");
    // On the last page the first row shown is the only one, the friend whose name was kept above.
    const auto shown = std::ranges::find_if(window.FriendRows(), [](const auto& row) { return row->IsShown(); });
    ASSERT_NE(shown, window.FriendRows().end());
    EXPECT_TRUE((*shown)->m_DeleteBtn->IsActive());
    EXPECT_FALSE((*shown)->m_BaseWndObject->Find("SendGoldBtn/Sprite")->IsActive());
    game.Tap((*shown)->m_DeleteBtn);
    EXPECT_TRUE(game.ShowsText(Format("Remove {0} from your friends?", last[0])));
    game.Tap("LeftBtn");
    game.RunUntil([&] { return window.Friends().size() == 12; }, "the friend to go");
    EXPECT_EQ(game.Text(Flip), "2/2");
    EXPECT_EQ(ShownNames(window).size(), 6u);
    EXPECT_THAT(ShownNames(window), testing::Not(testing::Contains(last[0])));
}

TEST(Friends, AFriendsRowGivesTheDaysGiftOpensTheChatAndTheProfile) {
    Game game;
    const std::shared_ptr<UIFriendItemElement> row = FirstRowToGive(game);
    ASSERT_TRUE(row);
    // m_SendNoGoldBtn is active while the gift is still to be given and m_SendGoldBtn once it has
    // been sent; the two change places when the gift goes through.
    EXPECT_FALSE(row->m_SendGoldBtn->IsActive());
    game.Tap(row->m_BaseWndObject->Find("SendGoldBtn"));
    game.RunUntil([&] { return row->m_SendGoldBtn->IsActive(); }, "the gift to be sent");
    EXPECT_FALSE(row->m_SendNoGoldBtn->IsActive());
    // Another friend's row is left as it was.
    EXPECT_TRUE(FriendWndUI::Instance->FriendRows()[1]->m_SendNoGoldBtn->IsActive());

    game.Tap(row->m_BaseWndObject->Find("Head"));
    game.RunUntilOpen(UIInformationWnd::WindowPath);
    // The window opening and the right player being shown are waited for one after the other, as
    // the first does not prove the second.
    game.RunUntil([&] { return UIInformationWnd::Instance->Shown().dwUserID == *row->Friend(); }, "the profile");
    // The profile would lie over the row whose message button is pressed next.
    WindowsManager::Instance().DestroyWindow(UIInformationWnd::WindowPath);
    game.RunFor(0.5f);

    game.Tap(row->m_MessageBtn);
    game.RunUntilOpen(SendMsgWndUI::WindowPath);
    game.RunUntil([&] { return SendMsgWndUI::Instance->FriendID() == *row->Friend(); }, "the chat with that friend");
}

// A double click on the gift sends one gift: while the first is on its way to a server that is slow to answer, the
// second press does nothing, rather than asking for a second gift that the server would refuse. An answer that never
// comes ends the wait with a message, and the gift may be tried again.
TEST(Friends, ADoubleClickOnTheGiftSendsOneGift) {
    Game game;
    const std::shared_ptr<UIFriendItemElement> row = FirstRowToGive(game);
    ASSERT_TRUE(row);
    const Ref<Node> gift = row->m_BaseWndObject->Find("SendGoldBtn");
    // The server takes the gift and counts it, but its answer does not arrive, so the client is
    // still waiting at the second press.
    game.Server().Tap().muted.insert(CMD_LC_AddRoleGiffResult);
    game.DoubleTap(gift);
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_AddRoleGiff), 1);
    // The server's own count agrees: the gift was given although the client was never told.
    EXPECT_EQ(game.Server().Player().role.SendGiffSum, 1);

    // It stands until the end of the test, because the answer to the second try is held back as
    // well.
    const ExpectedErrors errors{"A friend's gift had no answer"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
    game.Tap(gift);
    game.RunFor(1);
    // The client had no word of the first gift, so it lets the press through: one command before
    // the timeout and one after it.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_AddRoleGiff), 2);
}

// A double click on a friend's head asks for one card: while the first question waits on a slow line the second press
// asks nothing, and the answer opens the one card. An answer that never comes ends the wait with the wait box's word.
TEST(Friends, ADoubleClickOnAHeadAsksForOneCard) {
    Game game;
    LogOnAsGuest(game);
    const std::shared_ptr<UIFriendItemElement> row = OpenFriends(game).FriendRows()[0];
    ASSERT_TRUE(row && row->Friend());
    const Ref<Node> head = row->m_BaseWndObject->Find("Head");
    // With the answer held back, the card cannot open between the two presses and hide the head
    // from the second.
    game.Server().Tap().muted.insert(CMD_LC_QueryUserOnce);
    game.DoubleTap(head);
    game.RunFor(1);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_QueryUserByGameID), 1);
    EXPECT_FALSE(game.IsOpen(UIInformationWnd::WindowPath));

    const ExpectedErrors errors{"A player's card had no answer"};
    game.RunUntil([&] { return game.ShowsText(StringTable::GetString("ohtertext81")); }, "the wait to end", 20);
    // From here the answer comes through, so the next double click ends in an open card.
    game.Server().Tap().muted.clear();
    game.RunFor(1);
    game.DoubleTap(head);
    game.RunUntilOpen(UIInformationWnd::WindowPath);
    game.RunFor(1);
    // One question from each double click, the first unanswered and the second answered.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_QueryUserByGameID), 2);
    EXPECT_EQ(UIInformationWnd::Instance->Shown().dwUserID, *row->Friend());
}

TEST(Friends, WithNoFriendsTheListSaysSoAndTheDeleteButtonOnlyTellsIt) {
    Game game({.Prepare = [](Game& game) {
        for (sandbox::Account* bot : game.Server().Get<sandbox::Bots>().All())
            bot->isBot = true;
    }});
    LogOnAsGuest(game);
    // The friends go before the window is opened, so it is seen opening on an empty list and not
    // being emptied.
    for (sandbox::Account* bot : game.Server().Get<sandbox::Friends>().Of(game.Server().Player()))
        PlayerRole::Instance().RelationManager().DelRelation(bot->Id());
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap()->empty(); }, "no friends");
    FriendWndUI& window = OpenFriends(game);
    EXPECT_TRUE(game.IsShown("UIFriendWnd/NoneMail"));
    EXPECT_EQ(game.Text("UIFriendWnd/NoneMail/Label"), "You have no friends yet. Tap Add Friend to find some!");
    EXPECT_FALSE(game.IsShown("UIFriendWnd/Flip"));
    EXPECT_FALSE(game.IsShown("UIFriendWnd/FishFriendPanel/Button/ChatBtn"));
    game.Tap("UIFriendWnd/FishFriendPanel/Button/DeleteBtn");
    // With nobody to remove, the window does not enter its deleting state, and the label stays
    // "Remove" instead of turning to "Done".
    EXPECT_FALSE(window.IsDeleting());
    EXPECT_EQ(game.Text("UIFriendWnd/FishFriendPanel/Button/DeleteBtn/Label"), "Remove");
}

TEST(Friends, TheNearbyTabListsEachPlayerOnceAndAsksForMoreAtTheEnd) {
    Game game;
    LogOnAsGuest(game);
    std::vector<std::unique_ptr<sandbox::Peer>> strangers;
    for (int i = 0; i < 8; ++i)
        strangers.push_back(std::make_unique<sandbox::Peer>(game.Server()));
    FriendWndUI& window = OpenFriends(game);
    // Cleared so that the count below begins with the press on the tab.
    game.Server().Tap().received.Clear();
    game.Tap("UIFriendWnd/Button/NearbyFishFriendToggle");
    EXPECT_EQ(game.Server().Tap().received.Count(CL_Cmd_QueryUserByIP::UsualType), 1u) << "one page asked at first";
    game.RunUntil([&] { return !window.NearPlayers().empty(); }, "the players nearby");
    game.RunFor(1);
    const std::size_t known = window.NearPlayers().size();
    // The count is the fixed number of pages that the tab offers, not one worked out from the
    // players found so far.
    EXPECT_EQ(game.Text(Flip), "1/20");

    game.Tap("UIFriendWnd/Button/MyFishFriendToggle");
    // Coming back to the tab must neither lose players already listed nor add them a second time.
    game.Tap("UIFriendWnd/Button/NearbyFishFriendToggle");
    game.RunFor(1);
    std::vector<u32> ids;
    for (const auto& player : window.NearPlayers())
        ids.push_back(player.dwUserID);
    std::ranges::sort(ids);
    // After sorting, equal IDs stand side by side, so finding no equal neighbours proves that
    // nobody is listed twice: 5, 7, 7 would be caught at the first 7.
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    EXPECT_GE(window.NearPlayers().size(), known);

    // The tab shown again asks nothing but starts the server's pages again.
    game.Tap("UIFriendWnd/Button/NearbyFishFriendToggle");
    EXPECT_EQ(window.NextServerPage(), 0);

    // The tab stands at page 1, so the loop presses 19 times to reach page 20.
    for (int page = 1; page < FriendWndUI::NearPages; ++page)
        game.Tap("UIFriendWnd/Flip/right");
    EXPECT_EQ(game.Text(Flip), "20/20");
    game.Tap("UIFriendWnd/Flip/right");
    // A press beyond the end leaves the page at 20 and answers with the tip.
    EXPECT_EQ(window.NearPage(), 20);
    EXPECT_TRUE(game.ShowsText("That is the last page."));
}

TEST(Friends, ARequestReceivedIsAcceptedFromItsRow) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer asker(game.Server());
    asker.Me().role.NickName = "Coral";
    // The window is opened before the request is sent, so its row has to appear in a list that is
    // already on screen.
    FriendWndUI& window = OpenFriends(game);
    game.Tap("UIFriendWnd/Button/FishFriendMessageToggle");
    EXPECT_EQ(game.Text("UIFriendWnd/NoneMail/Label"), "No friend requests for now.");
    EXPECT_FALSE(game.IsShown("UIFriendWnd/Flip"));

    CL_Cmd_SendRelationRequest request;
    request.Info.DestUserID = game.Server().Player().Id();
    request.Info.RelationType = 1;
    request.Info.MessageInfo = "Let's fish together";
    asker.Send(request);
    game.RunUntil([&] { return window.RequestRows().size() == 1; }, "the request");
    const auto& row = window.RequestRows()[0];
    EXPECT_EQ(row->m_NameLabel->Text(), "Coral");
    EXPECT_EQ(row->m_MessageLabel->Text(), "Let's fish together");
    EXPECT_FALSE(game.IsShown("UIFriendWnd/NoneMail"));
    // An avatar that could not be had leaves the request's head empty.
    EXPECT_TRUE(row->m_HeadTexture->GetPicture());
    // A notice without a picture, sent by hand for this sender. The head had a picture until now,
    // so the check after it shows that the old one is cleared and not kept.
    EventsManager::UINotificationEvents(UIEvent::SetFriendHeader, FriendHeader{asker.Me().Id(), nullptr});
    EXPECT_FALSE(row->m_HeadTexture->GetPicture());
    game.Tap(row->m_AddBtn);
    game.RunUntil([&] { return PlayerRole::Instance().RelationManager().IsExitesRelation(asker.Me().Id()); },
                  "the new friend");
    // The new friend and the end of the request are two changes, waited for separately, since
    // either may be seen first.
    game.RunUntil([&] { return window.RequestRows().empty(); }, "the request to go");
    game.Tap("UIFriendWnd/Button/MyFishFriendToggle");
    EXPECT_THAT(ShownNames(window), testing::Contains("Coral"));
}

TEST(Friends, ASearchByIdFindsAPlayerWhoIsAskedToBeAFriend) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    stranger.Me().role.NickName = "Runner";
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    // The window's component, used through the rest of the test, so the search window has to stay
    // open until then.
    auto& search = *WindowsManager::Instance().GetWindowConponent<SearchWndUI>(SearchWndUI::WindowPath);

    // One letter among the digits is enough for the search by ID to refuse the text, and no result
    // appears.
    game.Type("SearchInput", "12a4");
    game.Tap("SearchByIDBtn");
    EXPECT_TRUE(game.ShowsText("ID is not qualified, please enter a pure number!"));
    EXPECT_TRUE(search.Results().empty());

    // This has to replace the "12a4" in the box; added to it, the text would be refused again.
    game.Type("SearchInput", ToText(stranger.Me().role.GameID));
    game.Tap("SearchByIDBtn");
    game.RunUntil([&] { return search.Results().size() == 1; }, "the player found");
    // The search goes by GameID, while the row keeps the account's own ID: two different numbers
    // for one player.
    EXPECT_EQ(search.Results()[0]->PlayerID(), stranger.Me().Id());
    EXPECT_TRUE(game.ShowsText("Runner"));

    // Nobody by that name: the tip, and the player found stays. The player reads the result before searching again.
    game.RunFor(static_cast<f32>(SpendGuard::SettleSeconds));
    game.Type("SearchInput", "Zzqx");
    game.Tap("SearchByNameBtn");
    game.RunUntil([&] { return game.ShowsText("No such player was found."); }, "the tip");
    EXPECT_EQ(search.Results().size(), 1u);

    game.Tap(search.Results()[0]->m_BaseWndObject->Find("AddFriendBtn"));
    game.RunUntilOpen(ApplyCodeWnd::WindowPath);
    // The request window is open before it knows whom to ask, and OK pressed too early would have
    // no receiver. The component is looked up in each round, as it may not be there yet.
    game.RunUntil(
        [&] {
            const auto apply = WindowsManager::Instance().GetWindowConponent<ApplyCodeWnd>(ApplyCodeWnd::WindowPath);
            return apply && apply->UserID() == stranger.Me().Id();
        },
        "the window to know whom to ask");
    // The box takes as many characters as a greeting may have, 32, and no more.
    const std::string greeting = "Hi from the reef, fancy a hunt??";
    // 35 characters are typed and the three exclamation marks fall off the end, so exactly the 32
    // of the greeting arrive.
    game.Type("Input", greeting + "!!!");
    game.Tap("OK");
    game.RunUntilClosed(ApplyCodeWnd::WindowPath);
    game.RunUntil([&] { return !stranger.Inbox().All<LC_Cmd_BeAddRelationRequest>().empty(); },
                  "the request to arrive");
    EXPECT_EQ(stranger.Inbox().Last<LC_Cmd_BeAddRelationRequest>().Info.MessageInfo, greeting);
}

// The number that the player reads as their own ID, on the head bar and in the profile, is the one by which another
// player finds them and that others see on their card; the player's own search refuses it as their own.
TEST(Friends, TheIdOnTheHeadBarFindsThePlayerAndIsOnTheirCard) {
    Game game;
    LogOnAsGuest(game);
    // The head bar has its text some time after the logon, so the prefix is waited for before the
    // number is cut out behind its three characters.
    game.RunUntil([&] { return game.Text("UserInfo/Tween/ID").starts_with("ID:"); }, "the head bar's ID");
    const std::string id = game.Text("UserInfo/Tween/ID").substr(3);

    sandbox::Peer other(game.Server());
    CL_Cmd_QueryUserByGameID query;
    // A text that is no number becomes 0 here and fails the check below, which prints what was
    // read.
    query.GameID = Parse<u32>(id).value_or(0);
    // Another player asks the server directly, so the number is tested without help from the
    // client that shows it.
    const LC_Cmd_QueryUserOnce found = other.Ask<LC_Cmd_QueryUserOnce>(query);
    EXPECT_EQ(found.RoleInfo.dwUserID, game.Server().Player().Id()) << "ID " << id;
    EXPECT_EQ(ToText(found.RoleInfo.GameID), id) << "the card that others see";

    game.Tap("ButtonHead");
    game.RunUntilOpen(HallLoginUI_UserInfo::WindowPath);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Text("Information/PlayerInfo/ID/value"), id);
    game.Tap("CloseWnd");
    game.RunUntilClosed(HallLoginUI_UserInfo::WindowPath);

    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    game.Type("SearchInput", id);
    game.Server().Tap().received.Clear();
    game.Tap("SearchByIDBtn");
    EXPECT_TRUE(game.ShowsText("That is your own ID."));
    // The player's own ID is refused by the window itself, and no question goes to the server.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_QueryUserByGameID), 0u);
}

// The window closes on the press, and a double click's second press, where it went, presses nothing beneath it.
TEST(Friends, ADoubleClickOnTheRequestsOKAsksOnceAndOpensNothingBeneath) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    auto& search = *WindowsManager::Instance().GetWindowConponent<SearchWndUI>(SearchWndUI::WindowPath);
    game.Type("SearchInput", ToText(stranger.Me().role.GameID));
    game.Tap("SearchByIDBtn");
    game.RunUntil([&] { return search.Results().size() == 1; }, "the player found");
    game.Tap(search.Results()[0]->m_BaseWndObject->Find("AddFriendBtn"));
    game.RunUntilOpen(ApplyCodeWnd::WindowPath);
    game.RunFor(0.5f);
    game.DoubleTap("OK");
    // Long enough for a second request or a newly opened window to show itself before the counts
    // are taken.
    game.RunFor(2);
    EXPECT_EQ(stranger.Inbox().Count(CMD_LC_BeAddRelationRequest), 1u);
    // Counted at the server as well as in the stranger's inbox: a second command that the server
    // turned down would not reach the stranger, but it would show here.
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendRelationRequest), 1u);
    EXPECT_FALSE(game.IsOpen(ApplyCodeWnd::WindowPath)) << "the second press opens no request";
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("UOM_RelationRequest_SendRequest_Failed_6")));
}

// The box shows a suggestion; a player who leaves it as it is, or types only blanks, sends that suggestion.
TEST(Friends, ARequestWithTheGreetingLeftAsSuggestedSendsTheSuggestion) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer first(game.Server());
    sandbox::Peer second(game.Server());
    const std::string suggestion = StringTable::GetString("apply_hint");
    // Each case has a stranger of its own, so the last request in an inbox can only come from that
    // case.
    for (auto [stranger, typed] : {std::pair{&first, ""}, std::pair{&second, "   "}}) {
        ApplyCodeWnd::OpenFor(stranger->Me().Id());
        game.RunUntilOpen(ApplyCodeWnd::WindowPath);
        EXPECT_TRUE(game.ShowsText(suggestion));
        // The hint may show the suggestion otherwise, cut to its frame or in other words: the suggestion still goes.
        game.Find("FriendSysWidget3/Input/Label")->Get<Label>()->SetText("Hi! Let's hu…");
        // An empty text ends at its first character, so in the first case the box is not touched
        // at all; in the second it gets three blanks.
        if (*typed)
            game.Type("Input", typed);
        game.Tap("OK");
        game.RunUntilClosed(ApplyCodeWnd::WindowPath);
        game.RunUntil([&] { return !stranger->Inbox().All<LC_Cmd_BeAddRelationRequest>().empty(); },
                      "the request to arrive");
        EXPECT_EQ(std::string(stranger->Inbox().Last<LC_Cmd_BeAddRelationRequest>().Info.MessageInfo), suggestion);
    }
}

// The friend can be found like any other player, but the press to add them is answered with a tip,
// and the window that would send a request stays closed.
TEST(Friends, AFriendAlreadyFoundIsNotAskedAgain) {
    Game game;
    LogOnAsGuest(game);
    const std::vector<sandbox::Account*> friends = game.Server().Get<sandbox::Friends>().Of(game.Server().Player());
    // The friend used here is one that the new player starts with, so the list must not be empty.
    ASSERT_FALSE(friends.empty());
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    auto& search = *WindowsManager::Instance().GetWindowConponent<SearchWndUI>(SearchWndUI::WindowPath);
    game.Type("SearchInput", ToText(friends[0]->role.GameID));
    game.Tap("SearchByIDBtn");
    game.RunUntil([&] { return search.Results().size() == 1; }, "the friend found");
    game.Tap(search.Results()[0]->m_BaseWndObject->Find("AddFriendBtn"));
    EXPECT_TRUE(game.ShowsText("That player is already your friend."));
    game.RunFor(0.5f);
    EXPECT_FALSE(game.IsOpen(ApplyCodeWnd::WindowPath));
}

// Two requests wait. The server takes an answered one away at once, and the next one's row takes its place under the
// pointer; over a slower line the answered one is still there. Either way a double click answers that one request.
struct Answer {
    const char* Name;
    // The child of the request's row that is pressed: the one that accepts or the one that
    // refuses.
    std::string_view Button;
    // True keeps the server's answers from the client, so the answered row stays in its place for
    // the second press.
    bool HeldBack;
};

// gtest finds this by the type's namespace and prints the case by its name in place of its raw
// bytes.
void PrintTo(const Answer& answer, std::ostream* out) {
    PrintName(answer, out);
}

class AnswerOnce : public testing::TestWithParam<Answer> {};

TEST_P(AnswerOnce, ADoubleClickAnswersOneRequest) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer first(game.Server());
    sandbox::Peer second(game.Server());
    for (sandbox::Peer* peer : {&first, &second}) {
        CL_Cmd_SendRelationRequest request;
        request.Info.DestUserID = game.Server().Player().Id();
        request.Info.RelationType = 1;
        request.Info.MessageInfo = "Let's fish together";
        peer->Send(request);
        game.RunFor(0.2f);
    }
    FriendWndUI& window = OpenFriends(game);
    game.Tap("UIFriendWnd/Button/FishFriendMessageToggle");
    game.RunUntil([&] { return window.RequestRows().size() == 2; }, "the requests");
    game.RunFor(0.5f);
    // Taken before the press: afterwards the first row may already belong to the other request.
    const u32 answered = window.RequestRows()[0]->Request().ID;
    // Both the result and the removal are held back; with either one let through, the row could
    // still change between the presses.
    if (GetParam().HeldBack)
        game.Server().Tap().muted = {CMD_LC_HandleRelationRequest, CMD_LC_DelRelationRequest};

    // Both presses land on the same spot. When the first request goes at once, the second press
    // meets the row that has moved up, and that one must stay unanswered.
    game.DoubleTap(window.RequestRows()[0]->m_BaseWndObject->Find(GetParam().Button));
    game.RunFor(2);
    const auto answers = game.Server().Tap().received.All<CL_Cmd_HandleRelationRequest>();
    ASSERT_EQ(answers.size(), 1u);
    // One answer is not enough: it has to be for the request that was first in the list when the
    // pointer came down.
    EXPECT_EQ(answers[0].ID, answered);
}

// Accepting and refusing are each tried once, and so are the quick and the slow line, without
// running all four pairs.
constexpr Answer Answers[]{{"AcceptOverLoopback", "AddBtn", false}, {"RefuseOverASlowLine", "RefuseBtn", true}};
INSTANTIATE_TEST_SUITE_P(Each, AnswerOnce, testing::ValuesIn(Answers), ByItsName());

// The results come at once, and the search buttons stay where they were.
struct Search {
    const char* Name;
    std::string_view Button;
    // Serves twice: it decides whether the name or the number is typed, and it is the command
    // counted at the server.
    NetCmdType Request;
};

void PrintTo(const Search& search, std::ostream* out) {
    PrintName(search, out);
}

class SearchOnce : public testing::TestWithParam<Search> {};

TEST_P(SearchOnce, ADoubleClickSearchesOnce) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    stranger.Me().role.NickName = "Runner";
    OpenFriends(game);
    game.Tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn");
    game.RunUntilOpen(SearchWndUI::WindowPath);
    const bool byName = GetParam().Request == CMD_CL_QueryUserByNickName;
    // The box is the same for both searches, so the text has to suit the button that is pressed
    // next.
    game.Type("SearchInput", byName ? std::string("Runner") : ToText(stranger.Me().role.GameID));
    game.DoubleTap(GetParam().Button);
    game.RunFor(1);
    // Nothing is muted here, so the answer to the first press may already be in when the second
    // comes; waiting for an answer would not be enough to hold that one back.
    EXPECT_EQ(game.Server().Tap().received.Count(GetParam().Request), 1u);
    // One row as well as one command: the player found is not listed twice.
    EXPECT_EQ(WindowsManager::Instance().GetWindowConponent<SearchWndUI>(SearchWndUI::WindowPath)->Results().size(),
              1u);
}

constexpr Search Searches[]{{"ByName", "SearchByNameBtn", CMD_CL_QueryUserByNickName},
                            {"ById", "SearchByIDBtn", CMD_CL_QueryUserByGameID}};
INSTANTIATE_TEST_SUITE_P(Each, SearchOnce, testing::ValuesIn(Searches), ByItsName());

}  // namespace
