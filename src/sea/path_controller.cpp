/*
 * Moves a fish by adding up time and then sampling the path at that time. AddElapsedTime cuts a
 * frame into steps, AddDelta passes each through the path event and the time controller, and
 * CheckGetPRT takes the pose once the steps are done.
 */
#include "sea/path_controller.h"

#include <algorithm>

const PathLinearInterpolator PathController::ms_NoPath;

void PathController::ResetController(const PathLinearInterpolator& interpolator, f32 speed, f32 time, f32 laughTime) {
    ResetCtrlEvent();
    m_PathEvent.Reset(laughTime, true);
    m_Interp = &interpolator;
    m_TimeController.Reset(interpolator.SampleMaxDistance(), speed, time);
    // This comes last, as it samples the new path at the new time.
    CheckGetPRT();
}

bool PathController::Update(f32 deltaTime) {
    AddElapsedTime(deltaTime);
    // A longer frame may have walked before its event began, so it refreshes the pose even during
    // an event.
    if ((deltaTime <= SPEED_UNIT && IsActiveEvent()) || Time() <= 0)
        return false;
    CheckGetPRT();
    return true;
}

void PathController::AddElapsedTime(f32 deltaTime) {
    // No walk lasts this long, and from a much larger number subtracting a step would change nothing.
    constexpr f32 LongestCatchUp = 3600;
    constexpr f32 ShortestStep = 0.0001f;

    f32 left = std::min(deltaTime, LongestCatchUp);
    // A deltaTime of 0.05 gives two full steps and one of about 0.0056.
    for (; left > SPEED_UNIT; left -= SPEED_UNIT)
        AddDelta(SPEED_UNIT);
    if (left > ShortestStep)
        AddDelta(left);
}

void PathController::AddDelta(f32 deltaTime) {
    if (HasPathEvent()) {
        deltaTime = m_PathEvent.Update(deltaTime);
        if (IsActiveEvent())
            return;
        if (CheckCurrentEvent(true))
            m_CtrlEvent = ControllerEvent::EVENT_ACTIVE_LAUGH;
        if (CheckDeactiveLaugh())
            m_CtrlEvent = ControllerEvent::EVENT_DEACTIVE_LAUGH;
    }
    // A step in which an event starts is still walked in full; the hold begins with the next one.
    const f32 time = m_TimeController.Update(deltaTime);
    if (time > 0)
        m_TimeController.SetPathTimeScaling(m_Interp->GetTimeScaling(time, m_NodeIdx));
}

void PathController::CheckGetPRT() {
    const SplineSampleData sample = m_Interp->GetPosRotTimeScaling(Time());
    m_Position = sample.pos;
    m_Rotation = sample.rot;
    m_NodeIdx = sample.nodeIdx;
}

bool PathController::CheckCurrentEvent(bool bValid) {
    const LinearNodeData* node = CurrentNode();
    return node && m_PathEvent.CheckCurrentEvent(m_NodeIdx, *node, bValid);
}

void PathController::SetTime(f32 time) {
    m_TimeController.SetTime(time);
    CheckGetPRT();
}
