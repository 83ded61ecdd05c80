/*
 * Drives the join, leave, kick, reconnect and bot rules of the tables through peers, and judges
 * them by the commands that land in each inbox. A request is answered inside Send or Ask, while
 * whatever depends on time waits for Run to step the clock. Commands pile up in an inbox, so a
 * test clears it just before the event whose exact list of commands it compares. The fixture
 * switches bots off, and the last test switches them back on.
 */
#include "net/protocol/commands/logon.h"
#include "tests/sandbox/table/table_fixture.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using Seating = TableFixture;

TEST_F(Seating, ALateComerIsShownThePlayersThenTheFishThenTheBullets) {
    Sit(ann).PlaceFish(Turtle);
    FireAt(ann, {-30, 0});
    Run(0.1f);
    ann.Inbox().Clear();

    Peer bob(box);
    // Without this the table would pick the seat itself, and the SeatID of 2 below depends on the
    // choice.
    tables.Controls.NextSeat = ServerSeatId::TopRight;
    const auto answer = bob.Ask<LC_Cmd_JoinTableResult>(JoinRoom());
    EXPECT_TRUE(answer.Result);
    EXPECT_EQ(answer.SeatID, 2);
    EXPECT_EQ(answer.LauncherType, 0x80);
    EXPECT_THAT(bob.Inbox().Types(),
                ElementsAre(CMD_LC_JoinTable, CMD_LC_OtherUserInfo, CMD_PLAYER_JOIN, CMD_SYNC_FISH, CMD_SYNC_BULLET));
    EXPECT_EQ(bob.Inbox().Last<LC_Cmd_OtherUserInfo>().UserInfo.dwGlobeNum, ann.Me().role.dwGlobeNum);
    // Time is in milliseconds here: the shot was fired 0.1 s ago, which gives 100.
    EXPECT_NEAR(bob.Inbox().Last<NetCmdSyncBullet>().Bullets.at(0).Time, 100, 1);
    EXPECT_THAT(ann.Inbox().Types(), ElementsAre(CMD_LC_OtherUserInfo, CMD_PLAYER_JOIN));
    EXPECT_EQ(ann.Inbox().Last<NetCmdPlayerJoin>().PlayerInfo.ID, bob.Me().Id());
}

TEST_F(Seating, RefusalsSayWhy) {
    Table& locked = tables.Open(tables.Context().Rules.Rooms.at(0));
    locked.Password = 1234;
    const auto byId = [](u16 id, u8 type, u32 password = 0) {
        CL_Cmd_JoinTable request;
        request.bTableID = id;
        request.Type = type;
        request.bPassword = password;
        return request;
    };
    const auto expectRefusal = [](Peer& peer, const CL_Cmd_JoinTable& request, JoinRefusal why) {
        const auto answer = peer.Ask<LC_Cmd_JoinTableResult>(request);
        EXPECT_FALSE(answer.Result);
        EXPECT_EQ(answer.ResErrorCode, ToUnderlying(why));
    };

    expectRefusal(ann, JoinRoom(200), JoinRefusal::UnknownRoom);
    expectRefusal(ann, JoinRoom(48), JoinRefusal::VipTooLow);
    expectRefusal(ann, JoinRoom(1), JoinRefusal::Unqualified);  // Its lowest bet is locked.
    // The order matters: ann first lacks the bet, then has it but lacks the gold, so each
    // Unqualified is met for its own reason.
    UnlockRates(ann, 25);
    expectRefusal(ann, JoinRoom(3), JoinRefusal::Unqualified);  // Too little gold.
    expectRefusal(ann, byId(99, 1), JoinRefusal::UnknownTable);
    // Type 1 is refused even with the right password and Type 2 with a wrong one; the guests below
    // get in with Type 2 and 1234.
    expectRefusal(ann, byId(locked.Id(), 1, 1234), JoinRefusal::WrongPassword);
    expectRefusal(ann, byId(locked.Id(), 2, 4321), JoinRefusal::WrongPassword);

    // A deque builds each Peer in place and does not move the earlier ones when it grows at its
    // end.
    std::deque<Peer> guests;
    for (int i = 0; i < SeatCount; ++i)
        EXPECT_TRUE(guests.emplace_back(box).Ask<LC_Cmd_JoinTableResult>(byId(locked.Id(), 2, 1234)).Result);
    expectRefusal(ann, byId(locked.Id(), 2, 1234), JoinRefusal::Full);
    expectRefusal(guests[0], JoinRoom(), JoinRefusal::AlreadySeated);
    // With a seat free again, a join by room must still end at another table than the locked one.
    guests[0].Send(CL_Cmd_LeaveTable());
    EXPECT_NE(&Sit(ann), &locked);
}

