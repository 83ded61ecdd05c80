#include "logon/windows/logon_normal_wnd.h"

#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_support.h"
#include "ui/controls/text_input.h"
#include "ui/controls/toggle.h"

REGISTER_WINDOW(LogonNormalWnd);

std::span<const WidgetField<LogonNormalWnd>> LogonNormalWnd::DeclaredWidgets() {
    static constexpr WidgetField<LogonNormalWnd> widgets[]{
        WidgetAt<&LogonNormalWnd::m_inputAccount>("UserLogon/Logon/Sprite/InputAccount"),
        WidgetAt<&LogonNormalWnd::m_inputps>("UserLogon/Logon/Sprite/InputPassword"),
        WidgetAt<&LogonNormalWnd::m_accounttogg>("UserLogon/Logon/Sprite/CheckboxPassword"),
        WidgetAt<&LogonNormalWnd::m_nickinput>("NickNameLogon/Logon/Sprite/InputAccount"),
        WidgetAt<&LogonNormalWnd::m_nickinputpassword>("NickNameLogon/Logon/Sprite/InputPassword"),
        WidgetAt<&LogonNormalWnd::m_UserTab>("Button/User"),
        ClickAt<&LogonNormalWnd::EventClose>("close"),
        ClickAt<&LogonNormalWnd::EventRegister>("UserLogon/Logon/ButtonRegister"),
        ClickAt<&LogonNormalWnd::EveneAccount>("UserLogon/Logon/ButtonPassword"),
        HeldAt<&LogonNormalWnd::EventLogon>("UserLogon/Logon/ButtonLogon",
                                            "the loading view, shown at once, and one logon at a time"),
        ClickAt<&LogonNormalWnd::SavaInfo>("UserLogon/Logon/Sprite/CheckboxPassword"),
        ClickAt<&LogonNormalWnd::SavaInfo>("NickNameLogon/CheckboxPassword"),
    };
    return widgets;
}

void LogonNormalWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_inputps->Submitted.Add(this, [this] { EventLogon(); });
    ShowCurrentAccount();
}

void LogonNormalWnd::ShowCurrentAccount() {
    const NormalAccountInfo& account = *Accounts().AccountInfo();
    if (account.Ttype != NormalAccountInfo::NormalType)
        return;
    if (KeepsPassword(account))
        m_inputps->SetText(falsePassword);
    m_UserTab->SetOn(true);
    m_inputAccount->SetText(account.UID);
}

void LogonNormalWnd::ClearPassword() {
    const bool byAccountName = Accounts().AccountInfo()->Ttype == NormalAccountInfo::NormalType;
    (byAccountName ? m_inputps : m_nickinputpassword)->SetText("");
}

// A guest never learnt its password, which the server made up: forgetting it would lose the account for good, as
// "Play as Guest" logs that account on again with what the device kept.
void LogonNormalWnd::SavaInfo() {
    NormalAccountInfo& account = *Accounts().AccountInfo();
    if (account.LoginType == WebLogonKind::Guest && account.IsPassword)
        return m_accounttogg->SetOn(true);
    account.IsPassword = m_accounttogg->IsOn();
}

void LogonNormalWnd::LeaveFor(LogonWnd_Status next) {
    WindowsManager::Instance().Close<LogonNormalWnd>();
    GoToLogonWnd(next);
}

void LogonNormalWnd::EventClose() {
    LeaveFor(LogonWnd_Status::LogonWnd_Init);
}

void LogonNormalWnd::EventRegister() {
    LeaveFor(LogonWnd_Status::LogonWnd_Resgiter);
}

// The forgotten password.
void LogonNormalWnd::EveneAccount() {
    LeaveFor(LogonWnd_Status::LogonWnd_FindPS);
}
