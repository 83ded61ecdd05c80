// The skills that only change how a cannon shoots. Their states do the work.
#include "core/audio/global_audio_mgr.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"
#include "scene_skills/skills/skill_states.h"

// Shared by the three skills below, whose commands are all read as NetCmdSkillAccelerate. The
// skill is built before the checks; if the seat is unknown or empty, or the command is late, it is
// destroyed here unstarted.
void SceneSkillMgr::StartCannonSkill(const NetCmdPack& pack, std::unique_ptr<SkillBase> skill) {
    const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdSkillAccelerate>().Seat);
    if (seat && !IsLate(pack) && SceneRuntime::PlayerMgr().GetPlayer(*seat))
        StartSkill(std::move(skill), seat);
}

void SceneSkillMgr::UseSkillShot(const NetCmdPack& pack) {
    StartCannonSkill(pack, std::make_unique<SKILL_BULLET_SHOT>());
}

void SceneSkillMgr::UseSkillChain(const NetCmdPack& pack) {
    StartCannonSkill(pack, std::make_unique<SKILL_BULLET_PENETRATION_CHAIN>());
}

void SceneSkillMgr::UseSkillRebound(const NetCmdPack& pack) {
    StartCannonSkill(pack, std::make_unique<SKILL_BULLET_PENETRATION_REBOUND>());
}

void SceneSkillMgr::UseSkillLock(const NetCmdPack& pack) {
    // Needs only a seat that converts; neither lateness nor the presence of a player is checked.
    if (const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdSkillLock>().Seat))
        StartSkill(std::make_unique<SKILL_LOCK>(), seat);
}

void SceneSkillMgr::UseSkillAccelerate(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdLCSkillSwitchAccelerate>();
    const auto seat = SceneRuntime::ServerToClientSeat(command.Seat);
    if (!seat)
        return;
    PlaySound(Audio::OrdianryMusic::SkillSpeed);
    // The rate is static, not part of the state object, so it is set before the state is created
    // and started.
    SKILL_ACCELERATE::SetRate(command.State);
    StartSkill(std::make_unique<SKILL_ACCELERATE>(), seat);
}

void SceneSkillMgr::UseSkillSwitchAccelerate(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdLCSkillSwitchAccelerate>();
    // An unknown seat converts to an empty optional, which equals no seat, so the rate changes
    // only for the local player.
    if (SceneRuntime::ServerToClientSeat(command.Seat) == SceneRuntime::MyClientSeat())
        SKILL_ACCELERATE::SetRate(command.State);
}
