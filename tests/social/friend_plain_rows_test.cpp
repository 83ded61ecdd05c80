/*
 * Builds single friend rows and request rows from the templates of a PlainRowStage, with no
 * friends window open, and checks what they show and what their buttons do. Peers on the sandbox
 * server first befriend, write to or ask the player; the test waits until that has reached the
 * client's PlayerRole managers, and then makes the rows from the records found there. Taps on a
 * row's children run the real windows and commands. The outcome is read back from the row, the
 * window that opened, the managers or the server's tap.
 */
#include "base/text.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/relation_request.h"
#include "player/player_role.h"
#include "player_data/chat/role_char.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "player_data/gifts/role_giff.h"
#include "sandbox/features/friends.h"
#include "sandbox/sandbox.h"
#include "sandbox/testing/peer.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/friend_item_ui.h"
#include "social/friends/name_card.h"
#include "tests/rig/game.h"
#include "tests/rig/logon.h"
#include "tests/social/plain_rows.h"
#include "tests/support/expected_errors.h"
#include "ui/controls/button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

namespace {

// A friendship made on the server reaches the client some frames later, so the lookup is null
// until then. The result is a copy, which stays good after the friend has been removed from the
// manager.
RelationRole FriendRecord(Game& game, u32 userId) {
    game.RunUntil([&] { return PlayerRole::Instance().RelationManager().QueryRelationRole(userId) != nullptr; },
                  "the friend");
    return *PlayerRole::Instance().RelationManager().QueryRelationRole(userId);
}

// The name is copied into a string of its own, so it can be compared after the picture has gone.
std::string SpriteOf(const Ref<Sprite>& sprite) {
    return std::string(sprite->GetPicture().name);
}

// The two friends are opposites, so that both sides of the row's choices are seen: Wavecrest is
// online, has a VIP level, has written and was given the gift; Dozer is offline and has none of
// these.
TEST(FriendPlainRows, AFriendRowShowsTheFriendAndItsButtonsChatGiveAndRemove) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer pal(game.Server());
    pal.Me().role.NickName = "Wavecrest";
    pal.Me().role.wLevel = 17;
    pal.Me().role.VipLevel = 4;
    // True is expected to show as "female" below; the request test leaves it unset and expects
    // "male".
    pal.Me().role.bGender = true;
    pal.Me().role.IPAddress = "Harbour Town";
    sandbox::Peer away(game.Server());
    away.Me().role.NickName = "Dozer";
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), pal.Me());
    game.Server().Get<sandbox::Friends>().Befriend(game.Server().Player(), away.Me());
    // Disconnected after the befriending, so the friendship stands while the row has to show its
    // offline text and the "offline" sprite in place of a gender.
    away.Disconnect();
    // The day's gifts are null until the server has told them. The wait further down uses them
    // without a null check, so this one has to come first.
    game.RunUntil([] { return PlayerRole::Instance().GiffManager().GetNowDaySendGiffInfo() != nullptr; }, "gifts");

    // The pal writes before the row is made, and was given the day's gift.
    CL_Cmd_SendCharInfo line;
    line.MessageInfo.SrcUserID = pal.Me().Id();
    line.MessageInfo.DestUserID = game.Server().Player().Id();
    line.MessageInfo.MessageInfo = std::string("Ahoy!");
    pal.Send(line);
    PlayerRole::Instance().GiffManager().SendGiffToTargetUser(pal.Me().Id());
    game.RunUntil(
        [&] {
            const RoleChar::LatestMessages* waiting = PlayerRole::Instance().RoleChar().GetCharList();
            return waiting && waiting->contains(pal.Me().Id()) &&
                   PlayerRole::Instance().GiffManager().GetNowDaySendGiffInfo()->contains(pal.Me().Id());
        },
        "the line and the gift");

    PlainRowStage stage;
    // The row is made once the message and the gift are known, so the checks below see what Init
    // shows and not a later update.
    FriendItemUI row(0, pal.Me().Id(), FriendRecord(game, pal.Me().Id()));
    row.Init(stage.FriendTemplate);
    // Both rows are copies of one template. Moved up by 120, this one does not share its place
    // with the other, where a tap meant for one could land on the other.
    row.m_BaseWndObject->SetPosition({0, 120, 0});
    FriendItemUI other(0, away.Me().Id(), FriendRecord(game, away.Me().Id()));
    other.Init(stage.FriendTemplate);
    game.RunFor(0.2f);

    EXPECT_EQ(row.m_NickName->Text(), "Wavecrest");
    EXPECT_EQ(row.m_Level->Text(), "17");
    EXPECT_EQ(row.m_IPAddress->Text(), "Harbour Town");
    EXPECT_EQ(row.m_OnLineLast->Text(), StringTable::GetString("publictext33"));
    EXPECT_EQ(SpriteOf(row.m_GenderSprite), "female");
    EXPECT_TRUE(row.m_VipIcon->GetNode().IsActive());
    // The level makes the picture's name, in two digits: 4 gives Vip_Icon_04, and 3 in the request
    // test gives Vip_Icon_03.
    EXPECT_EQ(SpriteOf(row.m_VipIcon), "Vip_Icon_04");
    const Ref<Button> given = row.m_UIPresentBtn->Get<Button>();
    EXPECT_FALSE(given->IsAvailable());
    // The normal and the disabled picture are the same, so a gift already given looks alike in
    // either state of the button.
    EXPECT_EQ(given->Sprites().Normal, "Send_Gift_Btn1");
    EXPECT_EQ(given->Sprites().Disabled, "Send_Gift_Btn1");
    EXPECT_TRUE(row.HasNewMessage());
    EXPECT_TRUE(row.m_NewMsgObj->IsActive());

    EXPECT_EQ(other.m_OnLineLast->Text(), StringTable::GetString("publictext34"));
    EXPECT_EQ(SpriteOf(other.m_GenderSprite), "offline");
    EXPECT_FALSE(other.m_VipIcon->GetNode().IsActive());
    EXPECT_TRUE(other.m_UIPresentBtn->Get<Button>()->IsAvailable());
    EXPECT_FALSE(other.m_NewMsgObj->IsActive());

    // A gift to the other friend goes to the server, once for a double click, as from a friend page's row. The answer
    // is held back, as over a slow line: once it has come, the day's count refuses a second gift before it is sent.
    game.Server().Tap().muted = {CMD_LC_AddRoleGiffResult};
    game.DoubleTap(other.m_UIPresentBtn);
    game.RunFor(1);
    const auto gifts = game.Server().Tap().received.All<CL_Cmd_AddRoleGiff>();
    // Counted by receiver, because the gift to the pal went through the same tap earlier.
    EXPECT_EQ(std::ranges::count(gifts, away.Me().Id(), &CL_Cmd_AddRoleGiff::dwDestUserID), 1);
    {
        // The missing answer is reported as an error. It is expected within this block alone,
        // around the wait that ends in the timeout message.
        const ExpectedErrors lost{"A friend's gift had no answer"};
        game.RunUntil([&] { return game.ShowsText(StringTable::GetString("LoadTimeout")); }, "the wait to end", 15);
    }
    game.Server().Tap().muted.clear();

    game.Tap(row.m_BaseWndObject->Child(FriendItemUI::HeadChild));
    game.RunUntilOpen(NameCard::WindowPath);
    EXPECT_EQ(NameCard::Instance->PlayerID(), pal.Me().Id());
    // Taken away before the next tap, which the open window could otherwise catch in place of the
    // row.
    WindowsManager::Instance().DestroyWindow(NameCard::WindowPath);
    game.RunFor(0.3f);

    game.Tap(row.m_BaseWndObject->Child(FriendItemUI::ChatChild));
    game.RunUntilOpen(SendMsgWndUI::WindowPath);
    // The window can be open before it has settled on a friend, so the choice is waited for by
    // itself.
    game.RunUntil([&] { return SendMsgWndUI::Instance->FriendID() == pal.Me().Id(); }, "the chat with the pal");
    EXPECT_FALSE(row.m_NewMsgObj->IsActive());
    WindowsManager::Instance().DestroyWindow(SendMsgWndUI::WindowPath);
    game.RunFor(0.3f);

    game.Tap(other.m_BaseWndObject->Child(FriendItemUI::DeleteChild));
    EXPECT_TRUE(game.ShowsText("Remove Dozer from your friends?"));
    // The left button is the one that confirms: the relation ends after it.
    game.Tap("LeftBtn");
    game.RunUntil([&] { return !PlayerRole::Instance().RelationManager().IsExitesRelation(away.Me().Id()); },
                  "the friend to go");
    // The rows are shut down while the stage and the game they use still stand.
    row.ShutDown();
    other.ShutDown();
}

