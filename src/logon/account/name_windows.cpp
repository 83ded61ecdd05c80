#include "logon/account/name_windows.h"

#include "base/text.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/account/phone_windows.h"
#include "logon/logon_support.h"
#include "net/protocol/commands/role.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_Name);
REGISTER_WINDOW(Logic_UpPrompt);

std::span<const WidgetField<Logic_Name>> Logic_Name::DeclaredWidgets() {
    static constexpr WidgetField<Logic_Name> widgets[]{
        WidgetAt<&Logic_Name::m_Input>("NameInput"), WidgetAt<&Logic_Name::m_Hint>("NameInput/Label"),
        WidgetAt<&Logic_Name::m_Note>("Bg/Comm"),    ClickAt<&CloseWindowOf<Logic_Name>>("CloseBtn"),
        ClickAt<&Logic_Name::Confirm>("CommBtn"),
    };
    return widgets;
}

void Logic_Name::OnCreate() {
    BindWidgets(*this);
    m_Hint->SetText(KeyText("GeRenInfo02"));
    m_Note->SetText(KeyText("GeRenInfo01"));
}

void Logic_Name::Confirm() {
    if (m_Changing.IsArmed())
        return;
    const std::string name(Trim(m_Input->Text()));
    if (GameTools::ISName(name) && PlayerRole::Instance().RoleInfo().ChangeNickName(name))
        m_Changing.ArmUntil<LC_Cmd_ChangeRoleNickName>();
}

std::span<const WidgetField<Logic_UpPrompt>> Logic_UpPrompt::DeclaredWidgets() {
    static constexpr WidgetField<Logic_UpPrompt> widgets[]{
        ClickAt<&Logic_UpPrompt::Accept>("Btns/OK"),
        ClickAt<&CloseWindowOf<Logic_UpPrompt>>("Btns/Close"),
    };
    return widgets;
}

void Logic_UpPrompt::OnCreate() {
    BindWidgets(*this);
}

void Logic_UpPrompt::Accept() {
    WindowsManager& windows = WindowsManager::Instance();
    windows.Close<Logic_UpPrompt>();
    windows.OpenWindow(Me().GetIsCanResetAccount() ? Logic_SetAccount::WindowPath : Logic_zszhbd::WindowPath);
}
