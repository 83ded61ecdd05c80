// Plays the cannons' effects for a table: the puff of a change, the glow of a full gauge, and the laser. Places are
// in the UI's world, but for a muzzle, which is among the bullets.
#pragma once

#include <array>

#include "base/const_value.h"
#include "engine/resources/prefab.h"
#include "sea/aim.h"

class LauncherEffectMgr {
public:
    void Init();

    void PlayChangeLauncherEft(Vec2 pos);
    void PlayXPSkillMuzzleEft(Ref<Node> parent, u8 type, Vec3 muzzle, f32 life);
    void PlayLaserEft(Ref<Node> parent, u8 type, ClientSeatId seat, const Muzzle& muzzle, f32 angle);

    // These last until they are stopped or played again.
    void PlayXPSKillActiveEft(Ref<Node> parent, Vec2 pos);
    void PlayXPSkillLiveEft(Ref<Node> parent, u8 type, Vec2 pos);
    void StopXPSkillActiveEft();
    void StopXPSKillLiveEft();

private:
    using ByType = std::array<std::shared_ptr<Prefab>, ConstValue::MAX_LAUNCHER_NUM>;

    ByType m_SkillLiveObj;
    ByType m_SkillMuzzleObj;
    ByType m_SkillLaserOjb;
    std::shared_ptr<Prefab> m_ChangeEftObj;
    std::shared_ptr<Prefab> m_SkillActiveObj;
    Ref<Node> m_SkillActiveEft;
    Ref<Node> m_SkillLiveEft;
};
