/*
 * Drives the match and rank managers against the sandbox, from the player's request to the state
 * left by the answer. A request turned down on the client goes through Refusal, which expects one
 * message at once; one that is sent goes through Answer, which runs frames until the reply is in.
 * The lists load lazily: a first look starts a fetch and gives null, so tests look, settle and
 * look again. Push feeds commands straight to the client where a test needs an exact value or a
 * wrong one.
 */
#include "player_data/matches/role_month.h"
#include "player_data/ranks/rank_addresses.h"
#include "player_data/ranks/role_rank.h"
#include "player_data/statistics/role_game_data.h"
#include "sandbox/table/tables.h"
#include "tests/player_data/economy_test.h"
#include "tests/support/expected_errors.h"

namespace {

// The clock starts at noon, when a round of every match begins.
class MatchTest : public EconomyTest {
protected:
    static constexpr u8 Sprint = 1, Cup = 2, ForTicketHolders = 3;

    void Enter() {
        // Signing up has to come first, since joining a match without it is refused. The ASSERT in
        // the next line leaves only this helper when it fails; the calling test would still go on.
        Answer(matches.SignUpMonth(Sprint));
        ASSERT_EQ(Answer(matches.JoinMonth(Sprint)), Outcomes{UOM_Month_JoinMonth_Sucess});
    }

