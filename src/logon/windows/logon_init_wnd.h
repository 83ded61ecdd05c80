// The window that the player sees after the start and after every log-off: the ways to log on, and the accounts that
// the device knows. It also starts the automatic logon.
#pragma once

#include <string>

#include "config/channel/channel.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "platform/accounts/account_data.h"

class Grid;
class Toggle;

class LogonInitWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "LogonRes/Prefab/UI/LogonWidget0";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};
    static inline Ref<LogonInitWnd> Instance;
    static std::span<const WidgetField<LogonInitWnd>> DeclaredWidgets();

    // With true the window is idle again: the lower row of buttons is back, where the channel has it, and the line that
    // says what is going on goes. With false the row goes while a logon is under way.
    void ShowLogonButton(bool state);
    // Builds the list of stored accounts anew.
    void UpdateAccount();

private:
    using LogonType = GamePlatformAppliction::LogonType;

    void OnCreate() override;
    void BindControls();
    void FitToChannel();
    void HideBtns();
    void ShowBuild();
    void ShowProgress(std::string_view textKey);
    // Makes a button that works only while the service agreement is accepted.
    void OnAgreedClick(std::string_view path, std::function<void()> action);

    void CheckAuto();
    void ResumeChannelLogon(LogonType last);
    void ResumeOwnLogon(LogonType last);

    void FastLogonButton();
    // Logs the store's current account on to the web service and then to the game, as "Play as Guest" does.
    void LogOnThroughTheWeb();
    Routine LoginHttpRequest();
    void LoginThree();
    void Wayfinder();
    void WeChatLogonButton();
    void QQLogonButton();
    void BeginHostLogon(LogonType type, std::string_view textKey);

    // The list: logon_account_list.cpp.
    void InitAccount();
    void AddItem(const NormalAccountInfo& account);
    void Select(Node& item);
    void OnSelectLogon(Node& item);
    void OnRemoveAccount(const std::string& name);

    Ref<Node> m_Clone;
    Ref<Grid> m_Grid;
    Ref<Node> m_ToSelectAccount;
    Ref<Toggle> m_Shock;  // The service agreement.
    RoutineHandle m_WebLogon;
    bool m_HasLowerRow = true;
};
