#include "minigames/forest_dance/game_forest_dance_wnd.h"

#include "core/resources/res_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace {

constexpr std::string_view MaterialFolder = "GameRes/ForestDance/Textures/";
constexpr std::array<std::string_view, 3> MaterialNames{"zhishideng_r", "zhishideng_y", "zhishideng_g"};
constexpr f32 PaintSeconds = 0.05f;  // Between two lamps of an animated painting.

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
