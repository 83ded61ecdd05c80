// The window that the player sees after the start and after every log-off: the ways to log on, and the accounts that
// the device knows. It also starts the automatic logon.
#pragma once

#include <string>

#include "config/channel/channel.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "platform/accounts/account_data.h"

class Grid;
class Label;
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
    void ShowBuild();
    void ShowProgress(std::string_view textKey);
    // Runs the handler of a control only while the service agreement is accepted.
    template <void (LogonInitWnd::*Handler)()>
    void Agreed() {
        if (IsAgreed())
            (this->*Handler)();
    }
    // Tells the player to accept it when it is not.
    bool IsAgreed() const;

    // By the build's channel: logon_init_channel.cpp.
    void FitToChannel();
    void HideBtns();
    void ChannelLogonButton();

    // The logon by itself: logon_init_auto.cpp.
    void CheckAuto();
    void ResumeChannelLogon(LogonType last);
    void ResumeOwnLogon(LogonType last);

    // The handlers of the controls.
    void OpenLogon();
    void ThisLogonButton();
    void AccountResgiter();
    void SwitchAccount();
    void CloseSwitchAccount();
    void BackNoticeEvent();
    void ContentServiceEvent();
    void exitAppEvent();

    // Through the web service: logon_init_web.cpp.
    void FastLogonButton();
    // Logs the store's current account on to the web service and then to the game, as "Play as Guest" does.
    void LogOnThroughTheWeb();
    Routine LoginHttpRequest();
    // Through the host: logon_init_logons.cpp.
    void LoginThree();
    void Wayfinder();
    void WeChatLogonButton();
    void QQLogonButton();
    void FacebookLogonButton();
    void GoogleLogonButton();
    void AppleLogonButton();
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
    Ref<Node> m_LowerRow;
    Ref<Node> m_ChannelButton, m_QQButton, m_WeChatButton, m_SwitchButton;
    Ref<Node> m_AccountLogon, m_NicknameLogon, m_Registration;
    Ref<Label> m_CurrentAccount;  // On the switch button.
    Ref<Label> m_Progress;        // What the window is doing.
    Ref<Label> m_ChannelLabel, m_Version;
    Ref<Node> m_SwitchAccount, m_NoAccounts;
    Ref<Label> m_AccountsTip;
    Ref<Node> m_NoticeTrans;
    RoutineHandle m_WebLogon;
    bool m_HasLowerRow = true;
    // On a phone the host's login sheet stands in front at once; until it does, a second press, as of a double
    // click, starts no second login.
    SpendGuard m_HostLogon{"A social login"};
};
