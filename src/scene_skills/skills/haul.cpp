/*
 * Turns the entries of one command into dying fish, gold and a report. A handler opens a haul for
 * a seat, takes or kills fish through it, and the haul's record gathers the total that is later
 * reported or celebrated. A late command goes through ProcessDelayOver or ProcessDelayOverFreeze
 * instead, which pay and remove the fish without a show. For a fish that is still present, the
 * gold travels in a record of its own inside the death option, separate from the total. The free
 * functions build the slow-downs, tints and effects that the kinds of death combine.
 */
#include "scene_skills/skills/haul.h"

#include "core/effects/global_effect_mgr.h"
#include "scene/fish/path_manager.h"
#include "scene/scene_logic.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"

bool IsLate(const NetCmdPack& pack) {
    constexpr u32 LateAfterMs = 3000;
    // The limit itself counts as late: a command stamped 10000 is still shown at 12999 and is
    // settled at 13000.
    return Utility::GetTickCount() - pack.tick >= LateAfterMs;
}

std::optional<Haul> Haul::Open(u8 serverSeat, CatchKind kind, u8 subType) {
    const auto seat = SceneRuntime::ServerToClientSeat(serverSeat);
    if (!seat)
        return std::nullopt;
    const ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(*seat);
    if (!player)
        return std::nullopt;
    Haul haul;
    // The rate is the player's at the moment of opening, and RecordOf copies it into each fish's
    // own record.
    haul.Record = {.ClientSeat = *seat, .CatchType = kind, .SubType = subType, .RateIndex = player->RateIndex};
    return haul;
}

std::optional<Haul> Haul::Open(u8 serverSeat, SkillType skill) {
    return Open(serverSeat, CatchKind::Skill, static_cast<u8>(skill));
}

void Haul::Pay(i64 gold) const {
    if (gold != 0)
        SceneRuntime::PlayerMgr().UpdatePlayerGold(Seat(), gold);
}

void Haul::PayAtOnce(u8 fishType, i64 gold) const {
    SceneEffectMgr::PayAtOnce(Seat(), fishType, gold);
}

Fish* Haul::Take(const NetFishDeadTime& entry) {
    // Added before the lookup, so the total holds the gold of the whole command, even for an id
    // that is no longer known.
    Record.GoldNum += entry.Gold;
    const CatchFishData found = SceneRuntime::FishMgr().FindFish(entry.FishID);
    if (!found.IsValidFishType())
        return nullptr;
    Record.FishList.push_back(found);
    // A known fish without an object has no death option to carry its gold, so it is paid here.
    // Callers can simply skip the null that they get back.
    if (!found.FishObj)
        PayAtOnce(found.FishType, entry.Gold);
    return found.FishObj.Get();
}

void Haul::Link(u16 mainFishId, Fish& fish) {
    if (mainFishId != 0)
        Chain.AddSubFish(SceneRuntime::FishMgr().FindFishByID(mainFishId), fish);
}

void Haul::Scorch(Fish& fish, const NetFishDeadTime& entry, std::shared_ptr<const BlendData> tint) {
    const FishDeadTimeData& times = FishSetting::FishDeadTime;
    const f32 delay = DeathTime(entry, times.TianZai_Dead_Time1, times.TianZai_Dead_Time2);
    // The fish slows through the wait and the trembling together, then stays for the second
    // duration. With a delay of 1 and a trembling time of 0.5, the first duration is 1.5.
    const ReductionData slowDown{times.TianZai_Speed, delay + times.TianZai_DouDong_Time,
                                 DeathTime(entry, times.TianZai_Stay_Time1, times.TianZai_Stay_Time2), 0};
    fish.StopLaugh(false);
    Link(entry.LightingFishID, fish);
    // Has to come before Tremble and Kill, whose options it would otherwise remove.
    fish.ClearOpt();
    Tremble(fish, delay);
    // The glow is delayed by the first duration, so it starts only when the trembling is over.
    Kill(fish, entry, SlowDown(0, slowDown, std::move(tint), slowDown.Duration1), FishDeadType::DEAD_ACTION);
}

void Haul::ProcessDelayOver(std::span<const NetFishCatched> entries) {
    for (const NetFishCatched& entry : entries)
        if (IsCatch(entry))
            Settle(entry.FishID, entry.Gold);
    Report();
}

void Haul::ProcessDelayOver(std::span<const NetFishDeadTime> entries) {
    for (const NetFishDeadTime& entry : entries)
        Settle(entry.FishID, entry.Gold);
    Report();
}

void Haul::ProcessDelayOverFreeze(std::span<const NetFishDeadTime> entries) {
    for (const NetFishDeadTime& entry : entries)
        if (entry.DeadTime != 0)
            Settle(entry.FishID, entry.Gold);
    Report();
}

