// Where the cannons stand and where they point. A cannon's angle is counted anticlockwise from its rest direction and
// travels packed into 16 bits, +-32767 being +-90 degrees.
#pragma once

#include "base/types.h"
#include "base/vector_math.h"
#include "sea/seats.h"

struct BulletStartPosData {
    Vec3 Dir;     // From the pivot to the muzzle at rest, of length 1.
    Vec3 Pos;     // The muzzle at rest.
    Vec3 Center;  // The pivot.
    f32 Length{};
};

struct Muzzle {
    Vec3 Pos;
    Vec3 Dir;
};

const BulletStartPosData& CannonAnchor(ClientSeatId seat);

Muzzle GetBulletPosAndDir(ClientSeatId seat, i16 angle);

// The packed angle that points the seat's cannon at a point of the near plane, as far as it can turn.
i16 AimAt(ClientSeatId seat, const Vec2& target);
