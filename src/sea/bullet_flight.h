// One bullet's way across the near plane: straight on, rebounding from the edges of the view while it has rebounds
// left, until LIFE_TIME after its launch or its last rebound.
#pragma once

#include "base/types.h"
#include "base/vector_math.h"
#include "sea/seats.h"

class BulletFlight {
public:
    static constexpr f32 LIFE_TIME = 1.5f;

    BulletFlight() = default;
    BulletFlight(ClientSeatId seat, i16 angle, f32 speed, u8 reboundCount);

    // False once the bullet has ended; it does not move in that step.
    bool Update(f32 delta);

    // Turns back to the direction of the launch, as a locked bullet does when it loses its fish.
    void RestoreLaunchDirection();

    const Vec3& Position() const { return m_Pos; }
    const Vec3& Direction() const { return m_Dir; }
    // In degrees about the view axis, for a picture that points up.
    f32 Angle() const { return m_Angle; }
    // Seconds since the launch or the last rebound.
    f32 Time() const { return m_Time; }
    u8 ReboundCount() const { return m_ReboundCount; }

private:
    void CheckBoundary();

    Vec3 m_Pos;
    Vec3 m_Dir;
    Vec3 m_OrgDir;
    f32 m_Angle = 0;
    f32 m_OrgAngle = 0;
    f32 m_Speed = 0;
    f32 m_Time = 0;
    u8 m_ReboundCount = 0;
};