void Haul::Settle(u16 fishId, u32 gold) {
    const CatchFishData found = SceneRuntime::FishMgr().FindFish(fishId);
    // Unlike Take, an unknown fish adds nothing to the total here.
    if (!found.IsValidFishType())
        return;
    PayAtOnce(found.FishType, gold);
    Record.GoldNum += gold;
    Record.FishList.push_back(found);
    if (found.FishObj)
        SceneRuntime::FishMgr().DestroyFish(*found.FishObj);
}

void Haul::Report() const {
    SceneRuntime::SceneLogic()->CatchFish(Record);
}

void Haul::Celebrate() const {
    if (IsMine())
        SceneLogicUI::Instance->ShowWonderfulUI(Record);
}

std::shared_ptr<CatchedData> Haul::RecordOf(Fish& fish, i64 gold) const {
    // Holds one fish and the gold of its entry, not the haul's total; otherwise several deaths
    // would each carry the whole sum.
    return std::make_shared<CatchedData>(CatchedData{
        .ClientSeat = Seat(), .GoldNum = gold, .RateIndex = Record.RateIndex, .FishList = {{fish.FishType(), &fish}}});
}

bool IsCatch(const NetFishCatched& entry) {
    using enum FishCatchEventType;
    const FishCatchEventType event{entry.CatchEvent};
    // The second test relies on the order of the enum: an event inserted between these two would
    // count as a kill.
    return event == CATCH_EVENT_CATCHED ||
           (event >= CATCH_EVENT_CATCHED_LIGHTING && event <= CATCH_EVENT_FULLBOOM_MAIN);
}

f32 DeathTime(const NetFishDeadTime& entry, f32 earliest, f32 latest) {
    // Maps the byte onto the range: 0 gives the earliest and 255 the latest. With 51 and a range
    // from 1 to 2, the result is 1.2.
    return Utility::LerpFloat(earliest, latest, entry.DeadTime / 255.0f);
}

std::shared_ptr<FishOptReduction> SlowDown(f32 actionSpeed, const ReductionData& reduction,
                                           std::shared_ptr<const BlendData> tint, f32 tintDelay) {
    return std::make_shared<FishOptReduction>(actionSpeed, reduction, tintDelay, std::move(tint));
}

void Tremble(Fish& fish, f32 delay) {
    auto shake = std::make_shared<FishOptOffset>(FishSetting::FishDeadTime.TianZai_DouDong_Time,
                                                 PathManager::Instance().DouDongPath());
    // Must be set before the pointer is moved into the fish, after which `shake` is empty.
    shake->SetDelay(delay);
    fish.AddOpt(std::move(shake));
}

std::shared_ptr<BlendData> IceTint() {
    const SceneEffectMgr& effects = SceneRuntime::EffectMgr();
    return std::make_shared<BlendData>(BlendData{.Factor = 0.5f,
                                                 .Duration2 = 2,
                                                 .Blend_Type = BlendType::BLEND_ADD_TEX,
                                                 .EffectTex = effects.SkillFreezeEffectTex(),
                                                 .BaseTex = effects.SkillFreezeBaseTex()});
}

std::shared_ptr<BlendData> FrostTint(f32 factor, const ReductionData& slowDown) {
    return std::make_shared<BlendData>(BlendData{.Factor = factor,
                                                 .Duration1 = slowDown.Duration1,
                                                 .Duration2 = slowDown.Duration2,
                                                 .Duration3 = slowDown.Duration3,
                                                 .Blend_Type = BlendType::BLEND_ADD_TEX,
                                                 .EffectTex = SceneRuntime::EffectMgr().SkillFreezeBaseTex()});
}

void MakeEmberTint(BlendData& tint) {
    // Fields not set here keep their values: a HitTint stays at 0.4 for Duration3, while EmberTint
    // starts from the defaults.
    tint.EffectTex = tint.BaseTex = SceneRuntime::EffectMgr().SkillDisasterTex();
    tint.Blend_Type = BlendType::BLEND_ADD_TEX;
    tint.Factor = 3;
    tint.Duration1 = 1;
    tint.Duration2 = 2;
}

std::shared_ptr<BlendData> EmberTint() {
    auto tint = std::make_shared<BlendData>();
    MakeEmberTint(*tint);
    return tint;
}

Ref<Node> MakeEffect(SkillEffect effect) {
    return SceneRuntime::EffectMgr().GetSkillEffect(static_cast<u16>(effect));
}

void ShowEffectAt(Ref<Node> effect, Vec3 position, f32 delay, f32 life, f32 scale) {
    // Lets callers pass the result of MakeEffect without testing it first.
    if (!effect)
        return;
    effect->SetPosition(position);
    // Multiplies the scale the effect already has, so 1 keeps its own size.
    effect->SetScale(effect->Scale() * scale);
    GlobalEffectMgr::Instance().AddEffect({effect, delay, life});
}

void ShowShatter(const Fish& fish, f32 delay, f32 scale) {
    ShowEffectAt(MakeEffect(SkillEffect::Shatter), GlobalEffectPosConverter::FreezePosConvert(fish.Position()), delay,
                 1, scale);
}
