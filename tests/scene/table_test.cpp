/*
 * Runs the client against a sandbox server in the same process and compares the two sides: fish,
 * seats, shots and gold. SitAtTable returns the server's table, and the server's tap logs what it
 * sent and what it received, which tells when an answer is on its way. Controls on the sandbox fix
 * the luck, the seats and the spawning before they matter. The later tests feed the client
 * commands directly or set its state by hand, and check that it refuses, unlocks or leaves as it
 * should.
 */
#include "core/logic/logic_manager.h"
#include "net/protocol/make_command.h"
#include "sandbox/testing/peer.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/logon_fish/single_fish_manager.h"
#include "sea/aim.h"
#include "sea/near_plane.h"
#include "tests/rig/logon.h"
#include "tests/scene/scene_test.h"

namespace {

// The low byte of the id is the number under which the client keeps the bullet. The other fields
// keep their defaults.
NetCmdBullet Shot(u16 bulletId, u8 cannon) {
    NetCmdBullet shot;
    shot.BulletID = bulletId;
    shot.LauncherType = cannon;
    return shot;
}

class Table : public SceneTest {
protected:
    // Every fish that the server has in view is on this screen too, in the same place as seen from this seat.
    void ExpectTheServersSea(sandbox::Table& table) {
        int compared = 0;
        for (const sandbox::LiveFish& theirs : table.Fish().All()) {
            // Fish outside the server's view are left out, as the client need not show them.
            if (!theirs.InView())
                continue;
            const Fish* mine = Sea().FindFishByID(theirs.Id());
            ASSERT_TRUE(mine) << "fish " << theirs.Id();
            // For a seat whose view is inverted the client's y runs the other way: a fish it draws
            // at (10, 20) is at (10, -20) for the server.
            const Vec2 spot = NearPlane::Project(mine->Position()) * Vec2(1, SceneRuntime::Inversion() ? -1 : 1);
            EXPECT_LT(glm::distance(spot, theirs.Spot()), 1) << "fish " << theirs.Id();
            ++compared;
        }
        // Without a minimum, an empty sea would pass with nothing compared.
        EXPECT_GE(compared, 10);
    }

    static int PlayerCount() {
        // The list also has entries for empty seats, so those that hold a player are counted
        // instead of taking its size.
        return static_cast<int>(std::ranges::count_if(Seats().GetAllPlayer(), [](auto& seat) { return !!seat; }));
    }
};

class FromEachSeat : public Table, public testing::WithParamInterface<ServerSeatId> {};

// Whatever seat the server gives, the client must map it to the bottom row and be able to map it
// back.
TEST_P(FromEachSeat, ThePlayerSitsBelowAndSeesTheServersSea) {
    sandbox::Table& table = SitAtTable(game, {.Seat = GetParam(), .Spawning = true});
    EXPECT_EQ(SceneRuntime::ClientToServerSeat(SceneRuntime::MyClientSeat()), GetParam());
    EXPECT_FALSE(IsTopRow(SceneRuntime::MyClientSeat()));
    game.RunFor(12);
    ExpectTheServersSea(table);
}

TEST_P(FromEachSeat, AShotIsPaidForAndFliesThroughTheFishItWasAimedAt) {
    SitAtTable(game, {.Seat = GetParam()});
    // With no catch possible the bullet goes the whole way, and no prize can hide what the shot
    // cost.
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::NeverCatch;
    const Vec2 target = NearPlane::Project(Place()->Position());
    const ClientSeatId seat = SceneRuntime::MyClientSeat();
    const i64 before = MyGold();

    Scene().LaunchBullet(SceneRuntime::AngleInversion(AimAt(seat, target)), i16{0}, i16{0});
    const sandbox::CommandLog& sent = game.Server().Tap().sent;
    // Waits for both sides: the client has its own bullet, and the server has sent its answer,
    // from which the bullet takes its server id.
    game.RunUntil([&] { return Bullets().HaveBullet(seat) && sent.Count(CMD_BULLET) > 0; }, "the server's answer");
    game.RunFor(0.1f);

    const auto shot = sent.Last<NetCmdBullet>();
    const Ref<BulletExt> bullet = Bullets().GetBullet(seat, static_cast<u8>(shot.BulletID)).BulletObj;
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->ServerID(), shot.BulletID);
    // The Ref empties when the bullet goes, so the position is copied while the bullet exists; the
    // last copy shows where it ended.
    Vec2 lastSeen = bullet->Position();
    game.RunUntil(
        [&] {
            if (bullet)
                lastSeen = bullet->Position();
            return sent.Count(CMD_CATCHED) > 0;
        },
        "the server's hit");
    EXPECT_LT(glm::distance(lastSeen, target), 6);
    EXPECT_LT(MyGold(), before);
    // Client and server keep separate balances, and both must have taken the same price.
    EXPECT_EQ(MyGold(), game.Server().Player().role.dwGlobeNum);
}

