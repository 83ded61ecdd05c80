/*
 * Advances a path time by a cached speed, which is rebuilt only while a slow-down is set or after
 * a setter has marked it dirty. Setters therefore show in CurrentSpeed at the next Update, not at
 * once. Reset starts a new run and computes the speed immediately.
 */
#include "sea/path_time_controller.h"

#include "base/utility.h"

void PathTimeController::Reset(f32 maxDist, f32 speed, f32 time) {
    // A path of no length is over at once, without its time becoming infinite.
    constexpr f32 ShortestPath = 0.001f;

    m_DelayData.DelayType = FISH_DELAY_TYPE::DELAY_NONE;
    m_Time = time;
    m_OrignalSpeed = speed;
    m_bEnablePathTimeScaling = true;
    m_PathTimeScaling = 1;
    // A path 600 long gives 30 / 600 = 0.05 per second, so 20 seconds from start to end at speed
    // 1.
    m_DistTimeScaling = DIST_TIME_SCALING / (maxDist > ShortestPath ? maxDist : ShortestPath);
    ComputeTimeSpeed(0);
}

f32 PathTimeController::Update(f32 delta) {
    if (HasDelay() || m_bDirty)
        ComputeTimeSpeed(delta);
    m_Time += m_Speed * delta;
    return m_Time;
}

void PathTimeController::ComputeTimeSpeed(f32 delta) {
    m_Speed = m_OrignalSpeed;
    // When disabled, the path's length drops out too, and the original speed counts directly as
    // path time per second.
    if (m_bEnablePathTimeScaling)
        m_Speed *= m_PathTimeScaling * m_DistTimeScaling;
    m_Speed *= m_DelayData.ComputeScaling(delta);
    m_bDirty = false;
}

void PathTimeController::AddSkillTimeScaling(f32 scaling, f32 duration, FISH_DELAY_TYPE type) {
    // A single duration fills the third phase; the first two last no time.
    AddSkillTimeScaling(scaling, {0, 0, duration}, type, 0);
}

void PathTimeController::AddSkillTimeScaling(const ReductionData& reduction, FISH_DELAY_TYPE type) {
    AddSkillTimeScaling(reduction.Speed, {reduction.Duration1, reduction.Duration2, reduction.Duration3}, type, 0);
}

void PathTimeController::AddSkillTimeScaling(f32 scaling, const std::array<f32, 3>& duration, FISH_DELAY_TYPE type,
                                             f32 curTime) {
    m_bDirty = true;
    m_DelayData.DelayType = type;
    m_DelayData.Scaling = scaling;
    m_DelayData.Duration = duration;
    m_DelayData.CurrentTime = curTime;
    m_DelayData.ComputeAllDelayTime();
}

void PathTimeController::SetOrignalSpeed(f32 speed) {
    m_OrignalSpeed = speed;
    m_bDirty = true;
}

void PathTimeController::SetPathTimeScaling(f32 scaling) {
    // Or-ing keeps a mark left by another setter when this value is unchanged.
    m_bDirty |= scaling != m_PathTimeScaling;
    m_PathTimeScaling = scaling;
}

void PathTimeController::SetEnablePathTimeScaling(bool enable) {
    m_bDirty |= enable != m_bEnablePathTimeScaling;
    m_bEnablePathTimeScaling = enable;
}
