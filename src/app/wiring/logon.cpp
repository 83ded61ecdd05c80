// What the host, the web service and the player model tell the logon and the account windows.
#include "app/wiring/wiring.h"
#include "logon/account/name_windows.h"
#include "logon/account/phone_windows.h"
#include "logon/global_logon.h"
#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_runtime.h"
#include "platform/appliction_callback.h"
#include "player/client_msg_handle.h"
#include "player/role_info.h"

namespace {

using GamePlatformAppliction::LogonType;

// Does nothing when the logon interface is absent, as it can be if the host answers late. A type
// other than the three tested is ignored.
void LogOnThroughChannel(LogonType type, const std::string& openId, const std::string& token) {
    const Ref<LogonLogicUI> ui = LogonRuntime::LogonLogicUI();
    if (!ui)
        return;
    if (type == LogonType::WX)
        ui->LoginWeiXin(openId, token);
    else if (type == LogonType::QQ)
        ui->LoginQQ(openId, token);
    else if (type == LogonType::Wayfinder)
        ui->LoginWayfinder(openId, token);
}

void ConnectHost() {
    // The existence of the logon logic is itself the answer, so there is no separate flag to keep
    // in step.
    ApplictionCallback::IsLogonRunning = [] { return static_cast<bool>(LogonRuntime::LogonLogic()); };
    // The logic is looked up anew for each answer, and an account that arrives when it no longer
    // exists is dropped.
    ApplictionCallback::WebLogonAccepted = [](const AccountInfo& account) {
        if (const auto logic = LogonRuntime::LogonLogic())
            logic->Logon(account);
    };
    ApplictionCallback::SDKLogoned = [](bool accepted) {
        if (const auto logic = LogonRuntime::LogonLogic())
            logic->SDKLogoned(accepted);
    };
    ApplictionCallback::ChannelLoginAccepted = LogOnThroughChannel;
    ApplictionCallback::LoginFailed = LogonRuntime::ShowLogonButtons;
}

void ConnectPlayer() {
    // Handle's result is returned, so ClientMsgHandle learns what became of the pack it offered.
    ClientMsgHandle::OfferToGlobalLogon = [](const NetCmdPack& pack) { return GlobalLogon::Instance().Handle(pack); };
    RoleInfo::PasswordChanged = [](const RoleInfo::PasswordWords& words) {
        GlobalLogon::Instance().SaveAccountPassWord(words);
    };
    // One window replaces the other. While Logic_zszhbd is open, a phone binding also brings the
    // celebration, as OnPhoneBound in account_operations.cpp tests for that window.
    RoleInfo::AccountWasReset = [] {
        WindowsManager::Instance().Close<Logic_SetAccount>();
        WindowsManager::Instance().Open<Logic_zszhbd>();
    };
}

const Wiring Connect([] {
    ConnectHost();
    ConnectPlayer();
});

}  // namespace