INSTANTIATE_TEST_SUITE_P(Table, FromEachSeat, testing::ValuesIn(AllServerSeats),
                         [](const auto& test) { return "Seat" + std::to_string(SeatIndex(test.param)); });

TEST_F(Table, IsRebuiltAfterAStallAndAfterABrokenLine) {
    sandbox::Table& table = SitAtTable(game, {.Seat = ServerSeatId::TopLeft, .Bots = true, .Spawning = true});
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::NeverCatch;
    game.RunUntil([] { return PlayerCount() > 1 && SceneRuntime::FishNum() > 20; }, "company");

    // The rebuild empties the sea at once and leaves just the player's own seat. Fish and
    // neighbours come back with the server's answer during the next half second.
    SceneRuntime::RefreshScene();
    EXPECT_EQ(SceneRuntime::FishNum(), 0);
    EXPECT_EQ(PlayerCount(), 1);
    game.RunFor(0.5f);
    ExpectTheServersSea(table);
    EXPECT_EQ(PlayerCount(), static_cast<int>(table.Seats().size()));

    const Ref<Fish> before = Sea().FishList().back();
    game.Server().CutLines();
    // The first of these commands belongs to the first logon, so the second one marks the new
    // connection.
    game.RunUntil([&] { return game.Server().Tap().sent.Count(CMD_LC_ResetRoleInfo) == 2; }, "the reconnect");
    game.RunFor(1);
    // A fish from before the cut must be gone: the sea has been built anew, not carried on.
    EXPECT_FALSE(before);
    ExpectTheServersSea(table);
    EXPECT_EQ(PlayerCount(), static_cast<int>(table.Seats().size()));
}

// The neighbour is scripted; the late comer is the client, sitting opposite so that everything is mirrored for it.
TEST_F(Table, ALateComerAtTheTopSeesTheSeaAndTheShotsOfTheOneWhoCameFirst) {
    LogOnAsGuest(game);
    sandbox::Tables& tables = game.Server().Get<sandbox::Tables>();
    tables.Controls.Spawning = true;
    tables.Controls.NextSeat = ServerSeatId::BottomLeft;
    sandbox::Peer neighbour(game.Server());
    neighbour.Send(CL_Cmd_JoinTable());
    // Lets the sea fill before the client arrives, so that it has to learn of fish that were
    // launched long ago.
    game.RunFor(30);

    sandbox::Table& table = SitAtTable(game, {.Seat = ServerSeatId::TopRight, .Spawning = true});
    // Both must share a table, or nothing that the neighbour does would reach this client.
    ASSERT_EQ(tables.TableOf(neighbour.Me()), &table);
    game.RunFor(0.5f);
    ExpectTheServersSea(table);

    // The neighbour fires at a fish. The client sees the shot come from the top, and the net open where a fish is
    // caught: that one, or another in the way.
    tables.Controls.Catches = sandbox::Luck::AlwaysCatch;
    const Ref<Fish> target = Place();
    const ClientSeatId theirs = SceneRuntime::View().ServerToClientSeat(ServerSeatId::BottomLeft);
    EXPECT_TRUE(IsTopRow(theirs));
    NetCmdBullet shot;
    // The target is read from the client's mirrored view, so its y is turned over before the
    // server's seat anchor aims at it.
    shot.Degree = AimAt(table.SeatOf(neighbour.Me())->Anchor(), NearPlane::Project(target->Position()) * Vec2(1, -1));
    neighbour.Send(shot);
    std::optional<Vec2> firstSeen;
    Vec2 lastSeen(0);
    // How far the bullet's end is from the nearest caught fish's body on the near plane. A mine takes others along.
    std::optional<f32> miss;
    game.RunUntil(
        [&] {
            for (const Fish* fish : Sea().FishList()) {
                if (!fish->Catched())
                    continue;
                // The body's half length as seen on the near plane: model size times the fish's
                // scaling, halved, then scaled for its depth.
                const f32 halfLength = FishResManager::Instance().GetFishData(fish->FishType())->Size.x *
                                       fish->Scaling() / 2 * NearPlane::ScaleAt(fish->Position().z);
                // Distance from the fish's edge along its half length, not from its centre: 10
                // away with a half length of 8 gives 2, and a point inside gives a negative
                // number.
                const f32 off = glm::distance(lastSeen, NearPlane::Project(fish->Position())) - halfLength;
                miss = std::min(miss.value_or(off), off);
            }
            // Tries all 256 numbers, as the test does not know which one the shot was given. This
            // runs after the search for caught fish, so a catch is measured against the bullet's
            // position from an earlier pass.
            for (u16 id = 0; id < 256 && !miss; ++id) {
                if (const Ref<BulletExt> bullet = Bullets().GetBullet(theirs, static_cast<u8>(id)).BulletObj) {
                    lastSeen = bullet->Position();
                    firstSeen = firstSeen.value_or(lastSeen);
                }
            }
            return miss.has_value();
        },
        "the neighbour's catch");
    ASSERT_TRUE(firstSeen);
    EXPECT_GT(firstSeen.value().y, NearPlane::HalfHeight / 2) << "it came from the top, where the neighbour sits";
    EXPECT_LT(miss.value(), 4)
        << "the net opens on a caught fish, allowing for the flight while the news is on its way";
    EXPECT_TRUE(game.IsShown("LauncherHit0"));
}

