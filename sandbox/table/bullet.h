// A bullet that the server flies, and the net that it opens on the fish that it strikes.
#pragma once

#include "sea/bullet_flight.h"
#include "sea/seats.h"

namespace sandbox {

class Table;
struct Seat;

struct Bullet {
    Vec2 Spot() const { return Vec2(Flight.Position()); }

    BulletName Name;
    BulletFlight Flight;
    i16 Angle = 0;
    u8 CannonType = 0;
    u8 RateIndex = 0;
    u8 Rebounds = 0;     // As many as it was fired with.
    u16 LockFishID = 0;  // While this fish lives, the bullet passes all others.
    f64 Stake = 0;       // What it is to win on average.
};

// Rolls for each fish under the net, tells the table, and pays for those that are caught.
//
// The stake is shared among the fish, and each is caught with the chance that makes its prize worth its share. What
// cannot be staked, because the bullet missed or a chance would exceed 1, is kept for the seat's next hit. So the
// return is the same whatever a player aims at, and however badly.
void OpenNet(Table& table, Seat& seat, const Bullet& bullet);

}  // namespace sandbox
