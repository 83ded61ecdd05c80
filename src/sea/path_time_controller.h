// How fast a fish's path time runs: its own speed, times the path's speed profile, times any slow-down.
#pragma once

#include <array>

#include "base/types.h"
#include "sea/fish_delay_data.h"

struct ReductionData;

class PathTimeController {
public:
    // World units per second at speed 1.
    static constexpr int DIST_TIME_SCALING = 30;

    void Reset(f32 maxDist, f32 speed, f32 time);

    // Returns the new path time.
    f32 Update(f32 delta);
    void ComputeTimeSpeed(f32 delta);

    // Each form starts a slow-down in place of the running one.
    void AddSkillTimeScaling(f32 scaling, f32 duration, FISH_DELAY_TYPE type);
    void AddSkillTimeScaling(f32 scaling, const std::array<f32, 3>& duration, FISH_DELAY_TYPE type, f32 curTime);
    void AddSkillTimeScaling(const ReductionData& reduction, FISH_DELAY_TYPE type);

    f32 Time() const { return m_Time; }
    void SetTime(f32 time) { m_Time = time; }
    f32 OrignalSpeed() const { return m_OrignalSpeed; }
    void SetOrignalSpeed(f32 speed);
    f32 PathTimeScaling() const { return m_PathTimeScaling; }
    void SetPathTimeScaling(f32 scaling);
    bool EnablePathTimeScaling() const { return m_bEnablePathTimeScaling; }
    void SetEnablePathTimeScaling(bool enable);

    // Path time per second.
    f32 CurrentSpeed() const { return m_Speed; }
    f32 DistTimeScaling() const { return m_DistTimeScaling; }

    const FishDelayData& DelayData() const { return m_DelayData; }
    f32 DelayFactor() const { return m_DelayData.DelayFactor; }
    bool HasDelay() const { return m_DelayData.DelayType != FISH_DELAY_TYPE::DELAY_NONE; }
    f32 DelayTimePercent() const { return m_DelayData.AllTime > 0 ? m_DelayData.CurrentTime / m_DelayData.AllTime : 0; }

private:
    f32 m_Time = 0;
    f32 m_OrignalSpeed = 0;
    f32 m_PathTimeScaling = 1;
    f32 m_Speed = 0;
    bool m_bDirty = false;
    bool m_bEnablePathTimeScaling = true;
    f32 m_DistTimeScaling = 1;
    FishDelayData m_DelayData;
};
