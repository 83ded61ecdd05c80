// The skills that act on the whole sea: blizzard, deep freeze, meteors, tornado and the torpedoes.
#include "core/effects/global_effect_mgr.h"
#include "core/scene_obj_mgr.h"
#include "scene/fish/path_manager.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_skill_mgr.h"
#include "scene_skills/skills/haul.h"
#include "scene_skills/skills/skill_states.h"

namespace {

using enum FishDeadType;

constexpr f32 ScreenEffectLife = 5;
constexpr Vec3 BlizzardPosition{-17, -18.9f, 100};
constexpr Vec3 StormPosition{0, 0, 500};
// Added to a funnel's foot to give the point that the fish are drawn to: a foot at {-13, -62,
// 1132} gives {-13, -12, 1132}.
constexpr Vec3 FunnelMouth{0, 50, 0};

SkillData SettingsOf(SkillType type) {
    return AtOr(SkillSetting::SkillDataList, static_cast<u8>(type));
}

// Both cold skills share the effect; a deep freeze shows the rime of a sea that stands still instead of driving snow,
// so that a player can tell them apart.
void ShowBlizzard(bool stillSea = false) {
    Ref<Node> effect = MakeEffect(SkillEffect::Blizzard);
    if (effect && stillSea) {
        effect->Find("Sky/Snow")->SetActive(false);
        effect->Find("Sky/Rime")->SetActive(true);
    }
    ShowEffectAt(effect, BlizzardPosition, 0, ScreenEffectLife);
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_BD);
}

void ShowImpact(Ref<Node> effect) {
    GlobalEffectMgr::Instance().AddEffect({effect, 0, ScreenEffectLife});
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_TZ);
}

void FreezeToDeath(Haul& haul, Fish& fish, const NetFishDeadTime& entry) {
    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    // One time serves both the shatter and the slow-down, so the two stay in step.
    const f32 time = DeathTime(entry, times.BingDong_Dead_Time1, times.BingDong_Dead_Time2);
    haul.Link(entry.LightingFishID, fish);
    fish.Controller().PathEvent().Reset(0, false);
    ShowShatter(fish, time, 1);
    // Earlier operations go first, so that clearing them cannot touch the slow-down that Kill is
    // given next.
    fish.ClearOpt();
    haul.Kill(fish, entry, SlowDown(times.BingDong_Speed, {times.BingDong_Speed, 0, time, 0}, IceTint()),
              DEAD_IMMEDIATE);
}

void Chill(Fish& fish, const ReductionData& hold) {
    // Copied because the caller uses the same `hold` for every survivor. Only the copy gets the
    // speed of the cold; the first argument and the tint below still take the original.
    ReductionData slowDown = hold;
    slowDown.Speed = FishSetting::FishDeadTime.BingDong_Speed;
    fish.ClearOpt();
    fish.AddOpt(SlowDown(hold.Speed, slowDown, FrostTint(0.8f, hold)));
}

bool CanBeFrozen(const Fish& fish) {
    // A fish without settings is judged as None. The comparison below relies on the order of
    // FishTypeEnum: a new value placed at or before Ordinary could be frozen as well. A random
    // boss is refused whatever its rank.
    const FishTypeEnum rank = fish.Settings() ? fish.Settings()->BossType : FishTypeEnum::None;
    return (rank <= FishTypeEnum::Ordinary || rank == FishTypeEnum::VIPBoss) && !fish.IsRandomFishBoss();
}

// A tie goes to the later funnel.
Vec3 NearestFunnel(const std::array<Vec3, 3>& funnels, Vec3 position) {
    // min_element gives the first of equals, so going through the array backwards favours the
    // later funnel. Depth is left out: for a fish at x 0, y -80 the distances are about 22, 174
    // and 129, and the first funnel wins.
    return *std::min_element(funnels.rbegin(), funnels.rend(), [position](Vec3 a, Vec3 b) {
        return glm::length(Vec2(a - position)) < glm::length(Vec2(b - position));
    });
}

std::shared_ptr<IFishOpt> RideFunnel(Vec3 funnel) {
    const auto spinIn = static_cast<f32>(Utility::Range(1000, 2000));
    const auto spinUp = static_cast<f32>(Utility::Range(3000, 5000));
    const auto speed = static_cast<f32>(Utility::Range(4, 8));
    const f32 suckTime = Utility::Range(0.3f, 0.6f);
    const auto& paths = PathManager::Instance().LongJuanFeng();
    // With no paths to ride, a plain slow-down stands in, so the caller still has an operation to
    // give to Kill.
    if (paths.empty())
        return SlowDown(1, {});
    // The upper end of Range is not drawn, so the size itself is a fitting bound: three paths give
    // 0, 1 or 2.
    const auto path = static_cast<size_t>(Utility::Range(0, static_cast<i32>(paths.size())));
    return std::make_shared<FishOptPath>(paths[path], -spinIn, -spinUp, speed, suckTime, funnel + FunnelMouth, true);
}

