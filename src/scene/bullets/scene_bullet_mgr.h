// The bullets of all four seats. They are pooled by their looks, so that steady fire makes no new nodes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/const_value.h"
#include "scene/bullets/bullet_ext.h"

struct NetCmdLockFish;

// What is known of a bullet that a catch names. One that has ended has no object.
struct CatchBulletData {
    static constexpr u8 NoSuchBullet = 255;

    u8 LauncherType = NoSuchBullet;
    u8 RateIndex{};
    Ref<BulletExt> BulletObj;

    bool IsValid() const { return LauncherType != NoSuchBullet; }
};

class SceneBulletMgr {
public:
    using Template = std::shared_ptr<Prefab>;

    void Init();
    void Update(f32 delta);
    void Shutdown();

    // Nothing for an empty seat. A cannon or a rate that is not configured is logged.
    void LaunchBullet(const BulletLaunch& launch);
    CatchBulletData GetBullet(ClientSeatId seat, u8 id) const;
    // Call it before RemoveBullet. The net plays on after the bullet has gone.
    void PlayFishNet(Ref<BulletExt> bullet);
    void RemoveBullet(ClientSeatId seat, u8 id);
    // These two forget the bullets, and close their nets.
    void ClearAllBullet();
    void PlayerLeave(ClientSeatId seat);

    void UpdateBulletLockFish(const NetCmdLockFish& lock);
    i32 GetBulletCount(ClientSeatId seat) const { return m_PlayerBullets[SeatIndex(seat)].Count; }
    i32 GetMyBulletCount() const { return GetBulletCount(SceneRuntime::MyClientSeat()); }
    // Whether the seat may still win something: it has bullets in flight, or gold on its way.
    bool HaveBullet(ClientSeatId seat) const;

    // By cannon type, and by skill.
    std::array<Template, ConstValue::MAX_LAUNCHER_NUM> BulletObj, BulletHitObj;
    std::array<Template, ConstValue::MAX_SKILLBULLET_NUM> SkillBulletObj, SkillBulletHitObj;

private:
    static constexpr size_t IdCount = 256;

    struct DestroyBulletData {
        u8 LauncherType = CatchBulletData::NoSuchBullet;
        u8 RateIndex{};
    };

    struct PlayerBullets {
        std::array<BulletExt*, IdCount> BulletList{};
        std::array<DestroyBulletData, IdCount> DestroyBulletList;  // The last bullet of each id that has ended.
        i32 Count = 0;
    };

    BulletExt* GetBulletCached(u8 launcherType, u8 skill);
    BulletExt* MakeBullet(u8 launcherType, u8 skill);
    void AddDestroyCached(BulletExt& bullet, bool varEfState);

    std::array<PlayerBullets, SeatCount> m_PlayerBullets;
    std::vector<std::unique_ptr<BulletExt>> m_AllBullets;
    std::array<std::vector<BulletExt*>, ConstValue::MAX_LAUNCHER_NUM> mBulletCached;
    std::vector<BulletExt*> mDestroyHitEffect;  // Those whose net is open.
};
