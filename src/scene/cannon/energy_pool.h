// The laser gauge of one cannon type: it fills, waits a second, allows the laser, and then drains and cools down.
#pragma once

#include "base/types.h"

class EnergyPool {
public:
    void InitEnergy(u8 type);

    // Fills the gauge from CurEnergy; a higher bet needs more.
    void UpdateEnergyPool(u8 rateIdx);
    // The same with a new energy, and without taking a full gauge back.
    void UpdateEnergyPool(u8 rateIdx, u32 energy);

    // One step of the wait, of the draining and of the cool-down.
    void Update(f32 delta);
    void PlayRollbackPoolUI(f32 delta);
    void PlayCD(f32 delta);

    i32 MaxEnergy = 0;  // For each unit of the bet.
    i32 CurEnergy = 0;
    f32 LaserCDTime = 0;
    f32 FillAmount = 0;
    bool Full = false;
    bool HitRecoverState = false;
    bool bSendXPSkill = false;
    bool Rollback = false;
    bool LaserCDState = false;

private:
    bool Fill(u8 rateIdx);

    f32 m_CurHitRecover = 0;
    f32 m_RollbackTime = 0;
    f32 m_CurCDTime = 0;
};
