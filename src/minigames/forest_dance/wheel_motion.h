// How the wheel's pointer and its ring of animals turn to a result: each speeds up for a turn, runs on for a turn,
// and then stops by constant deceleration exactly on its target step.
#pragma once

#include "base/types.h"

namespace WheelSpin {

constexpr f32 Cruise = 360;   // Where the speeding up ends,
constexpr f32 Braking = 720;  // and where the stop begins.
// The stop covers v² / 2a = 720 + 15·target degrees, so each motion ends 1440 + 15·target degrees from its start.
constexpr f32 StopLength = 1440;

// One of the two motions, pointer or ring, by the fields that hold it: it speeds up for a turn, runs on for a turn, and
// then stops by constant deceleration so that it ends 15 degrees a step past four whole turns.
struct Motion {
    f32& StopAngle;
    f32& StopSpeed;
    f32& Count;
    f32& Angle;
    f32& Speed;
    f32& Axis;
    int Target;
    bool& Rotating;
    bool& Stopping;
    bool& Arrived;
    f32 SpeedUp;
    f32 TopSpeed;
};

// Steps a motion, and calls `show` with each angle that it takes.
template <class Show>
void Step(const Motion& motion, f32 dt, Show show) {
    if (motion.Rotating) {
        show(motion.Angle);
        motion.Angle += motion.Speed * dt;
        if (motion.Angle < Cruise) {
            if (motion.Speed < motion.TopSpeed)
                motion.Speed += motion.SpeedUp * dt;
        } else if (motion.Angle >= Braking) {
            motion.Angle = Braking;
            motion.StopSpeed = motion.Speed;
            motion.StopAngle = Braking;
            motion.Count = 0;
            motion.Axis = motion.Speed * motion.Speed / (static_cast<f32>(motion.Target) * 30 + StopLength);
            motion.Rotating = false;
            motion.Stopping = true;
        }
    }
    if (motion.Stopping) {
        motion.Count += dt;
        motion.Speed -= motion.Axis * dt;
        // The time past the stop is not run, so that a long frame ends exactly on the target.
        const f32 stopTime = motion.StopSpeed / motion.Axis;
        if (motion.Count >= stopTime) {
            motion.Count = stopTime;
            motion.Stopping = false;
            motion.Arrived = true;
        }
        const f32 t = motion.Count;
        motion.StopAngle = motion.Angle + motion.StopSpeed * t - 0.5f * motion.Axis * t * t;
        show(motion.StopAngle);
    }
}

}  // namespace WheelSpin
