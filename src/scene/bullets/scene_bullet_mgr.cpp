/*
 * Keeps bullets by seat and id while they fly, and in a pool for each cannon type afterwards.
 * LaunchBullet takes one from the pool or makes it, Update flies it, and RemoveBullet notes its
 * cannon and rate before giving it back. m_AllBullets owns the objects, while the seat lists, the
 * pools and the list of open nets hold bare pointers to them. A bullet may lie in its pool while
 * its net is still open, so the net's time decides when it can fly again.
 */
#include "scene/bullets/scene_bullet_mgr.h"

#include "base/format.h"
#include "base/log.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/resources/res_manager.h"
#include "engine/frame_time.h"
#include "net/protocol/commands/game.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/scene_effect_mgr.h"

namespace {

using enum Audio::OrdianryMusic;

// Indexed by cannon type: types 0 and 1 share the first sound and types 11 to 14 the last. A type
// past the end gets m_None.
constexpr std::array ShotSounds{m_Shot_1, m_Shot_1, m_Shot_2,  m_Shot_3,  m_Shot_4,  m_Shot_5,  m_Shot_6, m_Shot_7,
                                m_Shot_8, m_Shot_9, m_Shot_10, m_Shot_11, m_Shot_11, m_Shot_11, m_Shot_11};

// Other players' shots are quieter, and silent just after one's own.
void PlayShot(const BulletLaunch& launch) {
    constexpr f64 OwnShotTime = 0.1;
    constexpr f32 OthersVolume = 0.3f;
    static f64 lastTime = 0;

    const Audio::OrdianryMusic sound = AtOr(ShotSounds, launch.LauncherType, m_None);
    // Tested before the seat, so an accelerated shot sounds the same from any seat and never moves
    // lastTime.
    if (SkillType{launch.Skill} == SkillType::SKILL_ACCELERATE) {
        PlaySound(Skill_SpeedFire);
    } else if (launch.Name.Seat == SceneRuntime::MyClientSeat()) {
        // Starts the quiet spell: after an own shot at 5.0 seconds, the others stay silent until
        // the clock has passed 5.1.
        lastTime = FrameTime::Now();
        PlaySound(sound);
    } else if (FrameTime::Now() > lastTime + OwnShotTime) {
        GlobalAudioMgr::Instance().PlayOrdianryMusic(sound, OthersVolume);
    }
}

// Gives the index into both SkillBulletObj and SkillBulletHitObj, so a bullet and its net must be
// stored under the same number. Skills without a look of their own share 0.
size_t SkillLook(u8 skill) {
    switch (SkillType{skill}) {
        case SkillType::SKILL_BULLET_PENETRATION_CHAIN:
            return 1;
        case SkillType::SKILL_BULLET_PENETRATION_REBOUND:
            return 2;
        case SkillType::SKILL_ACCELERATE:
            return 3;
        default:
            return 0;
    }
}

// The index in the array is the number in the prefab's name: element 3 of BulletObj loads
// "Bullet/LauncherBullet3".
void LoadNumbered(std::span<SceneBulletMgr::Template> templates, std::string_view name) {
    for (size_t i = 0; i < templates.size(); ++i)
        templates[i] = ResManager::Instance().LoadObject(Format("{0}{1}", name, i), "SceneRes/Prefab/Effect/Launcher/");
}

}  // namespace

void SceneBulletMgr::Init() {
    LoadNumbered(BulletObj, "Bullet/LauncherBullet");
    LoadNumbered(SkillBulletObj, "Bullet/SkillBullet/SkillBullet");
    LoadNumbered(BulletHitObj, "Hit/LauncherHit");
    LoadNumbered(SkillBulletHitObj, "Hit/SkillHit/SkillHit");
}

void SceneBulletMgr::Update(f32 delta) {
    // RemoveBullet only empties the slot of a fixed array, so it may be called while this loop is
    // running over it.
    for (const PlayerBullets& seat : m_PlayerBullets)
        for (BulletExt* bullet : seat.BulletList)
            if (bullet && !bullet->Update(delta))
                RemoveBullet(bullet->ClientSeat(), bullet->ID());
    std::erase_if(mDestroyHitEffect, [delta](BulletExt* bullet) { return bullet->UpdateDestroyLifeTime(delta); });
}

void SceneBulletMgr::Shutdown() {
    for (const auto& bullet : m_AllBullets)
        bullet->ClearBulletCached();
    m_PlayerBullets = {};
    mBulletCached = {};
    mDestroyHitEffect.clear();
    BulletObj = BulletHitObj = {};
    SkillBulletObj = SkillBulletHitObj = {};
}

void SceneBulletMgr::LaunchBullet(const BulletLaunch& launch) {
    if (!SceneRuntime::PlayerMgr().GetPlayer(launch.Name.Seat))
        return;
    const LauncherData* cannon = At(LauncherSetting::LauncherDataList, launch.LauncherType);
    // The lookup in mBulletCached serves as a range check, because GetBulletCached and MakeBullet
    // index their arrays by cannon type without one.
    if (!cannon || !At(mBulletCached, launch.LauncherType) || !At(BulletSetting::BulletRate, launch.RateIndex))
        return LogError("There is no bullet of cannon {} at rate {}", launch.LauncherType, launch.RateIndex);
    // Taken before the old bullet of this id is sent to the pool. If none can be made, that old
    // bullet flies on undisturbed.
    BulletExt* bullet = GetBulletCached(launch.LauncherType, launch.Skill);
    if (!bullet)
        return;

    PlayShot(launch);
    PlayerBullets& seat = m_PlayerBullets[SeatIndex(launch.Name.Seat)];
    // Ids are reused. A bullet still flying under this one is pooled first, which also keeps Count
    // right: 5 drops to 4 here and returns to 5 below. It leaves no entry in DestroyBulletList.
    if (BulletExt* namesake = seat.BulletList[launch.Name.Id])
        AddDestroyCached(*namesake, false);
    bullet->Init(launch, cannon->Speed);
    // Catches up with the time already flown: a shot that is 0.2 seconds old starts 0.2 seconds
    // along its path.
    if (launch.Time > 0)
        bullet->Update(launch.Time);
    seat.BulletList[launch.Name.Id] = bullet;
    ++seat.Count;
}