// The whole gold of a torpedo rides on its first fish. Gives the entries with that done, or pays at once if the client
// knows none of the fish.
std::vector<NetFishDeadTime> LoadGold(Haul& haul, std::vector<NetFishDeadTime> entries, u32 gold) {
    // Fish that the client does not know have to go before the gold is placed, or it could land on
    // an entry that nobody sees die.
    std::erase_if(entries,
                  [](const auto& entry) { return !SceneRuntime::FishMgr().FindFish(entry.FishID).IsValidFishType(); });
    if (entries.empty()) {
        haul.Pay(gold);
        haul.Record.GoldNum = gold;
    }
    // The first entry takes everything and leaves zero for the others: 500 gold over three fish
    // becomes 500, 0 and 0. What the entries held before is overwritten.
    for (NetFishDeadTime& entry : entries)
        entry.Gold = std::exchange(gold, 0);
    return entries;
}

}  // namespace

void SceneSkillMgr::UseSkillFreeze(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdSkillFreeze>();
    auto haul = Haul::Open(command.Seat, SkillType::SKILL_FREEZE);
    if (!haul)
        return;
    // Checked after the haul is opened, because a late command still has to be settled through it;
    // it starts no skill state and no blizzard.
    if (IsLate(pack))
        return haul->ProcessDelayOverFreeze(command.FishID);

    StartSkill(std::make_unique<SKILL_FREEZE>(), std::nullopt);
    ShowBlizzard();
    const ReductionData hold = SettingsOf(SkillType::SKILL_FREEZE).Reduction;
    for (const NetFishDeadTime& entry : command.FishID) {
        // A dead time of zero marks a fish that survives. Its gold is counted even if the fish is
        // no longer found, and it is only slowed; the other entries die in the ice.
        if (entry.DeadTime == 0) {
            haul->Record.GoldNum += entry.Gold;
            if (Fish* survivor = SceneRuntime::FishMgr().FindFishByID(entry.FishID))
                Chill(*survivor, hold);
        } else if (Fish* fish = haul->Take(entry)) {
            FreezeToDeath(*haul, *fish, entry);
        }
    }
    // Comes after the loop, which is what adds the survivors' gold to the record.
    haul->Report();
    ProcessLightingData(haul->Chain);
}

void SceneSkillMgr::UseSkillFrozen(const NetCmdPack& pack) {
    const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdSkillFrozen>().Seat);
    // A late deep freeze is simply dropped: it names no fish and no gold, so nothing is left to
    // settle.
    if (!seat || IsLate(pack))
        return;
    StartSkill(std::make_unique<SKILL_FROZEN>(), seat);
    ShowBlizzard(true);
    ReductionData stop = SettingsOf(SkillType::SKILL_FROZEN).Reduction;
    // Set on a copy of the settings, before the tint is made from it; the one tint then serves all
    // the fish in the loop.
    stop.Speed = 0;
    const auto frost = FrostTint(1, stop);
    for (Fish* fish : SceneRuntime::FishMgr().FishList()) {
        if (fish->IsDead())
            continue;
        // Cleared for every living fish, also for one that cannot be frozen: that one loses its
        // earlier operations and gets no new one.
        fish->ClearOpt();
        if (CanBeFrozen(*fish))
            fish->AddOpt(SlowDown(0, stop, frost));
    }
}

void SceneSkillMgr::UseSkillDisaster(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdSkillDisaster>();
    auto haul = Haul::Open(command.Seat, SkillType::SKILL_DISASTER);
    if (!haul)
        return;
    if (IsLate(pack))
        return haul->ProcessDelayOver(command.FishID);

    StartSkill(std::make_unique<SKILL_DISASTER>(), std::nullopt);
    ShowImpact(MakeEffect(SkillEffect::Meteors));
    const auto embers = EmberTint();
    for (const NetFishDeadTime& entry : command.FishID)
        if (Fish* fish = haul->Take(entry))
            haul->Scorch(*fish, entry, embers);
    // Before the chain is moved out below, so that the haul is still whole when it reports.
    haul->Report();
    QueueChain(std::move(haul->Chain));
}

