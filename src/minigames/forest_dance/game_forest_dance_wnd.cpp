#include "minigames/forest_dance/game_forest_dance_wnd.h"

#include <cmath>
#include <limits>

#include "core/resources/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/picture_mesh.h"

namespace {

constexpr std::string_view MaterialFolder = "GameRes/ForestDance/Textures/";
constexpr std::array<std::string_view, 3> MaterialNames{"zhishideng_r", "zhishideng_y", "zhishideng_g"};
constexpr f32 PaintSeconds = 0.05f;
constexpr f32 PointerSpeedUp = 80;  // Degrees a second, each second, for the first turn.
constexpr f32 RingSpeedUp = 90;
constexpr f32 RingTopSpeed = 220;
constexpr f32 Cruise = 360;   // Where the speeding up ends,
constexpr f32 Braking = 720;  // and where the stop begins.
// The stop covers v² / 2a = 720 + 15·target degrees, so each motion ends 1440 + 15·target degrees from its start.
constexpr f32 StopLength = 1440;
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

void GameForestDanceWnd::InitPoint() {
    pointObj.clear();
    const Ref<Node> lamps = m_BaseWndObject->Child(0)->Child(0);
    for (int i = 0; i < static_cast<int>(LampCount); ++i) {
        const Ref<Node> lamp = lamps->Child(i);
        pointObj.push_back(lamp ? lamp->Child(0)->Get<PictureMesh>() : Ref<PictureMesh>{});
    }
}

const Material& GameForestDanceWnd::DatetoMaterial(u8 byDate) const {
    if (byDate < 4)
        return material[0];
    return byDate < 8 ? material[1] : material[2];
}

void GameForestDanceWnd::SetTableAreaDate(std::span<const u8> areaData, bool bShowAnimation) {
    const size_t n = std::min(areaData.size(), LampCount);
    if (n == 0)
        return;
    ColorFillList.push_back({0, &DatetoMaterial(areaData[0])});
    for (size_t i = 1; i < n; ++i)
        ColorFillList.push_back({static_cast<u8>(i), &DatetoMaterial(areaData[n - i])});
    if (bShowAnimation)
        return;
    for (const ColorFill& fill : ColorFillList)
        Paint(fill);
    ColorFillList.clear();
}

void GameForestDanceWnd::Paint(const ColorFill& fill) {
    if (fill.byIndex < pointObj.size() && pointObj[fill.byIndex])
        pointObj[fill.byIndex]->Paint = *fill.FillMaterial;
}

const Material* GameForestDanceWnd::LampMaterial(size_t lamp) const {
    if (lamp >= pointObj.size() || !pointObj[lamp])
        return nullptr;
    const Picture& shown = pointObj[lamp]->Paint.MainTex;
    for (const Material& kind : material) {
        if (kind.MainTex == shown)
            return &kind;
    }
    return nullptr;
}

void GameForestDanceWnd::SetBegin(u32 result) {
    if (!m_BaseWndObject)
        return;
    const int p = static_cast<int>(result >> 8 & 0xFFFFFF);
    const int a = static_cast<int>(result & 0xFF);
    m_pointTrans->SetRotation(m_pointTrans->Rotation() * AboutUp(StepDegrees * static_cast<f32>(p)));
    const int ringStep = ((p - a) % 24 + 24) % 24;
    m_AnimalTrans->SetRotation(m_AnimalTrans->Rotation() * AboutUp(StepDegrees * static_cast<f32>(ringStep)));
}

void GameForestDanceWnd::BeginRotate(u32 result) {
    const u32 p = result >> 8;
    if (!m_BaseWndObject || p >= FirstBrokenPosition)
        return;
    const int a = static_cast<int>(result & 0xFF);
    pointAngle = std::fmod(-TurnAboutUp(*m_pointTrans), 360.0f);
    pointSpeed = 0;
    pointIndex = 24 - static_cast<int>(p);
    isPointRotate = true;

    angle = std::fmod(TurnAboutUp(*m_AnimalTrans), 360.0f) - 360;
    speed = 0;
    index = ((static_cast<int>(p) - a) % 24 + 24) % 24;
    isRotate = true;
}

namespace {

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
void Step(const Motion& m, f32 dt, Show show) {
    if (m.Rotating) {
        show(m.Angle);
        m.Angle += m.Speed * dt;
        if (m.Angle < Cruise) {
            if (m.Speed < m.TopSpeed)
                m.Speed += m.SpeedUp * dt;
        } else if (m.Angle >= Braking) {
            m.Angle = Braking;
            m.StopSpeed = m.Speed;
            m.StopAngle = Braking;
            m.Count = 0;
            m.Axis = m.Speed * m.Speed / (static_cast<f32>(m.Target) * 30 + StopLength);
            m.Rotating = false;
            m.Stopping = true;
        }
    }
    if (m.Stopping) {
        m.Count += dt;
        m.Speed -= m.Axis * dt;
        // The time past the stop is not run, so that a long frame ends exactly on the target.
        const f32 stopTime = m.StopSpeed / m.Axis;
        if (m.Count >= stopTime) {
            m.Count = stopTime;
            m.Stopping = false;
            m.Arrived = true;
        }
        const f32 t = m.Count;
        m.StopAngle = m.Angle + m.StopSpeed * t - 0.5f * m.Axis * t * t;
        show(m.StopAngle);
    }
}

}  // namespace

void GameForestDanceWnd::StepPointer(f32 dt) {
    const Motion pointer{m_StopAngle, m_StopSpeed,   rotateCount,    pointAngle,
                         pointSpeed,  pointAxis,     pointIndex,     isPointRotate,
                         isPointStop, isPointResult, PointerSpeedUp, std::numeric_limits<f32>::infinity()};
    // The pointer turns about the downward axis, against the ring.
    Step(pointer, dt, [this](f32 degrees) { m_pointTrans->SetRotation(AboutUp(-degrees)); });
}

void GameForestDanceWnd::StepRing(f32 dt) {
    const Motion ring{m_StopAngle2, m_StopSpeed2, rotateCount2, angle,    speed,       axis,
                      index,        isRotate,     isStop,       isResult, RingSpeedUp, RingTopSpeed};
    Step(ring, dt, [this](f32 degrees) { m_AnimalTrans->SetRotation(AboutUp(degrees)); });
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
