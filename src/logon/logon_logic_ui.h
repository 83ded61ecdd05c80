// The logon screen: it opens the logon windows, puts the last one back after a failed attempt, and passes the host's
// social logons on to the logic.
#pragma once

#include <string>

#include "core/logic/logic.h"

class LogonLogic;
enum class LogonState;

enum class LogonWnd_Status { LogonWnd_Init, LogonWnd_Account, LogonWnd_FindPS, LogonWnd_Resgiter };

// Whether the player is known by a nickname or by an account name.
enum class AccountLogonType : u8 { NickName = 0, NewAccount = 2 };

class LogonLogicUI final : public ILogicUI {
public:
    bool Init(ILogic& logic, const LogicParams& params) override;
    void UpdateInvTime(f32 delta) override;
    void Shutdown() override;

    void BeginChangeLogonWnd();
    // `type` is for the password recovery.
    void ChangeLogonWnd(LogonWnd_Status status, AccountLogonType type = AccountLogonType::NewAccount);
    void OnStateChanged(LogonState state);
    void ShowLogonButton(bool state);
    // Empties the password that was refused.
    void UpdateLogonUIInfo();

    void LoginWeiXin(const std::string& openid, const std::string& accesstoken);
    void LoginQQ(const std::string& openid, const std::string& accesstoken);
    void LoginWayfinder(const std::string& openid, const std::string& accesstoken);

private:
    Ref<LogonLogic> m_Logic;
    bool m_bInit = false;  // The first window has been opened.
    LogonWnd_Status m_CurLogonStatus = LogonWnd_Status::LogonWnd_Init;
};

// For the logon windows, which can outlast the logon by a frame.
void GoToLogonWnd(LogonWnd_Status status);
