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
        WidgetAt<&Logic_Name::m_Input>("NameInput"),
        WidgetAt<&Logic_Name::m_Hint>("NameInput/Label"),
        WidgetAt<&Logic_Name::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_Name>>("CloseBtn"),
        SendsAt<&Logic_Name::Confirm, &Logic_Name::m_Changing>("CommBtn", UntilAnswer<LC_Cmd_ChangeRoleNickName>()),
    };
    return widgets;
}

void Logic_Name::OnCreate() {
    BindWidgets(*this);
    m_Hint->SetText(KeyText("GeRenInfo02"));
    m_Note->SetText(KeyText("GeRenInfo01"));
}

void Logic_Name::Confirm() {
    const std::string name(Trim(m_Input->Text()));
    if (GameTools::ISName(name))
        PlayerRole::Instance().RoleInfo().ChangeNickName(name);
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
