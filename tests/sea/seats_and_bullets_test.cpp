/*
 * Checks how seats map between server and client, how a cannon aims and how its bullet flies, as
 * seen from both rows. SeatView turns a server seat into the viewer's client seat, AimAt and
 * GetBulletPosAndDir work on that seat, and BulletFlight starts from the seat and angle. A default
 * SeatView stands for the view that is not mirrored.
 */
#include <gtest/gtest.h>

#include "base/utility.h"
#include "sea/aim.h"
#include "sea/bullet_flight.h"
#include "sea/near_plane.h"

namespace {

constexpr f32 Frame = 0.02f;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.005f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Seats, EveryPlayerSitsInTheBottomRowOnTheirOwnSide) {
    for (const ServerSeatId viewer : AllServerSeats) {
        const SeatView view(viewer);
        const ClientSeatId own = view.ServerToClientSeat(viewer);
        EXPECT_FALSE(IsTopRow(own));
        // Changing the view swaps top and bottom only, so a player's cannon keeps its x.
        EXPECT_EQ(CannonAnchor(own).Center.x, CannonAnchor(SeatView().ServerToClientSeat(viewer)).Center.x);
        for (const ServerSeatId seat : AllServerSeats)
            EXPECT_EQ(view.ClientToServerSeat(view.ServerToClientSeat(seat)), seat);
    }
}

TEST(Seats, WireValuesAreCheckedAndSplit) {
    EXPECT_FALSE(ToServerSeat(4));
    // The high byte is the seat and the low byte the serial: 0x0405 names seat 4, one past the
    // last, while 0x0205 is seat 2 with serial 5.
    EXPECT_FALSE(BulletName::Unpack(0x0405));
    const BulletName bullet = BulletName::Unpack(0x0205).value();
    EXPECT_EQ(SeatView(ServerSeatId::TopRight).ServerToClientSeat(bullet.Seat), ClientSeatId::BottomRight);
    EXPECT_EQ(bullet.Serial, 5);
    EXPECT_EQ(bullet.Pack(), 0x0205);
    // The top bit tells whether the byte is valid, and the type is in the low bits.
    EXPECT_EQ(LauncherByte::Unpack(0x83).Type, 3);
    EXPECT_FALSE(LauncherByte::Unpack(0x03).Valid);
    // The negative of -32768 does not fit in an i16, so this angle must come back unchanged.
    EXPECT_EQ(SeatView(ServerSeatId::TopLeft).AngleInversion(-32768), -32768);
}

TEST(Aim, MuzzleTurnsAnticlockwiseAboutThePivot) {
    ExpectNear(GetBulletPosAndDir(ClientSeatId::BottomLeft, 0).Pos, {-12.5f, -13, 100.1f});
    // The largest angle is a quarter turn to the left from straight up, so a bottom cannon fires
    // along -x.
    ExpectNear(GetBulletPosAndDir(ClientSeatId::BottomLeft, 32767).Dir, {-1, 0, 0});
    ExpectNear(GetBulletPosAndDir(ClientSeatId::TopRight, 32767).Pos, {17.1327f, 17.6327f, 100.1f});
}

TEST(Aim, PointsAtTheTargetFromEverySeat) {
    const Vec2 target(7, 3);
    for (const ClientSeatId seat : AllClientSeats) {
        const Muzzle muzzle = GetBulletPosAndDir(seat, AimAt(seat, target));
        // The muzzle moves as the cannon turns, so the line to the target is measured from the
        // muzzle and not from the pivot.
        ExpectNear(muzzle.Dir, Vec3(glm::normalize(target - Vec2(muzzle.Pos)), 0));
    }
    // The target lies behind the cannon, so the angle stops at the end of its range.
    EXPECT_EQ(AimAt(ClientSeatId::BottomLeft, {0, -30}), -32767);
}

TEST(BulletFlight, EndsALifeTimeAfterItsLastRebound) {
    struct Case {
        u8 rebounds;
        f32 seconds;
    };
    // At speed 40 the first crossing takes 0.78 s and each further one 0.9 s.
    for (const Case& c : {Case{0, 1.5f}, Case{1, 2.28f}, Case{2, 3.18f}}) {
        BulletFlight bullet(ClientSeatId::BottomLeft, 0, 40, c.rebounds);
        // Counting starts at one frame because the update that returns false has also used one.
        f32 flown = Frame;
        while (bullet.Update(Frame))
            flown += Frame;
        EXPECT_NEAR(flown, c.seconds, 1.5f * Frame);
        EXPECT_FALSE(NearPlane::InView(Vec2(bullet.Position())));
    }
}

TEST(BulletFlight, ACornerCostsOneReboundAndALostLockUndoesIt) {
    const Vec2 corner(NearPlane::HalfWidth, NearPlane::HalfHeight);
    BulletFlight bullet(ClientSeatId::BottomLeft, AimAt(ClientSeatId::BottomLeft, corner), 60, 2);
    const Vec3 outward = bullet.Direction();
    bullet.Update(1);
    // The bullet meets two edges at once: the step ends in the corner, both parts of the direction
    // turn round, and only one of the two rebounds is spent.
    ExpectNear(bullet.Position(), Vec3(corner, 100.1f));
    ExpectNear(bullet.Direction(), -outward);
    EXPECT_EQ(bullet.ReboundCount(), 1);
    bullet.RestoreLaunchDirection();
    ExpectNear(bullet.Direction(), outward);
}

TEST(BulletFlight, TheTopRowSeesTheMirrorImageWithItsPicturePointingAhead) {
    const SeatView top(ServerSeatId::TopRight);
    const i16 angle = Utility::FloatToShort(-62);
    for (const ServerSeatId seat : AllServerSeats) {
        BulletFlight plain(SeatView().ServerToClientSeat(seat), angle, 55, 3);
        BulletFlight mirrored(top.ServerToClientSeat(seat), top.AngleInversion(angle), 55, 3);
        // The comparison runs only while both bullets are still flying.
        while (plain.Update(Frame) && mirrored.Update(Frame)) {
            ExpectNear(mirrored.Position(), plain.Position() * Vec3(1, -1, 1));
            const f32 shown = glm::radians(mirrored.Angle());
            // The picture points up at angle 0, and turning (0, 1) anticlockwise by the angle
            // gives (-sin, cos).
            ExpectNear({-std::sin(shown), std::cos(shown), 0}, mirrored.Direction());
        }
    }
}

}  // namespace
