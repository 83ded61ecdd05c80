// The wave that sweeps the sea clean.
#include "core/audio/global_audio_mgr.h"
#include "core/effects/global_effect_mgr.h"
#include "scene/fish/fish_res_manager.h"
#include "scene/fish/path_manager.h"
#include "scene/scene_logic.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"

namespace {

constexpr u8 ClearRightward = 0;
constexpr u8 ClearAtOnce = 2;
constexpr f32 WaveLife = 4;
constexpr f32 FoamHeight = 0.65f;  // In heights of the fish.

void AddFoam(Fish& fish) {
    const Ref<Node> foam = MakeEffect(SkillEffect::Foam);
    const ResFishData* shape = FishResManager::Instance().GetFishData(fish.FishType());
    // Used twice: to size the foam and to raise it. With a scale of 2 and a shape height of 10,
    // the offset is 2 * 0.65 * 10 = 13. Without shape data it is 0.
    const f32 scale = SceneRuntime::ComputeEffectScaling(fish, 1);
    if (foam)
        foam->SetScale(foam->Scale() * scale);
    const Vec3 offset(0, scale * FoamHeight * (shape ? shape->Size.y : 0), 0);
    fish.ExtraData = GlobalEffectMgr::Instance().AddEffect({&fish, foam, offset, 0, WaveLife});
    // Places the foam at once instead of leaving it for a later update.
    GlobalEffectMgr::UpdateEffectPos(*fish.ExtraData);
}

}  // namespace

void SceneSkillMgr::ClearScene(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdClearScene>();
    const bool spareBosses = command.ClearBoss == 0;
    SceneFishMgr& sea = SceneRuntime::FishMgr();
    // A late command ends in the same state as an immediate one, only without the wave.
    if (command.ClearType == ClearAtOnce || IsLate(pack))
        return sea.ClearAllFish(spareBosses);

    // Any type other than 0 and 2 sends the wave leftward, with the path turned half round the
    // vertical axis.
    const bool rightward = command.ClearType == ClearRightward;
    SceneRuntime::SceneLogic()->SetClearScene();
    PlaySound(Audio::OrdianryMusic::m_ClearFish);
    const auto wave = GlobalEffectMgr::Instance().AddEffect(
        {MakeEffect(rightward ? SkillEffect::WaveRightward : SkillEffect::WaveLeftward), 0, WaveLife});
    PathLinearInterpolator& path = PathManager::Instance().BoLang();
    path.SetWorldMatrix(glm::mat4_cast(glm::angleAxis(glm::radians(rightward ? 0.0f : 180.0f), Vec3(0, 1, 0))));

    // Has to come before the loop, which walks the list made here. Bosses are spared when
    // ClearBoss is 0.
    sea.BackupFishList(spareBosses);
    for (Fish* fish : sea.BackFishList()) {
        AddFoam(*fish);
        fish->ClearOpt();
        // The fish share one wave and one path, so the path must be turned before this.
        fish->AddOpt(std::make_shared<FishOptTimer>(wave, path, rightward));
    }
}
