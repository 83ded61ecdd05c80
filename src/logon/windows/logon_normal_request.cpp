// How the account window logs on: to the web service with the name and password, which names the game account.
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_normal_wnd.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"
#include "ui/controls/text_input.h"

void LogonNormalWnd::EventLogon() {
    if (!m_WebLogon.IsRunning())
        m_WebLogon = StartRoutine(LoginHttpRequest());
}

// The stand-in of a kept password is no password: the account logs on with what the device kept of it, as "Play as
// Guest" would, the web account's name and password where it has them and else the digests.
bool LogonNormalWnd::ShowsKeptPassword() const {
    const NormalAccountInfo& account = *Accounts().AccountInfo();
    return m_inputps->Text() == falsePassword && m_inputAccount->Text() == account.UID && KeepsPassword(account);
}

Routine LogonNormalWnd::LoginHttpRequest() {
    WebAccount& web = ApplictionCallback::GetInstance();
    const AccountData::Entry current = Accounts().AccountInfo();
    const bool isKept = ShowsKeptPassword();
    if (isKept && current->Password.empty()) {
        if (const Ref<LogonLogic> logic = LogonRuntime::LogonLogic()) {
            ShowLogonWait("logon_wait");
            logic->GuestLogon();
        }
        co_return;
    }
    web.currentAccountLoginType = WebLogonKind::Account;
    web.currentAccountThirdKey.clear();
    const LoginInputParameter parameters{.type = WebLogonKind::Account,
                                         .thirdkey = isKept ? current->UserName : m_inputAccount->Text(),
                                         .password = isKept ? current->Password : m_inputps->Text()};

    auto request = WebService::Post(WebService::LogonCode, parameters);
    const std::optional<Json> reply = co_await request;
    if (!request.Succeeded() || (reply && !web.ApplyLogonReply(*reply)))
        co_return;
    const Json data = reply.value_or(Json());
    web.currentAccountUserName = data["main"]["username"].Text();
    web.currentAccountPassword = data["main"]["password"].Text();
    const Ref<LogonLogic> logic = LogonRuntime::LogonLogic();
    if (const auto named = WebAccount::GameAccountOf(data); named && logic)
        logic->Logon(*named);
}
