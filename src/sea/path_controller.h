// Walks one fish along a path. Client and server each run one per fish and must arrive at the same place, since no
// position is ever sent. The path must outlive the walk.
#pragma once

#include "base/types.h"
#include "base/vector_math.h"
#include "sea/path_event.h"
#include "sea/path_linear_interpolator.h"
#include "sea/path_time_controller.h"

// What the fish has to do, once.
enum class ControllerEvent : u8 { EVENT_NONE, EVENT_ACTIVE_LAUGH, EVENT_DEACTIVE_LAUGH };

class PathController {
public:
    // The longest step taken at once, so that a long frame skips neither a node nor a change of speed.
    static constexpr f32 SPEED_UNIT = 0.02222222f;

    // A negative time is a fish that has not entered yet.
    void ResetController(const PathLinearInterpolator& interpolator, f32 speed, f32 time, f32 laughTime);

    // True when the pose was refreshed.
    bool Update(f32 deltaTime);
    // Advances the walk without refreshing the pose.
    void AddElapsedTime(f32 deltaTime);
    void AddDelta(f32 deltaTime);
    // Refreshes the pose.
    void CheckGetPRT();

    // Offers the current node to the path event. True when a laugh starts.
    bool CheckCurrentEvent(bool bValid);
    bool CheckDeactiveLaugh() { return m_PathEvent.CheckDeactiveLaugh(); }

    // The pose, local to the path.
    const Vec3& Position() const { return m_Position; }
    const Quat& Rotation() const { return m_Rotation; }
    // The pose in the world; the offset is the fish's place in its formation.
    Vec3 WorldPosition(const Vec3& offset) const { return m_Interp->ToWorld(m_Position + offset); }
    Quat WorldRotation() const { return m_Interp->ToWorld(m_Rotation); }

    f32 Time() const { return m_TimeController.Time(); }
    void SetTime(f32 time);

    ControllerEvent CtrlEvent() const { return m_CtrlEvent; }
    void SetCtrlEvent(ControllerEvent event) { m_CtrlEvent = event; }
    void ResetCtrlEvent() { m_CtrlEvent = ControllerEvent::EVENT_NONE; }

    ::PathEvent& PathEvent() { return m_PathEvent; }
    const ::PathEvent& PathEvent() const { return m_PathEvent; }
    PathTimeController& TimeController() { return m_TimeController; }
    const PathTimeController& TimeController() const { return m_TimeController; }
    const PathLinearInterpolator& Interpolator() const { return *m_Interp; }

    bool IsActiveEvent() const { return m_PathEvent.IsActiveEvent(); }
    bool IsActiveLaugh() const { return m_PathEvent.IsActiveLaugh(); }
    bool HasPathEvent() const { return m_Interp->HasPathEvent(); }
    f32 LaughTime() const { return m_PathEvent.LaughTime(); }
    int NodeListCount() const { return static_cast<int>(m_Interp->m_NodeList.size()); }
    i16 CurrentNodeIndex() const { return m_NodeIdx; }
    const LinearNodeData* CurrentNode() const { return m_Interp->GetNode(m_NodeIdx); }

    bool EnableTimeFactor() const { return m_TimeController.EnablePathTimeScaling(); }
    void SetEnableTimeFactor(bool enable) { m_TimeController.SetEnablePathTimeScaling(enable); }
    f32 CurrentSpeed() const { return m_TimeController.CurrentSpeed(); }
    f32 OrignalSpeed() const { return m_TimeController.OrignalSpeed(); }
    void SetOrignalSpeed(f32 speed) { m_TimeController.SetOrignalSpeed(speed); }

private:
    // What a controller stands on before its first walk.
    static const PathLinearInterpolator ms_NoPath;

    const PathLinearInterpolator* m_Interp = &ms_NoPath;
    PathTimeController m_TimeController;
    ::PathEvent m_PathEvent;
    Vec3 m_Position;
    Quat m_Rotation;
    i16 m_NodeIdx = 0;
    ControllerEvent m_CtrlEvent = ControllerEvent::EVENT_NONE;
};
