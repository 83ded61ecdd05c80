/*
 * Plays the player information card through a whole game against a sandbox server, with sandbox
 * peers standing in for the other players. The tests log on as a guest, bring up a card with Query
 * and then read its labels by their path or go on to the panel that asks for friendship. What a
 * request did is checked at both ends: on the screen, and in what the server or the asked peer
 * received.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/info/ui_information_wnd.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/support/named_cases.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// An open window alone doesn't prove the card is the right one, because a second query in the same
// test may find it still open with the player before. So the wait goes on until the record shown
// bears the id asked for.
void Query(Game& game, u32 userId) {
    PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForInformation, true);
    game.RunUntilOpen(UIInformationWnd::WindowPath);
    game.RunUntil([&] { return UIInformationWnd::Instance->Shown().dwUserID == userId; }, "the player's record");
    game.RunFor(0.5f);
}

// The figures are written out in full, without separators or shortening: 1234567 stays "1234567",
// whereas a mail attachment of 25000 reads "X2W".
TEST(Information, TheCardWritesEveryBalanceAsItStands) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    stranger.Me().role.dwGlobeNum = 128450;
    stranger.Me().role.dwCurrencyNum = 999;
    stranger.Me().role.dwMedalNum = 1234567;
    Query(game, stranger.Me().Id());
    for (const auto& [label, shown] :
         {std::pair{"Info/Gold/Label", "128450"}, {"Info/Diamond/Label", "999"}, {"Info/FishGold/Label", "1234567"}})
        EXPECT_EQ(game.Text(label), shown) << label;
}

TEST(Information, AStrangerCanBeAskedToBeAFriendWithAMessage) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    stranger.Me().role.Signature = std::string("");
    stranger.Me().role.IsShowIPAddress = false;
    stranger.Me().role.VipLevel = 12;
    Query(game, stranger.Me().Id());
    EXPECT_EQ(game.Text("Info/HeadInfo/SexInfo/nickName"), std::string(stranger.Me().role.NickName));
    EXPECT_EQ(game.Text("Info/Sing"), StringTable::GetString("kzvInfo14"));
    EXPECT_EQ(game.Text("Info/HeadInfo/OhterInfo/Label"), StringTable::GetString("ohtertext66"));
    EXPECT_EQ(game.Text("Info/HeadInfo/PhoneNumber/Label"), "***********");
    EXPECT_EQ(game.Text("Info/HeadInfo/CardInfo/MonthCardTimeLabel"), StringTable::GetString("ohtertext65"));
    // Another player's month card has no end date here, so none is made up.
    stranger.Me().role.MonthCardID = 1;
    Query(game, stranger.Me().Id());
    // The same player is asked for twice, so the id that Query waits for already matches the old
    // record. Only the label changing tells that the new one has come.
    game.RunUntil(
        [&] {
            return game.Text("Info/HeadInfo/CardInfo/MonthCardTimeLabel") == StringTable::GetString("info_month_card");
        },
        "the month card");
    // The expected picture is named from the configured maximum and not from the 12 set above, so
    // the check needs a maximum no higher than that 12.
    EXPECT_EQ(game.Find("Info/HeadInfo/Icon/Texture/viplevel")->Get<Sprite>()->GetPicture().name,
              Format("vip{0}", FishConfig::Instance().m_VipConfig.MaxVipLevel));

    game.Tap("Info/HeadInfo/OhterInfo/Button/AddFriend");
    // The box takes as many characters as a greeting may have, 32, and no more.
    const std::string greeting = "Hi from the reef, fancy a hunt??";
    // 35 characters are typed, and the three exclamation marks at the end are what must be
    // dropped.
    game.Type("UIApplyFriendPanel/Input", greeting + "!!!");
    game.Tap("UIApplyFriendPanel/OK");
    game.RunUntil([&] { return !game.IsShown("UIApplyFriendPanel"); }, "the panel to close");
    // The panel closing doesn't mean that the request has arrived, so the server gets a second to
    // receive it before its record is read.
    game.RunFor(1);
    const auto request = game.Server().Tap().received.Last<CL_Cmd_SendRelationRequest>();
    EXPECT_EQ(request.Info.DestUserID, stranger.Me().Id());
    EXPECT_EQ(std::string(request.Info.MessageInfo), greeting);
}

TEST(Information, ARequestWithTheGreetingUntouchedSendsTheSuggestion) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    Query(game, stranger.Me().Id());
    game.Tap("Info/HeadInfo/OhterInfo/Button/AddFriend");
    // The hint may show the suggestion otherwise, cut to its frame or in other words: the suggestion still goes.
    game.Find("UIApplyFriendPanel/Input/Label")->Get<Label>()->SetText("Hello! Shall…");
    game.Tap("UIApplyFriendPanel/OK");
    // The peer's inbox must hold the request before Last reads it below.
    game.RunUntil([&] { return !stranger.Inbox().All<LC_Cmd_BeAddRelationRequest>().empty(); },
                  "the request to arrive");
    EXPECT_EQ(std::string(stranger.Inbox().Last<LC_Cmd_BeAddRelationRequest>().Info.MessageInfo),
              StringTable::GetString("info_apply_hint"));
    EXPECT_FALSE(game.IsShown("UIApplyFriendPanel"));
}

TEST(Information, AFriendAndThePlayerThemselvesHaveNoAddButton) {
    Game game;
    LogOnAsGuest(game);
    // The friend map is null until the friends arrive, and the next line dereferences it. It also
    // takes the first entry, so the guest must have at least one friend.
    game.RunUntil([] { return PlayerRole::Instance().RelationManager().GetFriendMap() != nullptr; }, "the friends");
    const u32 friendId = PlayerRole::Instance().RelationManager().GetFriendMap()->begin()->first;
    Query(game, friendId);
    EXPECT_FALSE(game.IsShown("Info/HeadInfo/OhterInfo/Button/AddFriend"));
    Query(game, Me().GetUserID());
    EXPECT_FALSE(game.IsShown("Info/HeadInfo/OhterInfo/Button/AddFriend"));
    // The player is looked up by GetUserID, but the card shows the number from GetGameID.
    EXPECT_EQ(game.Text("Info/HeadInfo/SexInfo/Label"), ToText(Me().GetGameID()));
}

// The panel closes on the press, and a double click's second press lands on nothing where it went, whether the answer
// comes at once or not at all.
class AskOnce : public testing::TestWithParam<AnswerLine> {};

TEST_P(AskOnce, ADoubleClickOnOKAsksOnce) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer stranger(game.Server());
    Query(game, stranger.Me().Id());
    game.Tap("Info/HeadInfo/OhterInfo/Button/AddFriend");
    game.RunFor(0.5f);
    // Only the answer to the asker is muted. The request itself still reaches the server and the
    // peer, so the counts below are the same in both cases.
    if (GetParam().HeldBack)
        game.Server().Tap().muted = {CMD_LC_SendRelationRequest};
    game.DoubleTap("UIApplyFriendPanel/OK");
    // Two seconds leave time for a second request to turn up; counting at once could miss it.
    game.RunFor(2);
    EXPECT_EQ(stranger.Inbox().Count(CMD_LC_BeAddRelationRequest), 1u);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_SendRelationRequest), 1u);
    EXPECT_FALSE(game.ShowsText(StringTable::GetString("UOM_RelationRequest_SendRequest_Failed_6")));
    EXPECT_FALSE(game.IsShown("UIApplyFriendPanel")) << "the second press opens no panel";
}

INSTANTIATE_TEST_SUITE_P(Each, AskOnce, testing::ValuesIn(AnswerLines), ByItsName());

}  // namespace
