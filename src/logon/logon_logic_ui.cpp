/*
 * Shows the logon window that fits the moment and brings it back after a failed attempt. It polls
 * the state of LogonLogic in UpdateInvTime, and ChangeLogonWnd remembers the last window asked for
 * in m_CurLogonStatus, which is the one reopened after an error. The social logons are passed
 * straight on to LogonLogic.
 */
#include "logon/logon_logic_ui.h"

#include "core/logic/logic_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/forget_password.h"
#include "logon/windows/logon_init_wnd.h"
#include "logon/windows/logon_normal_wnd.h"
#include "logon/windows/logon_register_wnd.h"

bool LogonLogicUI::Init(ILogic& logic, const LogicParams&) {
    // A cast to a reference cannot give null: a logic of another type throws std::bad_cast.
    m_Logic = &dynamic_cast<LogonLogic&>(logic);
    if (m_Logic->State() == LogonState::LOGON_INIT)
        BeginChangeLogonWnd();
    SceneObjMgr& scene = SceneObjMgr::Instance();
    scene.SwapBackgroundImage(false);
    LogicManager::Instance().InitCompletion();
    scene.SceneCameraGameObject()->SetActive(true);
    return true;
}

void LogonLogicUI::UpdateInvTime(f32) {
    // Opens the first window if Init came while a logon was under way. If the state is LOGON_ERROR
    // by then, this call only opens the window, and the next one sets LOGON_INIT and reopens it.
    if (!m_bInit && m_Logic->IsWaitLogon())
        return BeginChangeLogonWnd();
    if (m_Logic->State() == LogonState::LOGON_ERROR) {
        m_Logic->SetState(LogonState::LOGON_INIT);
        ChangeLogonWnd(m_CurLogonStatus);
        CloseLogonWait();
    }
}

void LogonLogicUI::Shutdown() {
    WindowsManager::Instance().EndStage(LivesWith::Logon);
}

void LogonLogicUI::BeginChangeLogonWnd() {
    ShowLogonButton(true);
    m_bInit = true;
    ChangeLogonWnd(LogonWnd_Status::LogonWnd_Init);
}

void LogonLogicUI::ChangeLogonWnd(LogonWnd_Status status, AccountLogonType type) {
    m_CurLogonStatus = status;
    WindowsManager& windows = WindowsManager::Instance();
    switch (status) {
        case LogonWnd_Status::LogonWnd_Init:
            return windows.Open<LogonInitWnd>();
        case LogonWnd_Status::LogonWnd_Account:
            return windows.Open<LogonNormalWnd>();
        case LogonWnd_Status::LogonWnd_FindPS:
            // Only this window uses the type; the callback holds its own copy, so it does not
            // depend on the parameter still existing when it runs.
            return windows.Open<ForgetPassWord>(this, [type](ForgetPassWord& window) { window.SetLogonType(type); });
        case LogonWnd_Status::LogonWnd_Resgiter:
            return windows.Open<LogonRegisterWnd>();
    }
}

// Reopens the window but leaves the state alone; the step from LOGON_ERROR to LOGON_INIT belongs
// to UpdateInvTime.
void LogonLogicUI::OnStateChanged(LogonState state) {
    if (state == LogonState::LOGON_ERROR || state == LogonState::LOGON_NET_ERROR)
        ChangeLogonWnd(m_CurLogonStatus);
}

void LogonLogicUI::ShowLogonButton(bool state) {
    if (LogonInitWnd::Instance)
        LogonInitWnd::Instance->ShowLogonButton(state);
}

// Does nothing unless the account window exists, since only that one has a password to clear here.
void LogonLogicUI::UpdateLogonUIInfo() {
    if (LogonNormalWnd::Instance)
        LogonNormalWnd::Instance->ClearPassword();
}

void LogonLogicUI::LoginWeiXin(const std::string& openid, const std::string& accesstoken) {
    m_Logic->WeiXinLogon(openid, accesstoken);
}

void LogonLogicUI::LoginQQ(const std::string& openid, const std::string& accesstoken) {
    m_Logic->QQLogon(openid, accesstoken);
}

void LogonLogicUI::LoginWayfinder(const std::string& openid, const std::string& accesstoken) {
    m_Logic->Wayfinder(openid, accesstoken);
}

// Lets code without a pointer to the logon UI change the window; when there is no such UI, the
// call has no effect.
void GoToLogonWnd(LogonWnd_Status status) {
    if (const auto ui = LogonRuntime::LogonLogicUI())
        ui->ChangeLogonWnd(status);
}