TEST_F(Seating, LeavingSettlesTheBalanceAndTheLastOneClosesTheTable) {
    Peer bob(box);
    Sit(ann);
    Sit(bob);
    const i64 gold = ann.Me().role.dwGlobeNum;
    FireAt(ann, {0, 0});
    bob.Inbox().Clear();
    // The bet of 1 is gone although its bullet is still in flight: leaving refunds nothing.
    EXPECT_EQ(ann.Ask<LC_Cmd_ResetRoleGlobel>(CL_Cmd_LeaveTable()).TotalGlobelSum, gold - 1);
    Run(5);
    EXPECT_THAT(bob.Inbox().Types(), ElementsAre(CMD_LC_UserLeave, CMD_PLAYER_LEAVE));

    tables.Kick(bob.Me());
    EXPECT_EQ(bob.Inbox().Count(CMD_LC_LeaveTableByServer), 1u);
    Run(0.1f);
    EXPECT_TRUE(tables.All().empty());
}

TEST_F(Seating, ARebuildAndAReconnectStartWithThePlayersRecord) {
    Peer bob(box);
    Sit(bob);
    Sit(ann).PlaceFish(Turtle);
    ann.Ask<LC_Cmd_ResetRoleInfo>(CL_Cmd_ResetRoleInfo());
    const std::vector<NetCmdType> rebuild = ann.Inbox().Types();
    EXPECT_THAT(rebuild, ElementsAre(CMD_LC_ResetRoleInfo, CMD_LC_OtherUserInfo, CMD_PLAYER_JOIN, CMD_SYNC_FISH));

    ann.Disconnect();
    ann.Inbox().Clear();
    bob.Inbox().Clear();
    Run(10);
    ann.Reconnect();
    const std::vector<NetCmdType> back = ann.Inbox().Types();
    // std::equal reads rebuild.size() commands from back[1] on, so back needs at least one more
    // than that: 5 for a rebuild of 4.
    ASSERT_GT(back.size(), rebuild.size());
    EXPECT_EQ(back[0], CMD_LC_AccountLogonToScreen);
    EXPECT_TRUE(std::equal(rebuild.begin(), rebuild.end(), back.begin() + 1));
    EXPECT_EQ(ann.Inbox().Last<LC_Cmd_AccountLogonToScreen>().SeatID, 1);
    // Ten seconds had already passed offline, so a timer still running from the disconnect would
    // end within this run and bob would see ann leave.
    Run(Tables::SeatHeldSeconds);
    EXPECT_EQ(bob.Inbox().Count(CMD_PLAYER_LEAVE), 0u);
}

TEST_F(Seating, ASeatIsGivenUpAfterAWhileOrOnAFreshLogon) {
    Sit(ann);
    ann.Disconnect();
    Run(Tables::SeatHeldSeconds + 1);
    ann.Inbox().Clear();
    ann.Reconnect();
    EXPECT_EQ(ann.Inbox().Types().at(0), CMD_LC_AccountOnlyIDSuccess);

    Sit(ann);
    // A second peer logs on afresh to the account that is still seated, and that alone gives up
    // the seat.
    const Peer annElsewhere(box, ann.Me());
    EXPECT_FALSE(tables.TableOf(ann.Me()));
}

TEST_F(Seating, BotsComePlayAndGoAndMakeWayForPlayers) {
    tables.Controls = {};
    Table& table = Sit(ann);
    Run(40);
    EXPECT_EQ(table.Seats().size(), 3u);
    EXPECT_GT(ann.Inbox().Count(CMD_BULLET), 20u);
    // Integer arithmetic: for 41 bullets, 41 * 3 / 4 is 30, so at least 31 catches are needed.
    EXPECT_GT(ann.Inbox().Count(CMD_CATCHED), ann.Inbox().Count(CMD_BULLET) * 3 / 4);
    tables.Controls.Spawning = false;
    Run(240);
    EXPECT_GE(ann.Inbox().Count(CMD_PLAYER_LEAVE), 2u);

    std::deque<Peer> players;
    // Three players beside ann take all four seats, which leaves none for a bot. The next one has
    // to be given another table.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(&Sit(players.emplace_back(box)), &table);
    EXPECT_NE(&Sit(players.emplace_back(box)), &table);
}

}  // namespace
}  // namespace sandbox