void SceneSkillMgr::InitTornadoPos() {
    // The same three points place the funnels on the screen and decide which one takes a fish, so
    // the picture and the motion agree.
    m_Pos = {Vec3{-13, -62, 1132}, Vec3{-173, -102, 900}, Vec3{128, -98, 948}};
}

void SceneSkillMgr::UseSkillTornado(const NetCmdPack& pack) {
    const auto& command = pack.cmd->As<NetCmdSkillTornado>();
    auto haul = Haul::Open(command.Seat, SkillType::SKILL_TORNADO);
    if (!haul)
        return;
    if (IsLate(pack))
        return haul->ProcessDelayOver(command.fishID);

    StartSkill(std::make_unique<SKILL_TORNADO>(), std::nullopt);
    ShowEffectAt(MakeEffect(SkillEffect::Storm), StormPosition, 0, ScreenEffectLife);
    SceneObjMgr::Instance().PlayBack(BackAnimType::BACK_ANIM_JF);
    for (const Vec3& funnel : GetTornadoPos())
        ShowEffectAt(MakeEffect(SkillEffect::Funnel), funnel, 0, ScreenEffectLife);

    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    for (const NetFishDeadTime& entry : command.fishID) {
        if (Fish* fish = haul->Take(entry)) {
            fish->StopLaugh(false);
            // The funnel is chosen from where the fish is now, before its operations are cleared
            // and its death begins.
            auto ride = RideFunnel(NearestFunnel(GetTornadoPos(), fish->Position()));
            // Drawn anew for each fish between the two configured times, so they do not all leave
            // together.
            const f32 delay = Utility::LerpFloat(times.LongJuanFeng_Dead_Time1, times.LongJuanFeng_Dead_Time2,
                                                 Utility::Range(0.0f, 1.0f));
            fish->ClearOpt();
            haul->Kill(*fish, entry, std::move(ride), DEAD_IMMEDIATE, delay);
        }
    }
    if (haul->IsMine())
        haul->Report();
}

template <class Command, class Skill>
void SceneSkillMgr::FireTorpedo(const NetCmdPack& pack, u16 effect) {
    const auto& command = pack.cmd->As<Command>();
    auto skill = std::make_unique<Skill>();
    // Read while the skill is still held here, since StartSkill below may take it away. The type
    // opens the haul and tells bronze from the others.
    const SkillType type = skill->GetSkillType();
    auto haul = Haul::Open(command.Seat, type);
    if (!haul)
        return;
    const bool bronze = type == SkillType::SKILL_BRONZE_BULLET;
    const bool late = IsLate(pack);
    // A bronze torpedo starts its state even when the command is late; the others then skip it. A
    // late command of any kind shows no impact.
    if (bronze || !late)
        StartSkill(std::move(skill), haul->Seat());
    // Done before the late return, because both ways need the gold on an entry. If no fish is
    // known, LoadGold has already paid and the loops below have nothing to do.
    const auto entries = LoadGold(*haul, command.FishID, command.GoldNum);
    if (late)
        return haul->ProcessDelayOver(entries);

    if (bronze)
        SceneRuntime::PlayerMgr().PlayCD(SettingsOf(type).CDTime);
    ShowImpact(SceneRuntime::EffectMgr().GetBulletSkillEffect(effect));
    const auto embers = EmberTint();
    for (const NetFishDeadTime& entry : entries)
        if (Fish* fish = haul->Take(entry))
            haul->Scorch(*fish, entry, embers);
    haul->Celebrate();
    // The chain goes to the queue, whereas the blizzard passes its own straight to
    // ProcessLightingData.
    QueueChain(std::move(haul->Chain));
}

void SceneSkillMgr::UseSkillBronzeBullet(const NetCmdPack& pack) {
    // The number picks the impact from the bullet templates, in the order bronze, silver, gold,
    // white.
    FireTorpedo<NetCmdSkillBronzeBullet, SKILL_BRONZE_BULLET>(pack, 0);
}

void SceneSkillMgr::UseSkillSilverBullet(const NetCmdPack& pack) {
    FireTorpedo<NetCmdSkillSilverBullet, SKILL_SILVER_BULLET>(pack, 1);
}

void SceneSkillMgr::UseSkillGoldBullet(const NetCmdPack& pack) {
    FireTorpedo<NetCmdSkillGoldBullet, SKILL_GOLD_BULLET>(pack, 2);
}

void SceneSkillMgr::UseSkillWhiteBullet(const NetCmdPack& pack) {
    // 3 is the last of the four templates and at() throws beyond it, so a further torpedo needs a
    // larger m_SkillBulletList.
    FireTorpedo<NetCmdSkillWhiteBullet, SKILL_WHITEGOLD_BULLET>(pack, 3);
}
