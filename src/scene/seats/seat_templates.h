// What a seat is built from: the cannons' panels and barrels, and the banners of big catches, which are reused.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/const_value.h"
#include "base/containers.h"
#include "base/ref.h"
#include "sea/seats.h"

class Node;
class Prefab;

enum class EffectFishType : u8 { LuckExplodes, GoodLuck, Good, Rich, StrikeLucky, TipsBOSS, Count };

class SeatTemplates {
public:
    using Template = std::shared_ptr<Prefab>;

    void Init();

    // Each is null before Init and for a number that does not exist.
    Template LauncherObject(u8 prefabIndex) const { return AtOr(m_LauncherObj, prefabIndex); }
    Template GetBulletBoomLauncher() const { return m_BulletLauncherObj; }
    Template GetGunBarrelObj(u8 launcherType) const { return AtOr(m_GunBarrelObj, launcherType); }
    Template GetTwoGunBarrlObj() const { return m_GunBarrelObjTwo; }
    Template LockedObj() const { return m_LockedObj; }

    // A banner under the UI's panel, for the caller to place, show, and hand back hidden when its time is over.
    Ref<Node> GetSeatFishEffect(EffectFishType type);
    void AddCachedSeatFishEffect(EffectFishType type, Ref<Node> effect);

protected:
    void ReleaseTemplates();

private:
    static constexpr size_t EffectCount = static_cast<size_t>(EffectFishType::Count);

    std::array<Template, SeatCount> m_LauncherObj;
    std::array<Template, ConstValue::MAX_LAUNCHER_NUM> m_GunBarrelObj;
    Template m_BulletLauncherObj;
    Template m_GunBarrelObjTwo;
    Template m_ComboEftObj;
    Template m_LockedObj;
    std::array<Template, EffectCount> m_EffectObject;
    std::array<std::vector<Ref<Node>>, EffectCount> m_CachEffectObject;
};
