/*
 * Converts between a cannon's packed angle and the near plane. GetBulletPosAndDir turns the seat's
 * rest direction by the angle to place the muzzle, and AimAt goes the other way from a target to
 * the angle. Both rest on the same anchors, which are built once.
 */
#include "sea/aim.h"

#include <algorithm>
#include <cmath>

#include "base/utility.h"
#include "sea/near_plane.h"

namespace {

constexpr f32 MaxDegrees = 90;
constexpr f32 CannonX = 12.5f;
constexpr f32 MuzzleY = 13;

// side and row are -1 or 1 and mirror one cannon into the four corners.
BulletStartPosData MakeAnchor(f32 side, f32 row) {
    const Vec3 center(side * CannonX, row * NearPlane::HalfHeight, 0);
    const Vec3 muzzle(side * CannonX, row * MuzzleY, 0);
    const f32 length = glm::distance(center, muzzle);
    return {.Dir = (muzzle - center) / length, .Pos = muzzle, .Center = center, .Length = length};
}

}  // namespace

const BulletStartPosData& CannonAnchor(ClientSeatId seat) {
    static const std::array anchors{MakeAnchor(-1, -1), MakeAnchor(1, -1), MakeAnchor(1, 1), MakeAnchor(-1, 1)};
    return anchors[SeatIndex(seat)];
}

Muzzle GetBulletPosAndDir(ClientSeatId seat, i16 angle) {
    const BulletStartPosData& anchor = CannonAnchor(seat);
    const Vec2 dir(glm::angleAxis(glm::radians(Utility::ShortToFlaot(angle)), Vec3(0, 0, 1)) * anchor.Dir);
    return {.Pos = Vec3(Vec2(anchor.Center) + dir * anchor.Length, NearPlane::BulletDepth), .Dir = Vec3(dir, 0)};
}

// Cross and dot product give the signed angle from rest: with rest (0, 1) and a target straight
// along (-1, 0) they are 1 and 0, so +90. The clamp comes before packing, as 16 bits hold no more
// than 90 degrees.
i16 AimAt(ClientSeatId seat, const Vec2& target) {
    const BulletStartPosData& anchor = CannonAnchor(seat);
    const Vec2 rest(anchor.Dir);
    const Vec2 wanted = target - Vec2(anchor.Center);
    const f32 degrees = glm::degrees(std::atan2(rest.x * wanted.y - rest.y * wanted.x, glm::dot(rest, wanted)));
    return Utility::FloatToShort(std::clamp(degrees, -MaxDegrees, MaxDegrees));
}
