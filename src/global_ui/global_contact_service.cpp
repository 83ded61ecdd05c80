#include "global_ui/global_contact_service.h"

#include "base/text.h"
#include "core/game_tools.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"

void GlobalContactService::InitObj() {
    mContactServiceRes = ResManager::Instance().LoadObject("ContactService", "ExtraRes/UI/Predab/");
}

void GlobalContactService::Show() {
    if (!mContactServiceRes)
        return;
    ShutDown();
    m_BaseWndObject = mContactServiceRes->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    OnClick("ButtonClose", [this] { ShutDown(); });
}

void GlobalContactService::SetLabelText(std::string_view text) {
    GameTools::SetLabelText(m_BaseWndObject, "Label", ReplaceAll(text, "/n", "\n"));
}
