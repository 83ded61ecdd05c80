/*
 * Loads the window's layout once in InitObj and builds a new window from it on each Show.
 */
#include "global_ui/global_contact_service.h"

#include "base/text.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<GlobalContactService>> GlobalContactService::DeclaredWidgets() {
    static constexpr WidgetField<GlobalContactService> widgets[]{
        WidgetAt<&GlobalContactService::m_Text>("Label"),
        ClickAt<&GlobalContactService::ShutDown>("ButtonClose"),
    };
    return widgets;
}

void GlobalContactService::InitObj() {
    mContactServiceRes = ResManager::Instance().LoadObject("ContactService", "ExtraRes/UI/Predab/");
}

void GlobalContactService::Show() {
    // Without a loaded layout, Show does nothing and leaves an open window alone. Otherwise the
    // old window is closed first, so two never overlap.
    if (!mContactServiceRes)
        return;
    ShutDown();
    m_BaseWndObject = mContactServiceRes->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    BindWidgets(*this, *m_BaseWndObject);
}

// Before the window is shown, or once it is shut, there is nothing to change.
void GlobalContactService::SetLabelText(std::string_view text) {
    // "Hello/nthere" is shown on two lines.
    if (m_Text)
        m_Text->SetText(ReplaceAll(text, "/n", "\n"));
}
