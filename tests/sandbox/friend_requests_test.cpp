// The sandbox's bots as friends: they take a moment before they accept, and now and then ask the player themselves.
#include <gmock/gmock.h>

#include "net/protocol/commands/relation.h"
#include "net/protocol/commands/relation_request.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/friends.h"
#include "tests/sandbox/sandbox_test.h"

using sandbox::Friends;
using sandbox::Relation;

class BotFriends : public SandboxTest {
protected:
    // A bot that is not yet the guest's friend.
    sandbox::Account& Stranger() {
        for (sandbox::Account* bot : box.Accounts().Bots()) {
            if (Friends::Between(guest.Me(), bot->Id()) == Relation::None)
                return *bot;
        }
        throw std::runtime_error("every bot is a friend");
    }

    LC_Cmd_SendRelationRequest Ask(const sandbox::Account& whom) {
        CL_Cmd_SendRelationRequest request;
        request.Info.DestUserID = whom.Id();
        request.Info.RelationType = 1;
        request.Info.MessageInfo = "Fish with me?";
        return guest.Ask<LC_Cmd_SendRelationRequest>(request);
    }

    std::vector<LC_Cmd_BeAddRelationRequest> Asked() { return guest.Inbox().All<LC_Cmd_BeAddRelationRequest>(); }
};

TEST_F(BotFriends, ABotAcceptsAfterAFewSecondsAndIsNotAskedTwiceMeanwhile) {
    sandbox::Account& bot = Stranger();
    EXPECT_TRUE(Ask(bot).Result);
    RunFor(1000);
    EXPECT_EQ(Friends::Between(guest.Me(), bot.Id()), Relation::None);
    EXPECT_FALSE(Ask(bot).Result);

    guest.Inbox().Clear();
    RunFor(4000);
    EXPECT_EQ(Friends::Between(guest.Me(), bot.Id()), Relation::Friend);
    EXPECT_EQ(Friends::Between(bot, guest.Me().Id()), Relation::Friend);
    ASSERT_EQ(guest.Inbox().All<LC_Cmd_AddUserRelation>().size(), 1u);
    EXPECT_EQ(guest.Inbox().Last<LC_Cmd_AddUserRelation>().RelationInfo.dwDestRoleID, bot.Id());
}

TEST_F(BotFriends, NowAndThenABotAsksThePlayerWhoMayAcceptOrRefuse) {
    RunFor(100'000);
    EXPECT_TRUE(Asked().empty()) << "not at once";
    RunFor(60'000);
    ASSERT_EQ(Asked().size(), 1u);
    const tagRelationRequest first = Asked()[0].Info;
    const sandbox::Account* asker = box.Accounts().Find(first.SrcUserID);
    ASSERT_NE(asker, nullptr);
    EXPECT_TRUE(asker->isBot);
    EXPECT_EQ(Friends::Between(guest.Me(), asker->Id()), Relation::None);
    EXPECT_EQ(first.DestUserID, guest.Me().Id());
    EXPECT_EQ(first.SrcNickName, asker->role.NickName);
    EXPECT_FALSE(std::string(first.MessageInfo).empty());

    // Unanswered, they pile up no further than two.
    RunFor(3 * 420'000);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_NE(Asked()[1].Info.SrcUserID, first.SrcUserID);
    // Each greeting arrives whole, a sentence to its end, not cut off by the length of the field.
    for (const auto& request : Asked())
        EXPECT_THAT(std::string(request.Info.MessageInfo), testing::MatchesRegex(".*[.!?]"));

    guest.Send(MakeCommand<CL_Cmd_HandleRelationRequest>(first.ID, true));
    EXPECT_EQ(Friends::Between(guest.Me(), first.SrcUserID), Relation::Friend);
    guest.Send(MakeCommand<CL_Cmd_HandleRelationRequest>(Asked()[1].Info.ID, false));
    const u32 refused = Asked()[1].Info.SrcUserID;
    EXPECT_EQ(Friends::Between(guest.Me(), refused), Relation::None);

    // A bot that was refused does not ask again.
    guest.Inbox().Clear();
    RunFor(4 * 420'000);
    for (const auto& request : Asked())
        EXPECT_NE(request.Info.SrcUserID, refused);
    EXPECT_EQ(Asked().size(), 2u);
}
