/*
 * Turns energy into a fill fraction and steps the timers that follow. A full gauge raises Full and
 * HitRecoverState, and Update raises bSendXPSkill once its second has passed. The draining and
 * cool-down steps clear their own flags when they finish.
 */
#include "scene/cannon/energy_pool.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "config/settings/battle_settings.h"

namespace {

constexpr f32 HitRecoverSeconds = 1;
constexpr f32 RollbackSeconds = 0.3f;

}  // namespace

void EnergyPool::InitEnergy(u8 type) {
    *this = {};
    if (const LauncherData* data = At(LauncherSetting::LauncherDataList, type)) {
        MaxEnergy = data->Energy;
        LaserCDTime = data->LaserCDTime;
    }
}

bool EnergyPool::Fill(u8 rateIdx) {
    // Multiplied in 64 bits so that a large bet cannot overflow. With MaxEnergy 100 and a bet of
    // 50 the capacity is 5000, and 2500 energy fills half.
    const i64 capacity = i64{MaxEnergy} * AtOr(BulletSetting::BulletRate, rateIdx);
    FillAmount = Fraction(static_cast<f32>(CurEnergy), static_cast<f32>(capacity));
    if (FillAmount >= 1)
        Full = HitRecoverState = true;
    return FillAmount >= 1;
}

void EnergyPool::UpdateEnergyPool(u8 rateIdx) {
    if (Fill(rateIdx))
        return;
    Full = HitRecoverState = bSendXPSkill = false;
    m_CurHitRecover = 0;
}

void EnergyPool::UpdateEnergyPool(u8 rateIdx, u32 energy) {
    CurEnergy = Saturate<i32>(energy);
    Fill(rateIdx);
}

void EnergyPool::Update(f32 delta) {
    m_CurHitRecover += delta;
    if (m_CurHitRecover < HitRecoverSeconds)
        return;
    m_CurHitRecover = 0;
    HitRecoverState = false;
    bSendXPSkill = true;
}

void EnergyPool::PlayRollbackPoolUI(f32 delta) {
    m_RollbackTime += delta;
    // Falls evenly from 1: after 0.15 of the 0.3 seconds it stands at 0.5.
    FillAmount = 1 - m_RollbackTime / RollbackSeconds;
    if (FillAmount > 0)
        return;
    FillAmount = m_RollbackTime = 0;
    CurEnergy = 0;
    Rollback = Full = false;
}

void EnergyPool::PlayCD(f32 delta) {
    m_CurCDTime += delta;
    if (m_CurCDTime < LaserCDTime)
        return;
    m_CurCDTime = 0;
    LaserCDState = false;
}
