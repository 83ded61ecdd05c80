// The stay or laugh that holds a fish at an event node of its path.
#pragma once

#include "base/types.h"
#include "sea/path_linear_interpolator.h"

class PathEvent {
public:
    // Ends any event at once. A laugh time of 0 skips the path's laughs.
    void Reset(f32 laughTime, bool bEnableEvent);

    // Starts the event of a node that was not seen before, unless bValid is false. True when a laugh starts.
    bool CheckCurrentEvent(i16 nodeIdx, const LinearNodeData& sd, bool bValid);

    // Advances the running event. When it ends, returns the part of the step that is left for walking.
    f32 Update(f32 fDelta);

    // True once after a laugh has ended.
    bool CheckDeactiveLaugh();

    // How many seconds a node holds this fish.
    f32 LengthOf(const LinearNodeData& node) const;

    bool IsActiveEvent() const { return m_EventType != PathEventType::EVENT_NONE; }
    bool IsActiveLaugh() const { return m_EventType == PathEventType::EVENT_LAUGH; }
    f32 LaughTime() const { return m_LaughTime; }
    PathEventType EventType() const { return m_EventType; }
    void SetEventType(PathEventType type) { m_EventType = type; }
    int NodeIndex() const { return m_NodeIdx; }
    f32 ElapsedTime() const { return m_CurElapsedTime; }
    void SetElapsedTime(f32 seconds) { m_CurElapsedTime = seconds; }

private:
    // Ends the event, which consisted of whole periods, and returns the time that ran over.
    f32 Finish(f32 period);

    int m_NodeIdx = 0;
    PathEventType m_EventType = PathEventType::EVENT_NONE;
    f32 m_CurElapsedTime = 0;
    f32 m_LaughTime = 0;
    int m_StayTimes = 0;
    bool m_DeactiveLaugh = false;
    bool m_bEnableEvent = true;
};
