// Turns the server's catches and skills into dying fish, effects and gold, and runs the skill states. A command that
// has waited three seconds is only settled, with no show. The handlers are in skills/, a file for each family.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "scene_skills/skills/lightning_chain.h"
#include "scene_skills/skills/skill_base.h"

struct NetCmdPack;

class SceneSkillMgr {
public:
    void Init() { InitTornadoPos(); }
    void Update(f32 delta);
    void Shutdown();

    // Bullets and the wave.
    void FishCatched(const NetCmdPack& pack);
    void FishCatchedByFreeze(const NetCmdPack& pack);
    void ClearScene(const NetCmdPack& pack);

    // Lightning and the laser.
    void UseSkillLighting(const NetCmdPack& pack);
    void LaunchLaser(const NetCmdPack& pack);
    void Reduction(const NetCmdPack& pack);
    void ProcessLightingData(const CatchLithingList& chain);
    // From pixels to the 1024 by 576 units in which lightning is laid out.
    static Vec3 ScreenToCenterPoint(Vec3 screen);

    // Skills over the whole sea.
    void UseSkillFreeze(const NetCmdPack& pack);
    void UseSkillFrozen(const NetCmdPack& pack);
    void UseSkillDisaster(const NetCmdPack& pack);
    void UseSkillTornado(const NetCmdPack& pack);
    void InitTornadoPos();
    const std::array<Vec3, 3>& GetTornadoPos() const { return m_Pos; }

    // Summons.
    void UseSkillCall(const NetCmdPack& pack);
    void UseSkillSuperCall(const NetCmdPack& pack);
    void UseSuperBoss(const NetCmdPack& pack);

    // Torpedoes.
    void UseSkillBronzeBullet(const NetCmdPack& pack);
    void UseSkillSilverBullet(const NetCmdPack& pack);
    void UseSkillGoldBullet(const NetCmdPack& pack);
    void UseSkillWhiteBullet(const NetCmdPack& pack);

    // Skills of the cannon.
    void UseSkillShot(const NetCmdPack& pack);
    void UseSkillChain(const NetCmdPack& pack);
    void UseSkillRebound(const NetCmdPack& pack);
    void UseSkillLock(const NetCmdPack& pack);
    void UseSkillAccelerate(const NetCmdPack& pack);
    void UseSkillSwitchAccelerate(const NetCmdPack& pack);

private:
    static void BeginSkill(SkillBase& skill, SkillSeat seat);
    void StartSkill(std::unique_ptr<SkillBase> skill, SkillSeat seat);
    void StartCannonSkill(const NetCmdPack& pack, std::unique_ptr<SkillBase> skill);
    template <class Command, class Skill>
    void FireTorpedo(const NetCmdPack& pack, u16 effect);

    void ProcessLightingFishMain(Vec3 main);
    void ProcessLightingFish(std::span<const ChainedFish> subFish, Vec3 main);
    void QueueChain(CatchLithingList chain);
    void MoveSparks(f32 delta);
    void PlayDueChains(f32 delta);

    std::array<Vec3, 3> m_Pos{};  // The feet of the tornado's funnels.
    std::vector<LightingMoveData> m_MoveList;
    std::vector<CatchLithingList> m_LightinData;
    std::vector<std::unique_ptr<SkillBase>> mAllSkillList;
};
