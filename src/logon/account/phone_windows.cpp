#include "logon/account/phone_windows.h"

#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/account/name_windows.h"
#include "logon/logon_support.h"
#include "player/player_role.h"
#include "player_data/delivery/role_entity.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_BDXY);

namespace {

// What the stored phone number is while there is none.
constexpr u64 NoDetails = 0;
constexpr u64 NoPhone = 1;

}  // namespace

std::span<const WidgetField<Logic_BDXY>> Logic_BDXY::DeclaredWidgets() {
    static constexpr WidgetField<Logic_BDXY> widgets[]{
        WidgetAt<&Logic_BDXY::m_ConsentToggle>("ConsentTog"),
        WidgetAt<&Logic_BDXY::m_Notice>("Scroll View/Comm"),
        ClickAt<&CloseWindowOf<Logic_BDXY>>("CloseBtn"),
        ClickAt<&Logic_BDXY::ConfirmConsent>("CommBtn"),
    };
    return widgets;
}

void Logic_BDXY::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_Notice->SetText(KeyText("GeRenInfo25"));
}

void Logic_BDXY::ConfirmConsent() {
    Confirm(m_ConsentToggle->IsOn());
}

void Logic_BDXY::Confirm(bool consents) {
    if (!consents)
        return ShowKeyTip("GeRenInfo03", 2);
    const tagRoleAddressInfo* identity = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    if (!identity)
        return;
    WindowsManager& windows = WindowsManager::Instance();
    if (identity->Phone == NoDetails)
        windows.Open<Logic_UpPrompt>();
    else if (identity->Phone == NoPhone)
        windows.Open<Logic_BDSJs>();
    else
        windows.Open<Logic_JCBD>();
    windows.Close<Logic_BDXY>();
}