TEST_F(Table, LeavesNothingBehindForTheNextOne) {
    LogOnAsGuest(game);
    // Counted after the logon and before the first table, which is the state that leaving has to
    // restore.
    const size_t roots = Node::Roots().size();
    // Two rounds from opposite seats, so roots that pile up from one table to the next are noticed
    // too.
    for (const ServerSeatId seat : {ServerSeatId::TopRight, ServerSeatId::BottomLeft}) {
        SitAtTable(game, {.Seat = seat, .Bots = true, .Spawning = true});
        game.RunFor(6);
        EXPECT_GT(Node::Roots().size(), roots);
        LeaveTable(game);
        EXPECT_FALSE(SceneRuntime::SceneLogic());
        EXPECT_EQ(Node::Roots().size(), roots);
    }
}

TEST_F(Table, ALogOffEndsAStartThatIsUnderWay) {
    LogOnAsGuest(game);
    LogicManager::Instance().Forward(JoinRoomData{});
    // The scene exists at this point but has had just two more frames when the log off comes. The
    // second that follows would show a start that went on regardless.
    game.RunUntil([] { return !!SceneRuntime::SceneLogic(); });
    game.RunFrames(2);
    LogOff(game);
    game.RunFor(1);
    EXPECT_FALSE(SceneRuntime::SceneLogic());
}

TEST_F(Table, NumbersOutOfRangeAreLoggedAndDropped) {
    SitAtTable(game);
    const Ref<Fish> fish = Place();
    const i64 gold = MyGold();

    NetCmdSyncFish timeless;
    // NaN compares false with both ends of a range, so a test for too small or too large would let
    // it through.
    timeless.FishTime = std::numeric_limits<f32>::quiet_NaN();
    // Collects errors for one command at a time, so each command has to log an error of its own.
    const auto refused = [&](const NetCmdBase& command) {
        const auto errors = ExpectedErrors::Any();
        Push(game, command);
        EXPECT_THAT(errors.Lines(), testing::Not(testing::IsEmpty())) << static_cast<int>(command.GetCmdType());
    };
    refused(timeless);
    refused(MakeCommand<NetCmdFish>(u16{9999}, u16{0}, u16{500}));
    // The low byte is an ordinary bullet number, 1; the 9 in the high byte is what is out of
    // range.
    refused(Shot(0x0901, 0));
    refused(Shot(1, 77));
    // There are four seats, 0 to 3, so 4 is the first number past the end.
    refused(MakeCommand<NetCmdPlayerJoin>(u8{4}, u8{0}, u8{0}, true, PlayerBaseInfo()));
    refused(MakeCommand<NetCmdPlayerJoin>(u8{1}, u8{0}, u8{250}, true, PlayerBaseInfo()));
    // The seat number is valid here, but the player already sits there.
    refused(MakeCommand<NetCmdPlayerJoin>(SeatIndex(SceneRuntime::ClientToServerSeat(SceneRuntime::MyClientSeat())),
                                          u8{0}, u8{0}, true, PlayerBaseInfo()));
    refused(MakeCommand<NetCmdPlayerLeave>(u8{2}));
    refused(MakeCommand<NetCmdChangeLauncher>(u8{0}, u8{0xFF}));
    refused(MakeCommand<NetCmdChangeRate>(u8{0}, u8{250}, true));
    // A real command from the server, refused because its fish is on screen already; the count
    // below must stay at 1.
    refused(game.Server().Get<sandbox::Tables>().All().front()->Fish().Find(fish->FishID())->SyncCommand());

    EXPECT_TRUE(fish);
    EXPECT_EQ(SceneRuntime::FishNum(), 1);
    EXPECT_EQ(PlayerCount(), 1);
    EXPECT_EQ(Bullets().GetMyBulletCount(), 0);
    EXPECT_EQ(Seats().MySelf()->RateIndex, 0);
    EXPECT_EQ(MyGold(), gold);
}