BulletExt* SceneBulletMgr::GetBulletCached(u8 launcherType, u8 skill) {
    std::vector<BulletExt*>& pool = mBulletCached[launcherType];
    // The pool is sorted by cannon only, so the skill must match too, or the bullet would have the
    // wrong look. One whose net is still open is passed over, since its next hit would pull that
    // net away.
    const auto free = std::ranges::find_if(pool, [skill](const BulletExt* bullet) {
        return bullet->SkillTypeEFIndex() == skill && bullet->HitLifeTime() <= 0;
    });
    if (free == pool.end())
        return MakeBullet(launcherType, skill);
    BulletExt* bullet = *free;
    pool.erase(free);
    return bullet;
}

BulletExt* SceneBulletMgr::MakeBullet(u8 launcherType, u8 skill) {
    const bool plain = skill == NoSkill;
    const Template& bullet = plain ? BulletObj[launcherType] : SkillBulletObj[SkillLook(skill)];
    const Template& net = plain ? BulletHitObj[launcherType] : SkillBulletHitObj[SkillLook(skill)];
    if (bullet && net)
        return m_AllBullets.emplace_back(std::make_unique<BulletExt>(*bullet, *net)).get();

    if (!plain)
        LogError("mgr.SkillBulletObj[skilltypeEFIndex]==null--------skilltypeEFIndex={}", SkillLook(skill));
    else if (!bullet)
        LogError("mgr.BulletObj[launcherType] =null------launcherType={}", launcherType);
    else
        LogError("mgr.BulletHitObj[launcherType] =null------launcherType={}", launcherType);
    return nullptr;
}

// Takes a live bullet out of the sea and into its pool.
void SceneBulletMgr::AddDestroyCached(BulletExt& bullet, bool varEfState) {
    // The launch data survives Reset, so the cannon type read afterwards still names the right
    // pool, and the skill can still be matched there.
    PlayerBullets& seat = m_PlayerBullets[SeatIndex(bullet.ClientSeat())];
    seat.BulletList[bullet.ID()] = nullptr;
    --seat.Count;
    bullet.Reset(varEfState);
    mBulletCached[bullet.LauncherType()].push_back(&bullet);
}

// A bullet that has ended still answers with its cannon and rate, but with an empty handle. An id
// that no bullet has ended under gives NoSuchBullet, so IsValid is false.
CatchBulletData SceneBulletMgr::GetBullet(ClientSeatId seat, u8 id) const {
    const PlayerBullets& bullets = m_PlayerBullets[SeatIndex(seat)];
    if (BulletExt* live = bullets.BulletList[id])
        return {live->LauncherType(), live->RateIndex(), live};
    const DestroyBulletData& ended = bullets.DestroyBulletList[id];
    return {ended.LauncherType, ended.RateIndex, {}};
}

void SceneBulletMgr::PlayFishNet(Ref<BulletExt> bullet) {
    if (!bullet)
        return;
    bullet->SetHitEf();
    // A second hit while the net is open only restarts its time. Listed twice, the net would age
    // twice in each frame and close early.
    if (!Has(mDestroyHitEffect, bullet.Get()))
        mDestroyHitEffect.push_back(bullet.Get());
}

void SceneBulletMgr::RemoveBullet(ClientSeatId seat, u8 id) {
    PlayerBullets& bullets = m_PlayerBullets[SeatIndex(seat)];
    if (BulletExt* bullet = bullets.BulletList[id]) {
        bullets.DestroyBulletList[id] = {bullet->LauncherType(), bullet->RateIndex()};
        AddDestroyCached(*bullet, false);
    }
}

void SceneBulletMgr::ClearAllBullet() {
    for (const ClientSeatId seat : AllClientSeats)
        PlayerLeave(seat);
}

void SceneBulletMgr::PlayerLeave(ClientSeatId seat) {
    for (BulletExt* bullet : m_PlayerBullets[SeatIndex(seat)].BulletList)
        if (bullet)
            AddDestroyCached(*bullet, true);
}

void SceneBulletMgr::UpdateBulletLockFish(const NetCmdLockFish& lock) {
    const std::optional<SeatBullet> name = SceneRuntime::BuuletIDToSeat(lock.BulletID);
    // Only a lock on one's own bullet that is still in flight reaches the display; for an ended
    // bullet BulletObj is empty.
    if (name && name->Seat == SceneRuntime::MyClientSeat() && GetBullet(name->Seat, name->Id).BulletObj)
        SceneLogicUI::Instance->LockedFishUI().SetUIFishLockID(lock.FishID);
}

bool SceneBulletMgr::HaveBullet(ClientSeatId seat) const {
    return GetBulletCount(seat) > 0 || SceneRuntime::EffectMgr().HaveFlyGold(seat);
}
