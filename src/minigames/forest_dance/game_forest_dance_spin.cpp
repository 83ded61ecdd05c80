// The wheel's pointer and ring placed on a result at once, or spun to it; see wheel_motion.h for how a spin runs.
#include <cmath>
#include <limits>

#include "minigames/forest_dance/game_forest_dance_wnd.h"
#include "minigames/forest_dance/wheel_motion.h"

namespace {

constexpr f32 PointerSpeedUp = 80;  // Degrees a second, each second, for the first turn.
constexpr f32 RingSpeedUp = 90;
constexpr f32 RingTopSpeed = 220;
// Past this a position makes the pointer's deceleration zero or negative, and it would never stop.
constexpr u32 FirstBrokenPosition = 72;

Quat AboutUp(f32 degrees) {
    return RotationFromEuler({0, degrees, 0});
}

f32 TurnAboutUp(const Node& node) {
    return node.Euler().y;
}

}  // namespace

void GameForestDanceWnd::SetBegin(u32 result) {
    if (!m_BaseWndObject)
        return;
    const int position = static_cast<int>(result >> 8 & 0xFFFFFF);
    const int animal = static_cast<int>(result & 0xFF);
    m_pointTrans->SetRotation(m_pointTrans->Rotation() * AboutUp(StepDegrees * static_cast<f32>(position)));
    const int ringStep = ((position - animal) % 24 + 24) % 24;
    m_AnimalTrans->SetRotation(m_AnimalTrans->Rotation() * AboutUp(StepDegrees * static_cast<f32>(ringStep)));
}

void GameForestDanceWnd::BeginRotate(u32 result) {
    const u32 position = result >> 8;
    if (!m_BaseWndObject || position >= FirstBrokenPosition)
        return;
    const int animal = static_cast<int>(result & 0xFF);
    pointAngle = std::fmod(-TurnAboutUp(*m_pointTrans), 360.0f);
    pointSpeed = 0;
    pointIndex = 24 - static_cast<int>(position);
    isPointRotate = true;

    angle = std::fmod(TurnAboutUp(*m_AnimalTrans), 360.0f) - 360;
    speed = 0;
    index = ((static_cast<int>(position) - animal) % 24 + 24) % 24;
    isRotate = true;
}

void GameForestDanceWnd::StepPointer(f32 dt) {
    const WheelSpin::Motion pointer{m_StopAngle, m_StopSpeed,   rotateCount,    pointAngle,
                                    pointSpeed,  pointAxis,     pointIndex,     isPointRotate,
                                    isPointStop, isPointResult, PointerSpeedUp, std::numeric_limits<f32>::infinity()};
    // The pointer turns about the downward axis, against the ring.
    WheelSpin::Step(pointer, dt, [this](f32 degrees) { m_pointTrans->SetRotation(AboutUp(-degrees)); });
}

void GameForestDanceWnd::StepRing(f32 dt) {
    const WheelSpin::Motion ring{m_StopAngle2, m_StopSpeed2, rotateCount2, angle,    speed,       axis,
                                 index,        isRotate,     isStop,       isResult, RingSpeedUp, RingTopSpeed};
    WheelSpin::Step(ring, dt, [this](f32 degrees) { m_AnimalTrans->SetRotation(AboutUp(degrees)); });
}

f32 GameForestDanceWnd::PointerTurn() const {
    return m_pointTrans ? TurnAboutUp(*m_pointTrans) : 0;
}

f32 GameForestDanceWnd::RingTurn() const {
    return m_AnimalTrans ? TurnAboutUp(*m_AnimalTrans) : 0;
}
