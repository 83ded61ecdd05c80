// The thunderstorm, and the laser of a charged cannon.
#include "base/log.h"
#include "core/effects/global_effect_mgr.h"
#include "core/scene_obj_mgr.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"
#include "scene_skills/skills/skill_states.h"

namespace {

using enum FishDeadType;

constexpr u8 FreezingLaser = 3;
constexpr Vec3 ThunderPosition{0, 21.7f, 150};

void Follow(Fish& fish, Ref<Node> effect, f32 delay, f32 life, GlobalEffectData::PosConverter convert) {
    // Updates the position right after adding, so the effect starts out at the fish.
    GlobalEffectMgr::UpdateEffectPos(*GlobalEffectMgr::Instance().AddEffect({&fish, effect, delay, life, convert}));
}

void Strike(const Haul& haul, Fish& fish, const NetFishDeadTime& entry) {
    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    const f32 delay = DeathTime(entry, times.ShanDian_Dead_Time1, times.ShanDian_Dead_Time2);
    // A fish joined to another by lightning is held longer, 2 instead of 1.5. The strike effect
    // gets the same life and so ends with the hold.
    const f32 life = entry.LightingFishID != 0 ? 2 : 1.5f;
    const BlendData tint{.Factor = 1,
                         .Duration1 = 0.25f,
                         .Duration2 = 2,
                         .Blend_Type = BlendType::BLEND_LERP_TEX,
                         .EffectTex = SceneRuntime::EffectMgr().GetLightingTex()};
    // The delay is both the first duration and the wait of the tint, so the fish slows to a stop
    // first and lights up as the bolt appears.
    haul.Kill(fish, entry, SlowDown(0, {0, delay, life, 0}, std::make_shared<BlendData>(tint), delay), DEAD_IMMEDIATE);
    Follow(fish, MakeEffect(SkillEffect::Strike), delay, life, GlobalEffectPosConverter::LightingPosConvert);
}

void FreezeInBeam(const Haul& haul, Fish& fish, const NetFishDeadTime& entry) {
    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    // Serves as the hold of the frozen fish and as the delay of the shatter, which keeps the burst
    // at the end of the hold.
    const f32 time = DeathTime(entry, times.JiGuang_Dead_Time1, times.JiGuang_Dead_Time2);
    const f32 speed = times.JiGuang_BingDong_Speed;
    haul.Kill(fish, entry, SlowDown(speed, {speed, 0, time, 0}, IceTint()), DEAD_IMMEDIATE);
    ShowShatter(fish, time, SceneRuntime::ComputeEffectScaling(fish, SmallShatter));
}

void BurnInBeam(const Haul& haul, Fish& fish, const NetFishDeadTime& entry, u8 laserType) {
    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    const SceneEffectMgr& effects = SceneRuntime::EffectMgr();
    const ReductionData slowDown{times.JiGuang_Speed, times.JiGuang_Stay_Time,
                                 DeathTime(entry, times.JiGuang_Dead_Time1, times.JiGuang_Dead_Time2), 0};
    const BlendData tint{.Factor = 0.7f,
                         .Duration1 = 1.2f,
                         .Blend_Type = BlendType::BLEND_DISSOLVE_TEX,
                         .EffectTex = effects.SkillDissolveTex()};
    // The clip runs at a fixed quarter speed, while the movement follows the speed from the
    // settings.
    haul.Kill(fish, entry, SlowDown(0.25f, slowDown, std::make_shared<BlendData>(tint)), DEAD_IMMEDIATE);
    // Checks the type against the number of sub-effects; a laser beyond it still burns the fish,
    // but without this effect.
    if (laserType < SceneEffectMgr::LaserSubEffectCount)
        Follow(fish, effects.GetLaserSubEffect(laserType), 0, 1, GlobalEffectPosConverter::LaserPosConvert);
}

// Readies the entry's fish for its death, if it is still there.
Fish* Seize(Haul& haul, const NetFishDeadTime& entry) {
    // Take has already counted the entry and paid for a fish that is gone, so null leaves the
    // caller nothing to do.
    Fish* fish = haul.Take(entry);
    if (fish) {
        fish->StopLaugh(false);
        // Clears old options before the caller adds the death. The chain is joined here too, so it
        // is complete only after the loop over the entries.
        fish->ClearOpt();
        haul.Link(entry.LightingFishID, *fish);
    }
    return fish;
}

const LauncherData* FindLaser(u8 laserType) {
    const LauncherData* laser = At(LauncherSetting::LauncherDataList, laserType);
    if (!laser)
        LogError("There is no laser of type {}", laserType);
    return laser;
}

}  // namespace

void SceneSkillMgr::UseSkillLighting(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdSkillLighting>();
    auto haul = Haul::Open(command.Seat, SkillType::SKILL_LIGHTING);
    if (!haul)
        return;
    if (IsLate(pack))
        return haul->ProcessDelayOver(command.FishID);

    StartSkill(std::make_unique<SKILL_LIGHTING>(), haul->Seat());
    ShowEffectAt(MakeEffect(SkillEffect::Thunder), ThunderPosition, 0, 3);
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_SD);
    for (const NetFishDeadTime& entry : command.FishID)
        if (Fish* fish = Seize(*haul, entry))
            Strike(*haul, *fish, entry);
    // Comes after the loop because Take builds up the record entry by entry.
    haul->Celebrate();
    ProcessLightingData(haul->Chain);
}

void SceneSkillMgr::LaunchLaser(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdSkillLaserResponse>();
    const LauncherData* laser = FindLaser(command.LaserType);
    auto haul = Haul::Open(command.Seat, CatchKind::Laser, command.LaserType);
    // Both are needed even for a late command, so an unknown laser type settles nothing.
    if (!laser || !haul)
        return;
    if (IsLate(pack))
        return haul->ProcessDelayOver(command.FishID);

    SceneRuntime::PlayerMgr().LaunchLaser(haul->Seat(), command.Degree);
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_JG);
    SceneRuntime::PlayerMgr().PlayCD(laser->LaserCDTime);
    for (const NetFishDeadTime& entry : command.FishID) {
        Fish* fish = Seize(*haul, entry);
        // The two deaths exclude each other: only the freezing type ices the fish, and other types
        // burn it.
        if (fish && command.LaserType == FreezingLaser)
            FreezeInBeam(*haul, *fish, entry);
        else if (fish)
            BurnInBeam(*haul, *fish, entry, command.LaserType);
    }
    ProcessLightingData(haul->Chain);
}

void SceneSkillMgr::Reduction(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdReduction>();
    const LauncherData* laser = FindLaser(command.LaserType);
    // A late command is simply dropped: it kills nothing, so there is no gold to settle.
    if (!laser || IsLate(pack))
        return;
    for (const u16 id : command.FishID) {
        if (Fish* fish = SceneRuntime::FishMgr().FindFishByID(id)) {
            // Replaces what the fish was doing, so repeated slow-downs do not add up. The laser's
            // speed is used for both the clip and the movement.
            fish->ClearOpt();
            fish->AddOpt(SlowDown(laser->LaserReduction.Speed, laser->LaserReduction));
        }
    }
}
