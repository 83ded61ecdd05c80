// The animal betting wheel in three dimensions: a ring of 24 animals turning about the vertical axis, a pointer turning
// the other way, 24 lamps round them, a bet area and a camera. It paints the lamps from the wheel game's layout, spins
// pointer and ring to the game's result and stops both exactly on it by constant deceleration, then opens the bet area
// and brings the camera to the front. Its owner drives it: load, build, paint, spin, and one Update a frame.
// game_forest_dance_lamps.cpp paints the lamps and game_forest_dance_spin.cpp turns pointer and ring.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "core/windows/base_wnd.h"
#include "engine/render/material.h"

class Animator;
class PictureMesh;
class Prefab;

class GameForestDanceWnd : public BaseWnd {
public:
    static constexpr std::string_view Folder = "GameRes/ForestDance/";
    static constexpr std::string_view WindowPath = "GameRes/ForestDance/ForestDanceParty";
    static constexpr size_t LampCount = 24;
    static constexpr f32 StepDegrees = 15;  // 360 / 24.

    struct ColorFill {
        u8 byIndex = 0;  // The lamp.
        const Material* FillMaterial = nullptr;
    };

    void InitObj();
    void Init();
    void InitPoint();
    // 0 to 3 red, 4 to 7 yellow, 8 and above green.
    const Material& DatetoMaterial(u8 byDate) const;
    // With the animation, one lamp is painted every 0.05 s; bytes past the 24th are ignored.
    void SetTableAreaDate(std::span<const u8> areaData, bool bShowAnimation);
    // The winning position in the high byte, the winning animal in the low byte.
    void SetBegin(u32 result);
    void BeginRotate(u32 result);
    void Update(f32 deltaTime);
    void ShutDown();

    // For the owner and the tests.
    bool IsSpinning() const { return isRotate || isStop || isPointRotate || isPointStop; }
    bool HasStopped() const { return isResult && isPointResult; }
    size_t QueuedPaints() const { return ColorFillList.size(); }
    const Material* LampMaterial(size_t lamp) const;
    // The turns about the upward axis, in degrees from 0 to 360.
    f32 PointerTurn() const;
    f32 RingTurn() const;

private:
    void Paint(const ColorFill& fill);
    void StepPointer(f32 dt);
    void StepRing(f32 dt);

    std::shared_ptr<Prefab> m_Obj;
    std::array<std::shared_ptr<Material>, 3> m_MaterialObj;
    std::vector<Ref<PictureMesh>> pointObj;
    std::array<Material, 3> material;
    Ref<Node> m_pointTrans;
    Ref<Node> m_AnimalTrans;

    f32 m_StopAngle2 = 0;
    f32 m_StopSpeed2 = 0;
    f32 rotateCount2 = 0;
    f32 angle = 0;
    f32 speed = 0;
    int index = 0;
    bool isRotate = false;
    bool isStop = false;
    bool isResult = false;
    f32 axis = 0;

    f32 m_StopAngle = 0;
    f32 m_StopSpeed = 0;
    bool isPointRotate = false;
    bool isPointStop = false;
    bool isPointResult = false;
    f32 pointAngle = 0;
    f32 pointSpeed = 0;
    f32 pointAxis = 0;
    int pointIndex = 0;
    f32 rotateCount = 0;

    Ref<Animator> cameraAnim;
    Ref<Animator> areaAnim;
    std::vector<Ref<Animator>> animalAnim;
    std::vector<ColorFill> ColorFillList;
    f32 filldelay = 0;
};