    RoleMonth& matches = player.MonthManager();
};

// The order matters, because the later refusals rest on the state that the earlier steps leave
// behind.
TEST_F(MatchTest, RefusesInOrder) {
    EXPECT_EQ(Refusal(matches.SignUpMonth(99)), UOM_Month_SignUpMonth_Failed_1);
    // Raises the price far beyond what the player holds, so that the sign-up fails on the item.
    config.m_MatchInfo.m_MonthMap.at(ForTicketHolders).SignItem.ItemSum = 1000;
    EXPECT_EQ(Refusal(matches.SignUpMonth(ForTicketHolders)), UOM_Month_SignUpMonth_Failed_5);
    EXPECT_EQ(Refusal(matches.JoinMonth(ForTicketHolders)), UOM_Month_JoinMonth_Failed_2);
    EXPECT_EQ(Refusal(matches.JoinMonth(Cup)), UOM_Month_JoinMonth_Failed_3);
    EXPECT_EQ(Refusal(matches.AddMonthGlobel()), UOM_Month_AddMonthGlobel_Failed_1);
    // The first request here that reaches the server. Once it is accepted, a second sign-up for
    // the same match is turned down on the client.
    EXPECT_EQ(Answer(matches.SignUpMonth(Cup)), Outcomes{UOM_Month_SignUpMonth_Sucess});
    EXPECT_EQ(Me().GetGlobel(), 8000);
    EXPECT_EQ(Refusal(matches.SignUpMonth(Cup)), UOM_Month_SignUpMonth_Failed_3);
    EXPECT_EQ(Refusal(matches.ResetNowMonth(Cup)), UOM_Month_ResetMonth_Failed_1);  // Not at its table.
    // Match 99 is still unknown, but the answer changes from Failed_1 to Failed_8: the level is
    // checked before the match is looked up.
    Me().SetLevel(0);
    EXPECT_EQ(Refusal(matches.SignUpMonth(99)), UOM_Month_SignUpMonth_Failed_8);
}

TEST_F(MatchTest, ARoundRunsToAPaidAndPublishedResult) {
    auto& tables = box.Get<sandbox::Tables>();
    tables.Controls.Spawning = false;
    // Statistics count only once loaded, so they are fetched before the round; otherwise the first
    // place checked at the end would be missing.
    player.RoleGameData().GetRoleGameData();
    Enter();
    EXPECT_EQ(matches.GetMonthSigUpPlayerSum(Sprint), 8);
    EXPECT_EQ(Answer(matches.AddMonthGlobel()), Outcomes{UOM_Month_AddMonthGlobel_Sucess});
    // The player enters with 5000 points, and the purchase adds 2000.
    EXPECT_EQ(Me().GetMonthGlobel(), 7000u);
    PassSeconds(30);
    // Places count from zero here, so 7 is the last of the eight players.
    EXPECT_EQ(Me().GetMonthIndex(), 7u);

    // Credits the points on the sandbox's side of the table; the client learns of the new place
    // from the standings that arrive in the next seconds.
    tables.TableOf(account)->Funds().Credit(account, 50'000);
    PassSeconds(5);
    EXPECT_EQ(Me().GetMonthIndex(), 0u);
    EXPECT_EQ(matches.GetMonthList()->front().dwUserID, account.Id());

    // Taken just before the end, so that any increase afterwards comes from the prize. The waits
    // of 30, 5 and 570 seconds add up to 605, by which time the round is over.
    const i64 gold = Me().GetGlobel();
    PassSeconds(570);
    EXPECT_FALSE(Me().IsInMatch());
    EXPECT_EQ(matches.GetMonthList(), nullptr);
    EXPECT_EQ(tables.TableOf(account), nullptr);
    EXPECT_GT(Me().GetGlobel(), gold);
    EXPECT_EQ(player.RoleGameData().GetRoleGameData()->RoleMonthFirstSum, 1u);
    matches.GetMonthRankInfo(Sprint);
    Settle();
    ASSERT_NE(matches.GetMonthRank(Sprint), nullptr);
    // The published standings are keyed from 1, unlike GetMonthIndex, which gave 0 for the same
    // first place.
    EXPECT_EQ(matches.GetMonthRank(Sprint)->m_RankInfo.at(1).Socres, 50'000u);
}

TEST_F(MatchTest, ChangesStayInRangeAndARestartUndoesThem) {
    Enter();
    // Of these four only the third may take effect. The first would bring 5000 points to -1, the
    // second names another user, and the last ends a match that the player is not in. The points
    // therefore become 5000 - 1000 = 4000.
    Push(MakeCommand<LC_Cmd_SetRoleMonthInfo>(account.Id(), Sprint, 40, -5001));
    Push(MakeCommand<LC_Cmd_SetRoleMonthInfo>(account.Id() + 1000, Sprint, 40, 0));
    Push(MakeCommand<LC_Cmd_SetRoleMonthInfo>(account.Id(), Sprint, 7, -1000));
    Push(MakeCommand<LC_Cmd_UserMonthEnd>(Cup, 1u, 0u, 0u));
    EXPECT_EQ(Me().GetMonthScore(), 7u);
    EXPECT_EQ(Me().GetMonthGlobel(), 4000u);
    EXPECT_EQ(Answer(matches.ResetNowMonth(Sprint)), Outcomes{UOM_Month_ResetMonth_Sucess});
    EXPECT_EQ(Me().GetMonthScore(), 0u);
    EXPECT_EQ(Me().GetMonthGlobel(), 5000u);
}

TEST_F(MatchTest, TheTimetableNamesTheOpenWindowOrElseTheLatestComing) {
    const DateTime noon = ServerNow().Date().AddHours(12);
    EXPECT_EQ(matches.GetMonthGameEndTime(Cup), noon.AddMinutes(30));
    EXPECT_EQ(matches.GetMonthGameEndTime(ForTicketHolders), DateTime());

    auto& schedules = config.m_MatchInfo.m_MonthMap.at(Cup).m_MonthTime;
    // Neither window is open now. Both lie ahead, one and three days away, and the later one is
    // expected; the differing sign-up lengths of 5 and 9 minutes show that the end comes from the
    // same entry as the beginning.
    schedules[1] = {.ID = 1, .BeginWeek = 4, .BeginHour = 12, .AllLastMin = 60, .SignLastMin = 5, .SratLastMin = 20};
    schedules[2] = {.ID = 2, .BeginWeek = 6, .BeginHour = 12, .AllLastMin = 60, .SignLastMin = 9, .SratLastMin = 20};
    DateTime begin, end;
    EXPECT_TRUE(matches.MonthIsStop(Cup));
    EXPECT_TRUE(matches.GetMonthNowOrNextSignTime(Cup, begin, end));
    EXPECT_EQ(begin, noon.AddDays(3));
    EXPECT_EQ(end, begin.AddMinutes(9));
    // An unknown match counts as not stopped.
    EXPECT_FALSE(matches.MonthIsStop(99));
    EXPECT_EQ(RoleMonth::GetMonthIDByFileName(matches.GetMonthRankFileName(Cup).value()), Cup);
}

TEST_F(MatchTest, MalformedStandingsLeaveTheOldOnes) {
    // Loads seven good entries first, so that there is something to lose. The texts below are a
    // cut-off tag, a root without an ID and an entry with nothing but its index; none may touch
    // the loaded standings.
    matches.GetMonthRankInfo(Cup);
    Settle();
    const ExpectedErrors errors{"standings"};
    for (const std::string_view text : {"<a", "<a/>", R"(<a MonthID="2"><RoleInfo Index="1"/></a>)"})
        EXPECT_FALSE(matches.LoadMonthRankXml(AsBytes(text))) << text;
    EXPECT_EQ(matches.GetMonthRank(Cup)->m_RankInfo.size(), 7u);
}

using RankTest = EconomyTest;

TEST_F(RankTest, ListsAreFetchedOnceAnHour) {
    RoleRank& ranks = player.RankManager();
    EXPECT_EQ(ranks.GetRankInfo(), nullptr);
    EXPECT_EQ(ranks.GetRankInfo(), nullptr);
    Settle();
    ASSERT_NE(ranks.GetRankInfo(), nullptr);
    EXPECT_EQ(ranks.GetRankInfo()->size(), 7u);
    Settle();
    // One request asks for the document's name and one fetches it. The repeated looks, before and
    // after the answer, add none.
    EXPECT_EQ(box.Tap().httpRequests.size(), 2u);

    account.role.dwGlobeNum = i64{1} << 40;
    // After a full hour a look starts a new fetch but still gives the old list, so the player is
    // not yet first. The new list replaces it when the answer comes.
    engine.GetClock().Advance(3'600'000);
    EXPECT_NE(ranks.GetRankInfo()->at(2).RankMap.at(1).dwUserID, account.Id());
    Settle();
    EXPECT_EQ(ranks.GetRankInfo()->at(2).RankMap.at(1).Param, i64{1} << 40);
}

TEST_F(RankTest, ANewDayDropsTheListsAndFetchesThemUnasked) {
    RoleRank& ranks = player.RankManager();
    ranks.GetRankInfo();
    Settle();
    // Clears the record of the first fetch, so that the two requests counted below belong to the
    // new day alone.
    Forget();
    player.UpdateDayByServer();
    Settle();
    EXPECT_EQ(box.Tap().httpRequests.size(), 2u);
    ASSERT_NE(ranks.GetRankInfo(), nullptr);

    // Called directly and looked at without settling, which shows that the lists are gone before
    // new ones arrive.
    ranks.OnDayChange();
    EXPECT_EQ(ranks.GetRankInfo(), nullptr);
}

TEST_F(RankTest, ABadDocumentKeepsOnlyTheListsBeforeItsFault) {
    RoleRank& ranks = player.RankManager();
    ranks.GetRankInfo();
    Settle();
    // A wrong root is noticed before the old lists are touched, so all seven stay.
    EXPECT_FALSE(ranks.XmlParse("<Other/>"));
    EXPECT_EQ(ranks.GetRankInfo()->size(), 7u);

    const ExpectedErrors errors{"The rank lists cannot be read"};
    // Type 1 is read, then type 2 fails on index 256, one more than a byte can hold. The old seven
    // are already gone by then, and one list remains. Match standings behave differently: they
    // survive a bad document whole.
    EXPECT_FALSE(ranks.XmlParse(R"(<FishRanks><FishRook TypeID="1"/>
                                   <FishRook TypeID="2"><Info Index="256"/></FishRook></FishRanks>)"));
    EXPECT_EQ(ranks.GetRankInfo()->size(), 1u);
}

TEST_F(RankTest, ABadAnswerOfTheNameServiceFetchesNothing) {
    const auto errors = ExpectedErrors::Any();
    for (const char* answer : {"nonsense", R"({"content":{"msgcode":"0001","msg":"No"}})",
                               R"({"content":{"msgcode":"0000","resultlist":[{"xmlname":5}]}})",
                               R"({"content":{"msgcode":"0000","resultlist":[{"xmlname":"../config"}]}})"}) {
        box.Tap().httpOverrides["/getfish/api/getfish/getxmlname"] = sandbox::HttpReply::Text(answer);
        // Without the reset, the hourly limit would keep the next answer from being asked for.
        player.RankManager().ResetInfo();
        Forget();
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(player.RankManager().GetRankInfo(), nullptr);
            Settle();
        }
        // The single request is the one for the name. No document is fetched, and the second look
        // does not ask again.
        EXPECT_EQ(box.Tap().httpRequests.size(), 1u) << answer;
    }
}

TEST_F(RankTest, AWeeklyPlacePaysOnce) {
    RoleRank& ranks = player.RankManager();
    // Enough gold to earn a place in list 2. That list is known but not loaded at first, hence
    // Failed_2 there against Failed_1 for the unknown list 99.
    account.role.dwGlobeNum = 1'000'000'000;
    EXPECT_EQ(Refusal(ranks.GetWeekRankReward(99)), UOM_Rank_GetWeekReward_Failed_1);
    EXPECT_EQ(Refusal(ranks.GetWeekRankReward(2)), UOM_Rank_GetWeekReward_Failed_2);
    ranks.GetWeekRankInfo();
    Settle();
    EXPECT_EQ(Answer(ranks.GetWeekRankReward(2)), Outcomes{UOM_Rank_GetWeekReward_Sucess});
    EXPECT_EQ(Refusal(ranks.GetWeekRankReward(2)), UOM_Rank_GetWeekReward_Failed_3);
}

TEST(RankAddress, ChangesOnlyPort80AndStaysUnderTheBase) {
    // Only the port of the host changes; the :80 inside the path stays, and 8080 is not mistaken
    // for 80.
    EXPECT_EQ(RankDocumentAddress("http://a:80/n:80/", "r.xml"), "http://a:8010/n:80/r.xml");
    EXPECT_EQ(RankDocumentAddress("http://a:8080/", "day/r.xml"), "http://a:8080/day/r.xml");
    // The slash is put in when the base lacks one; without it the name would run on into the host
    // and make it a.evil.example.
    EXPECT_EQ(RankDocumentAddress("http://a", ".evil.example/r"), "http://a/.evil.example/r");
    // Each name could lead away from the base or change the request: by climbing, also
    // percent-coded, by an absolute path, a user part, a query, a fragment or a line break.
    for (const char* name : {"../r", "%2e%2e/r", "/r", "@b/r", "r?x", "r#x", "r\r\nHost: b"})
        EXPECT_EQ(RankDocumentAddress("http://a/", name), std::nullopt) << name;
}

}  // namespace
