/*
 * Follows shots from the request to the payout: FireAt sends an angle, the server answers with
 * NetCmdBullet and takes the bet, and during Run the bullet strikes and NetCmdCatched brings the
 * gold. Luck::AlwaysCatch takes chance out where a test is about which fish is hit or what it
 * pays, while the last test leaves the odds in force and measures them. At the lowest bet a shot
 * costs 1, and the expected sums build on that.
 */
#include "sandbox/features/inventory.h"
#include "tests/sandbox/table/table_fixture.h"

namespace sandbox {
namespace {

using enum FishCatchEventType;
using Shooting = TableFixture;

// Works for any command with a Fishs list. A command that caught nothing adds 0, as does an empty
// vector.
template <class Command>
i64 GoldOf(const std::vector<Command>& catches) {
    i64 gold = 0;
    for (const Command& command : catches) {
        for (const NetFishCatched& fish : command.Fishs)
            gold += fish.Gold;
    }
    return gold;
}

TEST_F(Shooting, FromEverySeatAShotCatchesTheFishThatItIsAimedAt) {
    tables.Controls.Catches = Luck::AlwaysCatch;
    for (const ServerSeatId seat : AllServerSeats) {
        tables.Controls.NextSeat = seat;
        Table& table = Sit(ann);
        // A copy, so that its id can still be read after the table has removed the dead fish.
        const LiveFish fish = table.PlaceFish(Clownfish);
        const i64 gold = ann.Me().role.dwGlobeNum;
        ann.Inbox().Clear();
        FireAt(ann, fish.Spot());
        Run(0.6f);

        EXPECT_THAT(ann.Inbox().Types(), testing::ElementsAre(CMD_BULLET, CMD_CATCHED));
        const auto fired = ann.Inbox().Last<NetCmdBullet>();
        const auto caught = ann.Inbox().Last<NetCmdCatched>();
        // The seat is in the high byte and a serial in the low one: seat index 2 gives 2 * 256 + 1
        // = 513. The serial is 1 in each round because ann leaves at the end of the loop and sits
        // down anew.
        EXPECT_EQ(fired.BulletID, SeatIndex(seat) * 256 + 1);
        EXPECT_EQ(fired.Rate, 1);
        EXPECT_EQ(caught.BulletID, fired.BulletID);
        EXPECT_EQ(caught.Fishs.at(0).FishID, fish.Id());
        EXPECT_EQ(caught.Fishs.at(0).Gold, 4u);
        EXPECT_EQ(ann.Me().role.dwGlobeNum, gold - 1 + 4);
        EXPECT_FALSE(table.Fish().Find(fish.Id()));
        ann.Send(CL_Cmd_LeaveTable());
    }
}

TEST_F(Shooting, AFishDiesOnceWhenTwoBulletsStrikeTogether) {
    tables.Controls.Catches = Luck::AlwaysCatch;
    const Vec2 spot = Sit(ann).PlaceFish(Turtle).Spot();
    FireAt(ann, spot);
    FireAt(ann, spot);
    Run(1);
    // A turtle pays 35 at a bet of 1. Were it paid for both bullets, the sum would be 70.
    EXPECT_EQ(GoldOf(ann.Inbox().All<NetCmdCatched>()), 35);
}

TEST_F(Shooting, ALockedShotPassesOtherFish) {
    tables.Controls.Catches = Luck::AlwaysCatch;
    Table& table = Sit(ann);
    const LiveFish small = table.PlaceFish(Clownfish);
    const LiveFish shield = table.PlaceFish(GoldenShark);
    // Unless the shark covers the spot of the clownfish, the bullet has nothing to pass and the
    // checks below prove nothing.
    ASSERT_TRUE(shield.Touches(small.Spot(), 0));
    FireAt(ann, small.Spot(), small.Id());
    Run(1);
    EXPECT_FALSE(table.Fish().Find(small.Id()));
    EXPECT_TRUE(table.Fish().Find(shield.Id()));
}

TEST_F(Shooting, EelAndMineTakeSmallFishAlongButSpareABoss) {
    tables.Controls.Catches = Luck::AlwaysCatch;
    Table& table = Sit(ann);
    for (const auto& [type, own, victims] :
         {std::tuple{TableRules::ElectricEel, CATCH_EVENT_CATCHED_LIGHTING_MAIN, CATCH_EVENT_CATCHED_LIGHTING},
          {TableRules::SeaMine, CATCH_EVENT_FULLBOOM_MAIN, CATCH_EVENT_FULLBOOM}}) {
        table.PlaceFish(Clownfish);
        table.PlaceFish(GoldenShark);
        const LiveFish main = table.PlaceFish(type);
        // The lock takes the bullet past the clownfish and the shark to the fish whose effect is
        // tested.
        FireAt(ann, main.Spot(), main.Id());
        Run(1);
        const std::vector<NetFishCatched> caught = ann.Inbox().Last<NetCmdCatched>().Fishs;
        // The struck fish comes first, then the clownfish it took along. No shark is listed, not
        // even in the second round, when the one spared in the first is still there.
        ASSERT_EQ(caught.size(), 2u);
        EXPECT_EQ(caught[0].CatchEvent, ToUnderlying(own));
        EXPECT_EQ(caught[1].CatchEvent, ToUnderlying(victims));
        EXPECT_EQ(caught[1].LightingFishID, main.Id());
    }
}

TEST_F(Shooting, NoShotWithoutMoneyOrWithALockedCannon) {
    Sit(ann);
    ChooseCannon(ann, 4);
    // The choice is echoed without the bit 0x80, which is set once the cannon may be fired. The
    // shot that follows therefore yields no bullet.
    EXPECT_EQ(ann.Inbox().Last<NetCmdChangeLauncher>().LauncherType, 4);
    FireAt(ann, {0, 0});
    box.Get<Inventory>().Grant(ann.Me(), 1304, 1);
    ChooseCannon(ann, 4);
    ChooseCannon(ann, 99);
    // Type 99 changes nothing, so the last answer still says 4 with the bit set: 0x04 + 0x80 =
    // 0x84.
    EXPECT_EQ(ann.Inbox().Last<NetCmdChangeLauncher>().LauncherType, 0x84);

    ann.Me().role.dwGlobeNum = 1;
    FireAt(ann, {0, 0});
    FireAt(ann, {0, 0});
    // Covers all three attempts: one with the locked cannon, one that spends the last coin and one
    // with nothing left.
    EXPECT_EQ(ann.Inbox().Count(CMD_BULLET), 1u);
    EXPECT_EQ(ann.Inbox().Last<NetCmdBullet>().LauncherType, 4);
    EXPECT_EQ(ann.Me().role.dwGlobeNum, 0);
}

TEST_F(Shooting, BetsStepRoundThoseThatAreUnlockedAndAllowedInTheRoom) {
    // Has to come before Sit, for room 1 refuses a player whose lowest bet there is locked.
    // Unlocking 0 to 8 leaves 6, 7 and 8 of the room's bets.
    UnlockRates(ann, 8);
    Sit(ann, 1);  // Rate indexes 6 to 14.
    NetCmdClientChangeRate step;
    // From 6, a step down wraps to 8, a step up wraps back to 6, and another up gives 7.
    for (const auto& [up, rate] : {std::pair{false, 8}, {true, 6}, {true, 7}}) {
        step.UpRoDownRate = up;
        EXPECT_EQ(ann.Ask<NetCmdChangeRate>(step).RateIndex, rate);
    }
    NetCmdChangeRateType choose;
    // A bet that is locked (9), below the room's range (5) or far above it (200) leaves the index
    // at 8, and the answer still comes.
    for (const auto& [wanted, rate] : {std::pair{8, 8}, {9, 8}, {5, 8}, {200, 8}}) {
        choose.RateIndex = static_cast<u8>(wanted);
        EXPECT_EQ(ann.Ask<NetCmdChangeRate>(choose).RateIndex, rate);
    }
}

TEST_F(Shooting, AFishCoinRoomPlaysForFishCoins) {
    ann.Me().role.FishCoin = 50;
    const i64 gold = ann.Me().role.dwGlobeNum;
    Sit(ann, 25);
    FireAt(ann, {0, 0});
    // Leaving is answered here with the role record, which holds both currencies. At a gold table
    // the answer is LC_Cmd_ResetRoleGlobel.
    const tagRoleInfo settled = ann.Ask<LC_Cmd_ResetRoleInfo>(CL_Cmd_LeaveTable()).RoleInfo;
    EXPECT_EQ(settled.FishCoin, 49);
    EXPECT_EQ(settled.dwGlobeNum, gold);
}

TEST_F(Shooting, SerialsSkipZeroAndAFloodIsCutOff) {
    Sit(ann);
    for (int volley = 0; volley < 6; ++volley) {
        for (int i = 0; i < 100; ++i)
            FireAt(ann, {0, 0});
        Run(5);
    }
    const auto shots = ann.Inbox().All<NetCmdBullet>();
    // Of each 100 shots 48 get through, and after 5 seconds another 48 may. The 288 in all carry
    // the one-byte serial past 255, where at seat index 0 a serial of 0 would make the whole
    // BulletID 0.
    EXPECT_EQ(shots.size(), 6u * 48);
    EXPECT_THAT(shots, testing::Each(testing::Field(&NetCmdBullet::BulletID, testing::Ne(0))));
}

TEST_F(Shooting, ABulletThatHasReboundedIsStillMadeKnownToALateComer) {
    Sit(ann);
    FireAt(ann, {-30, -15});
    Run(0.6f);
    Peer bob(box);
    Sit(bob);
    // Only 600 ms have passed since the shot, yet Time is 1500: once a bullet has rebounded, this
    // is not its plain age.
    EXPECT_EQ(bob.Inbox().Last<NetCmdSyncBullet>().Bullets.at(0).Time, 1500);
}

TEST_F(Shooting, AnObserverShapesShotsAndCatches) {
    struct TripleShot final : TableObserver {
        // Called before the shot is sent and paid for, so the changes reach both NetCmdBullet and
        // the cost, which becomes 3 * 1.
        void OnShooting(Table&, Seat&, const NetCmdBullet& request, Shot& shot) override {
            shot.Angles = {request.Degree, 30000, -30000};
            shot.Multiple = 3;
        }
        // Called before the payout: the turtle's 35 becomes 70, and both OnCaught and the balance
        // see the doubled sum.
        void OnCatching(Table&, Seat&, Catch& fish) override { fish[0].Gold *= 2; }
        void OnShot(Table&, Seat&, const Shot&, i64 cost) override { spent += cost; }
        void OnCaught(Table&, Seat&, const Catch& fish) override { won += fish[0].Gold; }
        i64 spent = 0, won = 0;
    } skill;
    tables.Observe(skill);
    tables.Controls.Catches = Luck::AlwaysCatch;
    const i64 gold = ann.Me().role.dwGlobeNum;
    // The argument is worked out before the call, so ann is seated by the time FireAt asks for the
    // seat's anchor.
    FireAt(ann, Sit(ann).PlaceFish(Turtle).Spot());
    Run(1);
    EXPECT_EQ(ann.Inbox().Last<NetCmdBullet>().BulletID3, 3);
    EXPECT_EQ(ann.Inbox().Last<NetCmdBullet>().Angle2, 30000);
    EXPECT_EQ(std::pair(skill.spent, skill.won), std::pair(i64{3}, i64{70}));
    EXPECT_EQ(ann.Me().role.dwGlobeNum, gold - 3 + 70);
}

// Among cheap fish, so that few shots give a steady figure: its standard error here is about 1.5 %.
TEST_F(Shooting, ReturnsAbout95PercentEvenToAPlayerWhoOftenMisses) {
    constexpr int Volleys = 320, ShotsPerVolley = 40;
    Table& table = Sit(ann);
    const i64 gold = ann.Me().role.dwGlobeNum;
    for (int volley = 0; volley < Volleys; ++volley) {
        // Removes the survivors, so that each volley meets the same mix of 40 fish.
        table.Fish().RemoveIf([](const LiveFish&) { return true; });
        Vec2 spot;
        for (int i = 0; i < ShotsPerVolley; ++i)
            spot = table.PlaceFish(static_cast<u8>(i % 3)).Spot();
        // Every fourth shot, 10 of 40, is aimed away from the fish. A volley of 40 stays below the
        // 48 at which a flood is cut off.
        for (int i = 0; i < ShotsPerVolley; ++i)
            FireAt(ann, i % 4 == 0 ? Vec2(-30, -17) : spot);
        Run(0.5f);
    }
    const auto spent = static_cast<i64>(ann.Inbox().Count(CMD_BULLET));
    const i64 won = GoldOf(ann.Inbox().All<NetCmdCatched>());
    EXPECT_EQ(ann.Me().role.dwGlobeNum, gold - spent + won);
    // If the wide shots catch nothing, the 30 aimed ones must bring in about 0.95 * 40 / 30 = 1.27
    // each. The margin of 0.04 is some 2.7 standard errors.
    EXPECT_NEAR(static_cast<f64>(won) / static_cast<f64>(spent), 0.95, 0.04);
}

}  // namespace
}  // namespace sandbox
