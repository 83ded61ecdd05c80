// One bullet and the net that it opens. It only flies: hits are the server's to report. It is pooled, and handles to
// it end with its flight.
#pragma once

#include "base/ref.h"
#include "scene/scene_runtime.h"
#include "scene/skill_type.h"
#include "sea/bullet_flight.h"

class Node;
class ParticleEmitter;
class Prefab;

// A shot that the server has confirmed.
struct BulletLaunch {
    SeatBullet Name;
    u8 LauncherType{};
    u8 RateIndex{};
    i16 Angle{};  // Packed, and already in this client's view.
    f32 Time{};   // Seconds that it has flown already.
    u8 ReboundCount{};
    u16 LockFishID{};
    u8 Skill = NoSkill;
};

class BulletExt final : public Referable {
public:
    static constexpr f32 NetTime = 1.5f;

    // It keeps these looks for life.
    BulletExt(const Prefab& bullet, const Prefab& net);

    void Init(const BulletLaunch& launch, f32 speed);
    // False once it has ended.
    bool Update(f32 delta);
    void ClearLockFishID();
    // Ends the flight, and with `varEfState` the net too.
    void Reset(bool varEfState);
    void ClearBulletCached();

    // Opens the net where the bullet is.
    void SetHitEf();
    // Ages the net. True once it is no longer shown.
    bool UpdateDestroyLifeTime(f32 delta);
    f32 HitLifeTime() const { return m_HitLifeTime; }

    u8 ID() const { return m_Launch.Name.Id; }
    u16 ServerID() const;
    ClientSeatId ClientSeat() const { return m_Launch.Name.Seat; }
    u8 LauncherType() const { return m_Launch.LauncherType; }
    u8 RateIndex() const { return m_Launch.RateIndex; }
    u16 LockedFishID() const { return m_Launch.LockFishID; }
    // The SkillType that it carries, or NoSkill.
    u8 SkillTypeEFIndex() const { return m_Launch.Skill; }
    const Vec3& Position() const { return m_Flight.Position(); }
    f32 Angle() const { return m_Flight.Angle(); }
    Ref<Node> GetObject() const { return m_Object; }

    i64 GoldNum = 0;  // Of the catches credited to it.

private:
    bool UpdateLockFish() const;
    void Place();

    BulletLaunch m_Launch;
    BulletFlight m_Flight;
    Ref<Node> m_Object;
    Ref<ParticleEmitter> m_Bounce;  // A splash where it turns off an edge, for a look that has one.
    Ref<Node> m_Hit;
    f32 m_HitLifeTime = 0;
};
