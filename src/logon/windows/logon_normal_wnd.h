// Logging on with the name and password of a web account. It also leads to registration and to password recovery.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class TextInput;
class Toggle;
enum class LogonWnd_Status;

class LogonNormalWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "LogonRes/Prefab/UI/LogonWidget1";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};
    static inline Ref<LogonNormalWnd> Instance;
    static std::span<const WidgetField<LogonNormalWnd>> DeclaredWidgets();

    // Empties the password box of the current account's kind.
    void ClearPassword();

private:
    // Stands in the box for a stored password, of which the device has only the digests.
    static constexpr std::string_view falsePassword = "0000000000";

    void OnCreate() override;
    void ShowCurrentAccount();
    void SavaInfo();
    void EventClose();
    void EventRegister();
    void EveneAccount();
    // The logon: logon_normal_request.cpp.
    void EventLogon();
    bool ShowsKeptPassword() const;
    Routine LoginHttpRequest();
    static void LeaveFor(LogonWnd_Status next);

    Ref<TextInput> m_inputAccount;
    Ref<TextInput> m_inputps;
    Ref<TextInput> m_nickinput;
    Ref<TextInput> m_nickinputpassword;
    Ref<Toggle> m_accounttogg;  // Whether to remember the password.
    Ref<Toggle> m_UserTab;      // The tab of web accounts, beside that of nicknames.
    RoutineHandle m_WebLogon;
};
