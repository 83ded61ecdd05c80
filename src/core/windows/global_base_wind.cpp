/*
 * Makes, shows and destroys one window from a layout held in Obj. Initobj comes first, as
 * Init_GameObj does nothing without a loaded layout; CloseWind destroys the window but leaves Obj,
 * so Init_GameObj can run again without another load.
 */
#include "core/windows/global_base_wind.h"

#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "ui/controls/button.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"

std::shared_ptr<Prefab> GlobalBaseWind::Initobj(std::string_view objName) {
    return Obj = ResManager::Instance().LoadObject(objName, Path);
}

void GlobalBaseWind::Init_GameObj(bool show) {
    if (Obj)
        SetParent(*Obj->Instantiate(SceneObjMgr::Instance().UIPanelTransform()), show);
}

// Also takes a window that was made elsewhere. WindObj is simply replaced: a window it held before
// is not destroyed, so close that one first if it should go.
void GlobalBaseWind::SetParent(Node& window, bool show) {
    window.SetParent(SceneObjMgr::Instance().UIPanelTransform());
    window.SetScale(1);
    WindObj = window;
    window.SetActive(show);
}

void GlobalBaseWind::ShowWind() {
    if (WindObj)
        WindObj->SetActive(true);
}

void GlobalBaseWind::CloseWind() {
    if (WindObj)
        WindObj->Destroy();
}

Ref<Node> GlobalBaseWind::GridInstantiateObj(Grid& grid, Node& row) {
    const Ref<Node> copy = row.Clone();
    row.SetActive(true);
    grid.AddChild(*copy);
    copy->SetScale(1);
    return copy;
}

void GlobalBaseWind::ChangeBtnName(Button& button, std::string_view spriteName) {
    button.SetSprite(spriteName);
}

HitArea& GlobalBaseWind::GetBtnLister(Node& button) {
    return button.GetOrAdd<HitArea>();
}