// The requests travel through the server like a player's own, and the rows are filled from the
// records that arrive. One sender has a VIP level and is accepted, the other has none and is
// refused.
TEST(FriendPlainRows, ARequestRowQuotesTheSenderAndAcceptsOrRefuses) {
    Game game;
    LogOnAsGuest(game);
    sandbox::Peer asker(game.Server());
    asker.Me().role.NickName = "Coral";
    asker.Me().role.wLevel = 9;
    asker.Me().role.IPAddress = "Reef Bay";
    asker.Me().role.VipLevel = 3;
    sandbox::Peer pest(game.Server());
    pest.Me().role.VipLevel = 0;
    for (sandbox::Peer* peer : {&asker, &pest}) {
        CL_Cmd_SendRelationRequest request;
        request.Info.DestUserID = game.Server().Player().Id();
        request.Info.RelationType = 1;
        request.Info.MessageInfo = "Let's fish together";
        peer->Send(request);
    }
    // Asked anew at each use, since the result is null until the requests have come and changes as
    // they are answered.
    const auto requests = [] { return PlayerRole::Instance().RoleRelationRequest().GetAllInfo(); };
    game.RunUntil([&] { return requests() && requests()->size() == 2; }, "the requests");
    // The order of the two records is not relied on: whichever one names the asker as its sender
    // becomes fromAsker, and the other fromPest. The wait for exactly two makes std::next valid.
    // Both are copies, so they outlast the entries, which go once answered.
    const auto first = requests()->begin();
    const tagRelationRequest fromAsker =
        first->second.SrcUserID == asker.Me().Id() ? first->second : std::next(first)->second;
    const tagRelationRequest fromPest =
        first->second.SrcUserID == asker.Me().Id() ? std::next(first)->second : first->second;

    PlainRowStage stage;
    // Unlike a friend's row, this one is made empty, and ShowApplayInfo fills it after Init.
    ApplyItemUI row;
    row.Init(stage.ApplyTemplate);
    row.ShowApplayInfo(fromAsker);
    row.m_BaseWndObject->SetPosition({0, 120, 0});
    ApplyItemUI second;
    second.Init(stage.ApplyTemplate);
    second.ShowApplayInfo(fromPest);
    game.RunFor(0.2f);
    // Friends and requests listed together line up.
    EXPECT_EQ(row.m_BaseWndObject->Get<Widget>()->Width(), stage.FriendTemplate->Get<Widget>()->Width());
    EXPECT_EQ(row.UserID(), asker.Me().Id());
    EXPECT_EQ(row.m_NickName->Text(), "Coral");
    EXPECT_EQ(row.m_Level->Text(), "9");
    EXPECT_EQ(row.m_IPAddress->Text(), "Reef Bay");
    // The row puts its own prefix before the sender's words.
    EXPECT_EQ(row.m_Message->Text(), "留言:Let's fish together");
    EXPECT_EQ(SpriteOf(row.m_GenderSprite), "male");
    EXPECT_EQ(SpriteOf(row.m_VipIcon), "Vip_Icon_03");
    EXPECT_FALSE(second.m_VipIcon->GetNode().IsActive());

    game.Tap(row.m_BaseWndObject->Child(ApplyItemUI::HeadChild));
    game.RunUntilOpen(NameCard::WindowPath);
    EXPECT_EQ(NameCard::Instance->PlayerID(), asker.Me().Id());
    WindowsManager::Instance().DestroyWindow(NameCard::WindowPath);
    game.RunFor(0.3f);

    game.Tap(row.m_BaseWndObject->Child(ApplyItemUI::AcceptChild));
    game.RunUntil([&] { return PlayerRole::Instance().RelationManager().IsExitesRelation(asker.Me().Id()); },
                  "the new friend");
    game.Tap(second.m_BaseWndObject->Child(ApplyItemUI::RefuseChild));
    // The list is empty only when the accepted request has gone as well as the refused one, so the
    // check after it sees the final state.
    game.RunUntil([&] { return requests()->empty(); }, "both requests to go");
    EXPECT_FALSE(PlayerRole::Instance().RelationManager().IsExitesRelation(pest.Me().Id()));
}

}  // namespace
