#include "minigames/forest_dance/game_forest_dance_wnd.h"

#include <cmath>
#include <limits>

#include "core/resources/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "minigames/forest_dance/wheel_motion.h"

namespace {

constexpr std::string_view MaterialFolder = "GameRes/ForestDance/Textures/";
constexpr std::array<std::string_view, 3> MaterialNames{"zhishideng_r", "zhishideng_y", "zhishideng_g"};
constexpr f32 PaintSeconds = 0.05f;  // Between two lamps of an animated painting.
constexpr f32 PointerSpeedUp = 80;   // Degrees a second, each second, for the first turn.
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

void GameForestDanceWnd::InitObj() {
    m_Obj = ResManager::Instance().LoadObject<Prefab>("ForestDanceParty", Folder);
    for (size_t i = 0; i < MaterialNames.size(); ++i)
        m_MaterialObj[i] = ResManager::Instance().LoadObject<Material>(MaterialNames[i], MaterialFolder);
}

void GameForestDanceWnd::Init() {
    if (!m_Obj)
        return;
    m_BaseWndObject = m_Obj->Instantiate();
    const Ref<Node> camera = m_BaseWndObject->Child(2);
    if (const Ref<Camera> view = camera->Get<Camera>(); view) {
        if (const Ref<Camera> main = Camera::Main(); main) {
            view->Viewport = main->Viewport;
            view->FixedAspect = main->Aspect();
        }
    }
    cameraAnim = camera->Get<Animator>();
    m_AnimalTrans = m_BaseWndObject->Child(0)->Child(1);
    animalAnim.clear();
    for (int i = 0; i < static_cast<int>(LampCount); ++i) {
        if (const Ref<Node> animal = m_AnimalTrans->Child(i); animal)
            animalAnim.push_back(animal->Child(1)->Get<Animator>());
    }
    m_pointTrans = m_BaseWndObject->Child(1);
    areaAnim = m_pointTrans->Child(2)->Get<Animator>();
    InitPoint();
    for (size_t i = 0; i < material.size(); ++i)
        material[i] = m_MaterialObj[i] ? *m_MaterialObj[i] : Material{};
    isRotate = isStop = isResult = false;
    isPointRotate = isPointStop = isPointResult = false;
}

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

void GameForestDanceWnd::Update(f32 deltaTime) {
    if (!m_BaseWndObject)
        return;
    if (!ColorFillList.empty()) {
        filldelay -= deltaTime;
        if (filldelay < 0) {
            filldelay = PaintSeconds;
            Paint(ColorFillList.front());
            ColorFillList.front() = ColorFillList.back();
            ColorFillList.pop_back();
        }
    }
    StepPointer(deltaTime);
    StepRing(deltaTime);
    if (isResult && isPointResult) {
        if (areaAnim) {
            areaAnim->SetBool("isAreaClose", false);
            areaAnim->SetBool("isAreaOpen", true);
        }
        if (cameraAnim) {
            cameraAnim->SetBool("isCameraBack", false);
            cameraAnim->SetBool("isCameraFront", true);
        }
    }
}

f32 GameForestDanceWnd::PointerTurn() const {
    return m_pointTrans ? TurnAboutUp(*m_pointTrans) : 0;
}

f32 GameForestDanceWnd::RingTurn() const {
    return m_AnimalTrans ? TurnAboutUp(*m_AnimalTrans) : 0;
}

void GameForestDanceWnd::ShutDown() {
    if (m_BaseWndObject)
        m_BaseWndObject->Destroy();
    m_BaseWndObject = {};
    m_pointTrans = {};
    m_AnimalTrans = {};
    pointObj.clear();
    animalAnim.clear();
    ColorFillList.clear();
}
