// The magic lamp and the boss horn, which bring a fish in from nowhere.
#include "engine/routine.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"
#include "scene_skills/skills/skill_states.h"

namespace {

// A fish has no place until its first frame.
constexpr f32 ArrivalDelay = 0.05f;

// The fish is taken by value, so the coroutine keeps its own Ref across the wait. It is tested
// after the wait, not before, as the fish may leave in between.
Routine DelaySetPos(Ref<Fish> fish) {
    co_await Seconds(ArrivalDelay);
    if (!fish)
        co_return;
    // The effect takes over the fish's rotation as well, which is likewise read only after the
    // delay.
    if (const Ref<Node> effect = SceneRuntime::EffectMgr().GetCallEffect()) {
        effect->SetRotation(fish->Rotation());
        ShowEffectAt(effect, fish->Position(), 0, 2.5f);
    }
}

Routine DelaySuperBossPos(Ref<Fish> fish) {
    co_await Seconds(ArrivalDelay);
    if (fish)
        ShowEffectAt(SceneRuntime::EffectMgr().GetSuperBossEffect(), fish->Position(), 0, 5);
}

// Command is the message type to read the group, path and start id from. Every fish that is
// launched gets a herald routine of its own, so a group shows one effect per fish.
template <class Command>
void Summon(const NetCmdPack& pack, Routine (*herald)(Ref<Fish>)) {
    const auto& command = pack.cmd->As<Command>();
    for (const Ref<Fish>& fish : SceneRuntime::FishMgr().LaunchGroup(command.Fishgroup, command.PathID, command.StartID,
                                                                     pack.tick, LaunchScope::FirstEntry))
        Routines::Start(fish, herald(fish));
}

}  // namespace

// A seat that cannot be mapped drops the whole command, so no fish is launched either.
void SceneSkillMgr::UseSkillCall(const NetCmdPack& pack) {
    const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdSkillBossFish>().Seat);
    if (!seat)
        return;
    StartSkill(std::make_unique<SKIIL_CALL>(), seat);
    Summon<NetCmdSkillBossFish>(pack, DelaySetPos);
    if (ScenePlayer* caster = SceneRuntime::PlayerMgr().GetPlayer(*seat))
        caster->Launcher.PlayCallEffect();
}

// Only the caster's side of the horn: it launches no fish. That is left to UseSuperBoss, which has
// a command of its own and needs no seat.
void SceneSkillMgr::UseSkillSuperCall(const NetCmdPack& pack) {
    // It has no end to report, so it is not kept.
    SKILL_BOSS_CALL horn;
    if (const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdSkillClarionBossFish>().Seat))
        BeginSkill(horn, seat);
}

void SceneSkillMgr::UseSuperBoss(const NetCmdPack& pack) {
    Summon<NetCmdClarionBossFish>(pack, DelaySuperBossPos);
}
