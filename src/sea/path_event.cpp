/*
 * Holds a fish at a node. CheckCurrentEvent starts a stay or laugh, Update counts its time and
 * hands back what is left over, and CheckDeactiveLaugh reports a finished laugh and clears the
 * flag.
 */
#include "sea/path_event.h"

#include <cmath>
#include <utility>

namespace {

f32 StaySeconds(int milliseconds) {
    return static_cast<f32>(milliseconds) * 0.001f;
}

}  // namespace

void PathEvent::Reset(f32 laughTime, bool bEnableEvent) {
    *this = PathEvent();
    m_LaughTime = laughTime;
    m_bEnableEvent = bEnableEvent;
}

bool PathEvent::CheckCurrentEvent(i16 nodeIdx, const LinearNodeData& sd, bool bValid) {
    if (!m_bEnableEvent || nodeIdx == m_NodeIdx)
        return false;
    // The node is remembered even if its event is not started, so a later call for the same node
    // does nothing.
    m_NodeIdx = nodeIdx;
    const bool laughs = sd.EventType == PathEventType::EVENT_LAUGH && m_LaughTime != 0;
    if (!bValid || !(laughs || sd.EventType == PathEventType::EVENT_STAY))
        return false;
    m_EventType = sd.EventType;
    m_StayTimes = sd.Times;
    return laughs;
}

f32 PathEvent::Update(f32 fDelta) {
    if (!IsActiveEvent())
        return fDelta;
    m_CurElapsedTime += fDelta;
    if (!IsActiveLaugh()) {
        const f32 length = StaySeconds(m_StayTimes);
        return m_CurElapsedTime < length ? fDelta : Finish(length);
    }
    // A laugh lasts m_StayTimes rounds: 3 rounds of 2 seconds end at 6.
    if (m_CurElapsedTime / m_LaughTime < static_cast<f32>(m_StayTimes))
        return fDelta;
    m_DeactiveLaugh = true;
    return Finish(m_LaughTime);
}

f32 PathEvent::Finish(f32 period) {
    m_EventType = PathEventType::EVENT_NONE;
    const f32 elapsed = std::exchange(m_CurElapsedTime, 0.f);
    // After whole periods the remainder is the overrun: a stay of 1.5 seconds that reaches 1.52
    // leaves 0.02. A period of 0 cannot divide, so all the time is left over.
    return period > 0 ? std::fmod(elapsed, period) : elapsed;
}

bool PathEvent::CheckDeactiveLaugh() {
    return std::exchange(m_DeactiveLaugh, false);
}

f32 PathEvent::LengthOf(const LinearNodeData& node) const {
    if (node.EventType == PathEventType::EVENT_STAY)
        return StaySeconds(node.Times);
    return node.EventType == PathEventType::EVENT_LAUGH ? m_LaughTime * node.Times : 0;
}