TEST_F(Table, ATripleShotCostsOnceAndANetOutlivesItsBullet) {
    SitAtTable(game);
    const ClientSeatId seat = SceneRuntime::MyClientSeat();
    const i64 gold = MyGold();
    NetCmdBullet shot = Shot(1, LauncherByte{2, true}.Pack());
    shot.BulletID2 = 2;
    shot.BulletID3 = 3;
    shot.Rate = 3;
    Push(game, shot);
    EXPECT_EQ(Bullets().GetMyBulletCount(), 3);
    // Three units of gold / rate come off for the whole command, not three for each of its
    // bullets, which would be nine.
    EXPECT_EQ(MyGold(), gold - 3 * SceneRuntime::GetFishGold(Turtle, 0) / SceneRuntime::GetFishRate(Turtle));

    const Ref<BulletExt> bullet = Bullets().GetBullet(seat, 2).BulletObj;
    Bullets().PlayFishNet(bullet);
    Bullets().PlayFishNet(bullet);  // As a bomb does at every hit.
    Bullets().RemoveBullet(seat, 2);
    EXPECT_FALSE(bullet);
    // Checked at 1.4 and again at 1.6 seconds, so the net lives on after its bullet but ends
    // between the two. Playing it twice must not leave a second one behind.
    game.RunFor(1.4f);
    EXPECT_TRUE(game.IsShown("LauncherHit2"));
    game.RunFor(0.2f);
    EXPECT_FALSE(game.IsShown("LauncherHit2"));
    EXPECT_EQ(Bullets().GetMyBulletCount(), 0);
    // The entry of a fired bullet can still be read after the bullet has gone; number 4 was never
    // fired, so its entry is not valid.
    EXPECT_EQ(Bullets().GetBullet(seat, 3).LauncherType, 2);
    EXPECT_FALSE(Bullets().GetBullet(seat, 4).IsValid());
}

TEST_F(Table, NothingIsFiredWhileTheSeaIsCleared) {
    SitAtTable(game);
    Scene().SetClearScene();
    // The first shot, 4.2 seconds after the clearing began, must be dropped and the second, at
    // 4.8, must go out. The count of 1 below covers both.
    game.RunFor(4.2f);
    Scene().LaunchBullet(i16{0}, i16{0}, i16{0});
    EXPECT_FALSE(Scene().UseLaser(0));
    game.RunFor(0.6f);
    Scene().LaunchBullet(i16{0}, i16{0}, i16{0});
    game.RunFor(0.2f);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_BULLET), 1u);
}

TEST_F(Table, ATouchLocksAFishUntilItIsCaught) {
    SitAtTable(game);
    game.Server().Get<sandbox::Tables>().Controls.Catches = sandbox::Luck::NeverCatch;
    const Ref<Fish> fish = Place();
    game.TapAt(fish->ScreenPos());
    // An id of 0 means that no fish is locked: a touch does nothing until locking is switched on.
    EXPECT_EQ(Seats().LockedFishID, 0);
    Seats().SetLocked(true);
    game.TapAt(fish->ScreenPos());
    EXPECT_EQ(Seats().LockedFishID, fish->FishID());
    fish->SetCatched(ClientSeatId::TopLeft);
    game.RunFrames();
    EXPECT_EQ(Seats().LockedFishID, 0);
}

TEST_F(Table, TheEndOfVipTimeOffersTheWayOut) {
    SitAtTable(game);
    SceneLogic::IsGoldFishScene = true;
    SceneLogic::GoldFishTime = 1;
    RunUntilKeyShown(game, "ohtertext221");
    // The message alone does not end the game; the button does, and the server hears of it once.
    EXPECT_TRUE(LogicManager::Instance().IsPlaying());
    game.Tap("CenterBtn");
    RunUntilLoggedOn(game);
    EXPECT_EQ(game.Server().Tap().received.Count(CMD_CL_LeaveTable), 1u);
}

TEST_F(Table, FishSwimBehindTheLogonScreenOnly) {
    const SingleFishManager& fish = SingleFishManager::Instance();
    // Needs one fish on screen and one already removed, which shows that they come and go before
    // the logon clears them.
    game.RunUntil([&] { return fish.GetScreenFishCount() > 0 && fish.DestroyCount() > 0; }, "a fish to cross", 60);
    LogOnAsGuest(game);
    EXPECT_EQ(fish.GetScreenFishCount(), 0);
}

}  // namespace
