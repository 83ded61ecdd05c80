// Finding other players: the nearby list names strangers alone.
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/relation.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/friends.h"
#include "tests/sandbox/sandbox_test.h"

namespace {

using sandbox::Friends;

class NearbyPlayers : public SandboxTest {
protected:
    // Every player of every page of the nearby list, in the order of the pages.
    std::vector<u32> AllPages(bool onlineOnly) {
        std::vector<u32> ids;
        for (u8 page = 0; page < 50; ++page) {
            guest.Inbox().Clear();
            guest.Send(MakeCommand<CL_Cmd_QueryUserByIP>(page, onlineOnly));
            std::size_t found = 0;
            for (const auto& part : guest.Inbox().All<LC_Cmd_QueryUserInfoByIP>()) {
                EXPECT_EQ(part.Page, page);
                for (const tagQueryRoleInfoClient& player : part.Array)
                    ids.push_back(player.dwUserID);
                found += part.Array.size();
            }
            if (found == 0)
                break;
        }
        return ids;
    }
};

TEST_F(NearbyPlayers, LeaveOutTheAskerAndTheAskersFriendsOnEveryPage) {
    sandbox::Peer stranger(box);
    sandbox::Peer befriended(box);
    // One that the guest befriends, and one that befriends somebody else: only the guest's own friends go.
    box.Get<Friends>().Befriend(guest.Me(), befriended.Me());
    box.Get<Friends>().Befriend(stranger.Me(), befriended.Me());
    std::vector<u32> friends;
    for (const sandbox::Account* other : box.Get<Friends>().Of(guest.Me()))
        friends.push_back(other->Id());
    ASSERT_THAT(friends, testing::Contains(befriended.Me().Id()));

    for (const bool onlineOnly : {false, true}) {
        SCOPED_TRACE(onlineOnly);
        const std::vector<u32> nearby = AllPages(onlineOnly);
        EXPECT_THAT(nearby, testing::Contains(stranger.Me().Id()));
        EXPECT_THAT(nearby, testing::Not(testing::Contains(guest.Me().Id())));
        for (const u32 id : friends)
            EXPECT_THAT(nearby, testing::Not(testing::Contains(id))) << id;
        // No player twice, so that leaving some out opens no gap or overlap between pages.
        std::vector<u32> sorted = nearby;
        std::ranges::sort(sorted);
        EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
    }

    // A friend that is removed is a stranger again.
    guest.Send(MakeCommand<CL_Cmd_DelUserRelation>(befriended.Me().Id()));
    EXPECT_THAT(AllPages(false), testing::Contains(befriended.Me().Id()));
}

}  // namespace
