// Friends, requests, searches, gifts and charm.
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/commands/charm.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "player_data/gifts/role_charm.h"
#include "player_data/gifts/role_giff.h"
#include "tests/player/model_test.h"

namespace {

using testing::ElementsAre;

// Starts each test with the friend list loaded and no events or outcomes recorded, so a test can
// compare the full list of what it caused itself.
class Contacts : public ModelTest {
protected:
    // The first call only asks for the list, and Deliver brings it. Forget then drops what the
    // loading recorded.
    Contacts() {
        relations.GetFriendMap();
        Deliver();
        Forget();
    }
    // The hook is static and one test sets it to a lambda over its own local variable, so it must
    // not outlive that test.
    ~Contacts() override { GlobalHallUIMgr::ShowRewardItems = nullptr; }

    // Needs a loaded list with at least one entry. The first entry can change when friends come or
    // go, so tests that remove one keep its id beforehand.
    u32 AFriend() { return relations.GetFriendMap()->begin()->first; }

    RoleRelation& relations = player.RelationManager();
    RoleRelationRequest& requests = player.RoleRelationRequest();
    RoleGiff& gifts = player.GiffManager();
};

// Type 1 makes a friend and type 2 a black-listed user. daysOffline counts whole days, except that
// 255 means online.
tagRoleRelationClient Entry(u32 userId, u8 type, u8 daysOffline = 0) {
    tagRoleRelationClient entry;
    entry.dwDestRoleID = userId;
    entry.bRelationType = type;
    entry.bDiffDay = daysOffline;
    return entry;
}

// The server may send a list in several parts, with the first and the last marked. The defaults
// make one part that is a complete list.
template <class Part>
Part PartOf(decltype(Part::Array) records, bool first = true, bool last = true) {
    Part part;
    part.SetPart(std::move(records), first, last);
    return part;
}

TEST_F(Contacts, ListsAreAskedForOnceAndAgainAfterAReconnect) {
    EXPECT_EQ(relations.GetFriendMap()->size(), 3u);
    player.OnRoleResetOtherInfo();
    // Both getters return null and ask again after the reset, yet a single command goes out,
    // because one request covers friends and black list alike.
    EXPECT_FALSE(relations.GetFriendMap());
    EXPECT_FALSE(relations.GetBlackMap());
    Deliver();
    EXPECT_EQ(Sent().Count(CMD_CL_GetUserRelation), 1u);
    EXPECT_TRUE(relations.IsExitesRelation(AFriend()));
}

TEST_F(Contacts, ARepeatedIdCutsThePartShort) {
    // Without this, the friends loaded by the fixture would still be there to answer the final
    // check.
    relations.OnClear();
    // User 1 has an unknown type and is skipped, user 2 is taken, and the second 2 ends the
    // reading, so user 4 is never reached. The load does not count as complete, so the map stays
    // null.
    Push(PartOf<LC_Cmd_GetUserRelation>({Entry(1, 3), Entry(2, 1), Entry(2, 1), Entry(4, 1)}));
    EXPECT_FALSE(relations.QueryRelationRole(1));
    EXPECT_TRUE(relations.QueryRelationRole(2));
    EXPECT_FALSE(relations.QueryRelationRole(4));
    EXPECT_FALSE(relations.GetFriendMap());
}

TEST_F(Contacts, CardsFollowTheServerAndTheDays) {
    Push(PartOf<LC_Cmd_GetUserRelation>({Entry(1, 1, 249), Entry(2, 1, 250), Entry(3, 2, 255)}));
    Forget();
    // The first day takes user 1 from 249 to 250, and the second leaves it there. User 3 stays at
    // 255, since counting on would lose the online mark.
    relations.UpdateByDay();
    relations.UpdateByDay();
    EXPECT_EQ(relations.QueryRelationRole(1)->GetLeaveOnlineDay(), 250);
    EXPECT_TRUE(relations.QueryRelationRole(3)->IsOnline());

    Push(MakeCommand<LC_Cmd_ChangeRelationNickName>(3u, std::string("Ahab")));
    Push(MakeCommand<LC_Cmd_ChangeRelationWeekGlobal>(2u, 900));
    // Nobody here has the id 77, so this changes nothing. The two days and three messages together
    // raise just two events.
    Push(MakeCommand<LC_Cmd_ChangeRelationLevel>(77u, u16{5}));
    EXPECT_EQ(relations.QueryRelationRole(3)->GetNickName(), "Ahab");
    EXPECT_EQ(relations.SortFriendListByGold().front().UserID, 2u);
    EXPECT_THAT(events, ElementsAre(MET_Friend_Load, MET_Black_Change));
}

TEST_F(Contacts, AFullListStillLetsAFriendBeBlackListedAndRemoved) {
    const u32 pal = AFriend();
    // The fixture loaded three friends, so a limit of 3 makes the list full without adding anyone.
    FishConfig::Instance().m_RelationInfo.MaxRelationSum = 3;
    // Refused in turn: the player's own id, someone who is a friend already, and a stranger for
    // whom there is no room. Removing a user without a relation fails as well.
    relations.AddOtherRoleRelation(account.Id(), RoleRelation::Friend);
    relations.AddOtherRoleRelation(pal, RoleRelation::Friend);
    relations.AddOtherRoleRelation(77, RoleRelation::Friend);
    relations.DelRelation(77);
    EXPECT_THAT(outcomes, ElementsAre(UOM_Relation_AddRelation_Failed_1, UOM_Relation_AddRelation_Failed_2,
                                      UOM_Relation_AddRelation_Failed_3, UOM_Relation_DelRelation_Failed_1));
    Forget();
    // The full list does not stop this, because the friend moves over: one call gives a removal
    // from the friends and an addition to the black list.
    relations.AddOtherRoleRelation(pal, RoleRelation::BlackListed);
    Deliver();
    relations.DelRelation(pal);
    Deliver();
    EXPECT_THAT(events,
                ElementsAre(MET_UserOperation, MET_Friend_Del, MET_Black_Add, MET_UserOperation, MET_Black_Del));
}

TEST_F(Contacts, RequestsAreCheckedAndSentOnce) {
    sandbox::Peer other(box);
    const u32 stranger = other.Me().Id();
    // The refusals are for a kind other than 1, a text of 33 characters, and a user who is a
    // friend already. Exactly 32 characters pass, and the repeat is refused although nothing has
    // been delivered in between.
    requests.SendRelationRequest(stranger, 2, "");
    requests.SendRelationRequest(stranger, 1, std::string(33, 'a'));
    requests.SendRelationRequest(AFriend(), 1, "Hello");
    requests.SendRelationRequest(stranger, 1, std::string(32, 'a'));
    requests.SendRelationRequest(stranger, 1, "Again");
    Deliver();
    EXPECT_THAT(outcomes,
                ElementsAre(UOM_RelationRequest_SendRequest_Failed_1, UOM_RelationRequest_SendRequest_Failed_2,
                            UOM_RelationRequest_SendRequest_Failed_3, UOM_RelationRequest_SendRequest_Sucess,
                            UOM_RelationRequest_SendRequest_Failed_6));
}

TEST_F(Contacts, AnAcceptedRequestMakesAFriendWhoseLeavingShows) {
    sandbox::Peer other(box);
    CL_Cmd_SendRelationRequest ask;
    ask.Info.DestUserID = account.Id();
    other.Send(ask);
    requests.GetAllInfo();
    Deliver();
    const u32 id = requests.GetAllInfo()->begin()->first;
    EXPECT_TRUE(requests.HandleRelationRequest(id, true));
    Deliver();
    // The first answer used the request up, so the same id is refused now.
    EXPECT_FALSE(requests.HandleRelationRequest(id, true));
    EXPECT_TRUE(relations.GetFriendMap()->at(other.Me().Id()).IsOnline());
    other.Disconnect();
    Deliver();
    // Zero days away is the value for someone who left today, and is distinct from the 255 of a
    // user who is online.
    EXPECT_EQ(relations.GetFriendMap()->at(other.Me().Id()).GetLeaveOnlineDay(), 0);
}

TEST_F(Contacts, SearchesByNameIdAndAddress) {
    RoleQuery& query = player.QueryManager();
    // Nine characters are refused before anything is sent, and so is a search for the player's own
    // game id.
    EXPECT_FALSE(query.QueryUserListByNickName("NineChars", 0, false));
    EXPECT_FALSE(query.QueryUserByGameID(Me().GetGameID(), RoleQuery::ForSearch, false));
    // Part of a name is enough, in any case: "trit" finds "Triton".
    query.QueryUserListByNickName("trit", 0, false);
    Deliver();
    ASSERT_EQ(query.GetQueryList().size(), 1u);
    const u32 triton = query.GetQueryList()[0].GetUserID();

    // A user id that happens to equal the player's game id is somebody else's.
    account.role.GameID = triton;
    Me().SetRoleInfo(account.role);
    EXPECT_TRUE(query.QueryUserByGameID(triton, RoleQuery::ForInformation, true));
    Deliver();
    EXPECT_EQ(query.GetQueryList().at(0).GetNickName(), "Triton");

    relations.GetNearFriendMap().clear();
    // Both rounds end with ten users, not twenty. Only the first adds anyone to the emptied map,
    // so only the first raises the event.
    for (const bool isNews : {true, false}) {
        Forget();
        relations.RequestFriendByIP(0);
        Deliver();
        EXPECT_EQ(relations.GetNearFriendMap().size(), 10u);
        EXPECT_EQ(Has(events, MET_Query_IP), isNews);
    }
}

TEST_F(Contacts, AFriendGetsOneGiftADayAndTheReturnedOnePaysOnce) {
    gifts.GetAllGiffMap();
    gifts.SendGiffToTargetUser(AFriend());
    Deliver();
    // The second gift to the same friend on one day is refused, and so is one to the player. The
    // gift that went through accounts for both successes in the outcomes.
    gifts.SendGiffToTargetUser(AFriend());
    gifts.SendGiffToTargetUser(account.Id());
    EXPECT_THAT(outcomes, ElementsAre(UOM_Giff_SendGiff_Sucess, UOM_Giff_SendGiff_Sucess, UOM_Giff_SendGiff_Failed_2,
                                      UOM_Giff_SendGiff_Failed_3));
    const i64 gold = Me().GetGlobel();
    const u32 gift = gifts.GetAllGiffMap()->begin()->first;
    // Accepted twice before the server answers, yet the gold rises by 1000 only once.
    gifts.AcceptGiff(gift);
    gifts.AcceptGiff(gift);
    Deliver();
    EXPECT_EQ(Me().GetGlobel(), gold + 1000);
    EXPECT_FALSE(gifts.AcceptAllGiff());
    // A new day lifts the limit for that friend.
    player.UpdateDayByServer();
    EXPECT_TRUE(gifts.SendGiffToTargetUser(AFriend()));
}

TEST_F(Contacts, AcceptingAllShowsTheGiftsOfEveryPart) {
    std::vector<u32> shown;
    GlobalHallUIMgr::ShowRewardItems = [&](const auto& items) { shown.push_back(items.at(0).ItemSum); };
    // Three gifts over two parts at 1000 each make 3000, shown once and only when the last part is
    // in.
    Push(PartOf<LC_Cmd_GetAllRoleGiffReward>({1, 2}, true, false));
    Push(PartOf<LC_Cmd_GetAllRoleGiffReward>({3}, false, true));
    EXPECT_THAT(shown, ElementsAre(3000));
}

TEST_F(Contacts, CharmIsPaidForAndWeighed) {
    RoleCharm& charm = player.CharmManager();
    EXPECT_EQ(charm.GetCharmValue(CharmCounts{1, 0, 1, 2, 0, 0, 9, 9}), 90);
    // Refused in turn: the player as the target, a charm kind that does not exist, and a total
    // beyond the player's gold.
    charm.AddTargetCharm(account.Id(), 99, 1);
    charm.AddTargetCharm(AFriend(), 99, 1);
    charm.AddTargetCharm(AFriend(), 0, 1u << 30);  // In 32 bits this would cost nothing.
    const i64 gold = Me().GetGlobel();
    // Two pieces cost 600 gold and add 60 charm, so this kind works out at 300 gold and 30 charm
    // apiece.
    charm.AddTargetCharm(AFriend(), 1, 2);
    Deliver();
    EXPECT_THAT(outcomes, ElementsAre(UOM_Charm_SendCharm_Failed_1, UOM_Charm_SendCharm_Failed_2,
                                      UOM_Charm_SendCharm_Failed_3, UOM_Charm_SendCharm_Sucess));
    EXPECT_EQ(Me().GetGlobel(), gold - 600);
    EXPECT_EQ(charm.GetCharmValue(relations.QueryRelationRole(AFriend())->GetCharmInfo()), 60);
}

TEST_F(Contacts, ALogOffForgetsFriendsRequestsAndGifts) {
    const u32 pal = AFriend();
    // Empty records are filed under id 0. If the log-off left them behind, the calls with 0 below
    // would find them.
    Push(MakeCommand<LC_Cmd_BeAddRelationRequest>(tagRelationRequest{}));
    Push(MakeCommand<LC_Cmd_AddBeRoleGiff>(tagGiffClientInfo{}));
    player.OnUserLogout();
    EXPECT_FALSE(relations.QueryRelationRole(pal));
    EXPECT_FALSE(requests.HandleRelationRequest(0, true));
    EXPECT_FALSE(gifts.AcceptGiff(0));
}

}  // namespace
