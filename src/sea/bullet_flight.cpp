/*
 * Steps a bullet along its direction and mirrors direction and picture angle together at the
 * edges, so that the picture keeps pointing along the flight.
 */
#include "sea/bullet_flight.h"

#include <cmath>

#include "base/utility.h"
#include "sea/aim.h"
#include "sea/near_plane.h"

// Cannons of the top row face the other way at rest, hence the half turn for the picture.
BulletFlight::BulletFlight(ClientSeatId seat, i16 angle, f32 speed, u8 reboundCount)
    : m_OrgAngle(Utility::ShortToFlaot(angle) + (IsTopRow(seat) ? 180.f : 0.f)),
      m_Speed(speed),
      m_ReboundCount(reboundCount) {
    const Muzzle muzzle = GetBulletPosAndDir(seat, angle);
    m_Pos = muzzle.Pos;
    m_OrgDir = muzzle.Dir;
    RestoreLaunchDirection();
}

bool BulletFlight::Update(f32 delta) {
    m_Time += delta;
    if (m_Time >= LIFE_TIME)
        return false;
    m_Pos += m_Dir * delta * m_Speed;
    CheckBoundary();
    return true;
}

void BulletFlight::RestoreLaunchDirection() {
    m_Dir = m_OrgDir;
    m_Angle = m_OrgAngle;
}

// Without rebounds left the bullet flies on out of view until its time is up. In a corner both
// axes turn, but only one rebound is spent.
void BulletFlight::CheckBoundary() {
    if (m_ReboundCount == 0 || NearPlane::InView(Vec2(m_Pos)))
        return;
    if (std::abs(m_Pos.x) > NearPlane::HalfWidth) {
        m_Pos.x = std::copysign(NearPlane::HalfWidth, m_Pos.x);
        m_Dir.x = -m_Dir.x;
        m_Angle = -m_Angle;
    }
    // An angle of 30 becomes 150 here and -30 at a side edge. Moving the bullet back onto the edge
    // keeps the next step from finding it outside again.
    if (std::abs(m_Pos.y) > NearPlane::HalfHeight) {
        m_Pos.y = std::copysign(NearPlane::HalfHeight, m_Pos.y);
        m_Dir.y = -m_Dir.y;
        m_Angle = 180 - m_Angle;
    }
    m_Time = 0;
    --m_ReboundCount;
}
