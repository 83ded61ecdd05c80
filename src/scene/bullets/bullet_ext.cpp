/*
 * Moves one bullet's node along its flight and keeps the net as a second node with its own timer,
 * so the net can outlive the flight. Init starts a flight, Update steps it until it returns false,
 * and Reset hides the bullet and renews the references. SetHitEf and UpdateDestroyLifeTime run the
 * net apart from all that.
 */
#include "scene/bullets/bullet_ext.h"

#include "engine/particles/particle_emitter.h"
#include "engine/resources/prefab.h"
#include "scene/fish/scene_fish_mgr.h"

BulletExt::BulletExt(const Prefab& bullet, const Prefab& net)
    : m_Object(bullet.Instantiate()), m_Hit(net.Instantiate()) {
    m_Bounce = m_Object->TryFind<ParticleEmitter>("Look/Bounce");
    m_Hit->SetActive(false);
}

void BulletExt::Init(const BulletLaunch& launch, f32 speed) {
    m_Launch = launch;
    m_Flight = BulletFlight(launch.Name.Seat, launch.Angle, speed, launch.ReboundCount);
    Place();
    m_Object->SetActive(true);
}

// A locked bullet does not steer: the cannon does the aiming.
bool BulletExt::Update(f32 delta) {
    if (LockedFishID() != 0 && !UpdateLockFish())
        ClearLockFishID();
    // The count is compared across the whole step, so two rebounds in one long step still play a
    // single splash.
    const u8 reboundsBefore = m_Flight.ReboundCount();
    if (!m_Flight.Update(delta))
        return false;
    Place();
    if (m_Bounce && m_Flight.ReboundCount() != reboundsBefore)
        m_Bounce->Play();
    return true;
}

bool BulletExt::UpdateLockFish() const {
    // Looked up by ID on each step, with no pointer kept, so a fish that is gone comes back null
    // and ends the lock.
    const Fish* fish = SceneRuntime::FishMgr().FindFishByID(LockedFishID());
    return fish && !fish->IsDelay() && !fish->Catched();
}

void BulletExt::ClearLockFishID() {
    m_Launch.LockFishID = 0;
    m_Flight.RestoreLaunchDirection();
}

void BulletExt::Place() {
    m_Object->SetPosition(Position());
    m_Object->SetAngle(Angle());
}

void BulletExt::SetHitEf() {
    m_HitLifeTime = NetTime;
    m_Hit->SetActive(false);
    m_Hit->SetPosition(Position());
    m_Hit->SetActive(true);
}

bool BulletExt::UpdateDestroyLifeTime(f32 delta) {
    m_HitLifeTime -= delta;
    if (m_HitLifeTime > 0)
        return false;
    m_Hit->SetActive(false);
    return true;
}

void BulletExt::Reset(bool varEfState) {
    // Without `varEfState` the net's remaining time stays, which keeps the pooled bullet from
    // being reused too early.
    if (varEfState) {
        m_HitLifeTime = 0;
        m_Hit->SetActive(false);
    }
    m_Object->SetActive(false);
    GoldNum = 0;
    RenewRefs();
}

void BulletExt::ClearBulletCached() {
    for (const Ref<Node>& node : {m_Object, m_Hit})
        if (node)
            node->Destroy();
    RenewRefs();
}

u16 BulletExt::ServerID() const {
    return BulletName{SceneRuntime::ClientToServerSeat(ClientSeat()), ID()}.Pack();
}
