/*
 * Holds what the kinds of option share: the delay, the way they end and the handling of the catch
 * record. The record leaves the option before it is reported or paid, so one option cannot credit
 * it twice.
 */
#include "scene/fish/fish_opt.h"

#include "core/audio/global_audio_mgr.h"
#include "scene/fish/fish.h"
#include "scene/fish/fish_opts.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_effect_mgr.h"

void IFishOpt::SetDelay(f32 seconds) {
    // A stored 0 would count as started already, and Init would be skipped.
    m_Delay = seconds > 0 ? seconds : NoDelay;
}

FishOptState IFishOpt::CheckDelay(f32 delta) {
    if (HasStarted())
        return FishOptState::FOS_UPDATE;
    // With a delay of 0.05 and steps of 0.02, the third call gives FOS_FIRST and later ones
    // FOS_UPDATE.
    m_Delay -= delta;
    return HasStarted() ? FishOptState::FOS_FIRST : FishOptState::FOS_DELAY;
}

void IFishOpt::SetDeadData(f32 delay, bool deadAction, std::shared_ptr<CatchedData> record) {
    SetDelay(delay);
    m_DeadType = deadAction ? FishDeadType::DEAD_ACTION : FishDeadType::DEAD_IMMEDIATE;
    m_CatchData = std::move(record);
}

OptStep IFishOpt::Finish(Fish& fish) {
    const bool isClip = m_OptType == FishOptType::FOT_ACTION;
    if (m_DeadType == FishDeadType::DEAD_IMMEDIATE) {
        // A clip that adds gold has reported at its start. A record still held is settled by
        // Fish::Reset.
        if (!isClip)
            ReportCatch(fish);
        return OptStep::RemoveFish;
    }
    if (m_DeadType == FishDeadType::DEAD_ACTION && !isClip) {
        auto death = std::make_shared<FishOptAction>(FishClipType::CLIP_SIWANG, 1.0f, false);
        // The clip gets no record, because this option reports the catch itself.
        death->SetDeadData(0, false, nullptr);
        fish.SetOrgSpeed(0);
        fish.AddOpt(std::move(death));
        ReportCatch(fish);
        PlaySound(fish.FishType() == 1 ? Audio::OrdianryMusic::FishGetGold : Audio::OrdianryMusic::FishGetGold2);
    }
    return OptStep::Done;
}

void IFishOpt::ReportCatch(Fish& fish) {
    const std::shared_ptr<CatchedData> record = std::exchange(m_CatchData, nullptr);
    if (!record)
        return;
    ++record->DeadNum;
    SceneRuntime::EffectMgr().FishCatched(fish, *record);
}

bool IFishOpt::SettleCatch(const Fish& fish) {
    const std::shared_ptr<CatchedData> record = std::exchange(m_CatchData, nullptr);
    if (record)
        SceneEffectMgr::PayAtOnce(record->ClientSeat, fish.FishType(), record->GoldNum);
    return record != nullptr;
}
