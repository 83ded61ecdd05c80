// The guest logon of the first logon window: the device logs on to the web service first, which names the game
// account of a newcomer.
#include "config/channel/channel.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_init_wnd.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"

namespace {

using Family = BuildChannel::Family;

bool IsSocialKind(const std::string& kind) {
    return kind == WebLogonKind::Google || kind == WebLogonKind::Facebook || kind == WebLogonKind::Apple;
}

bool IsPasswordKind(const std::string& kind) {
    return kind == WebLogonKind::Account || kind == WebLogonKind::Guest;
}

// An account that no web logon has ever named has nothing to show, and asks with every member empty.
LoginInputParameter WebLogonFor(const NormalAccountInfo& account) {
    if (account.UID.empty())
        return {.type = WebLogonKind::Guest};
    if (IsSocialKind(account.LoginType))
        return {.type = account.LoginType, .thirdkey = account.ThirdKey};
    if (IsPasswordKind(account.LoginType))
        return {.type = WebLogonKind::Account, .thirdkey = account.UserName, .password = account.Password};
    return {.plantuserid = "", .gamecode = ""};
}

}  // namespace

void LogonInitWnd::FastLogonButton() {
    if (m_WebLogon.IsRunning())
        return;
    if (BuildChannel::Is(Family::YiJie_Channels))
        Accounts().AutoInfo.LoginType = static_cast<u16>(LogonType::YiJie);
    LogOnThroughTheWeb();
}

void LogonInitWnd::LogOnThroughTheWeb() {
    // A second tap would make a second guest, whose credentials would end up with the first.
    if (m_WebLogon.IsRunning())
        return;
    ShowProgress("EC_Logon_Text");
    m_WebLogon = StartRoutine(LoginHttpRequest());
}

// The device logs on to the web service first, which names the game account of a newcomer.
Routine LogonInitWnd::LoginHttpRequest() {
    WebAccount& web = ApplictionCallback::GetInstance();
    const AccountData::Entry account = Accounts().AccountInfo();
    const LoginInputParameter parameters = WebLogonFor(*account);
    const bool isSocial = IsSocialKind(parameters.type);
    const bool isKnownToWeb = !parameters.type.empty();
    if (isKnownToWeb) {
        web.currentAccountLoginType = parameters.type;
        web.currentAccountThirdKey = isSocial ? parameters.thirdkey : "";
    }

    auto request = WebService::Post(WebService::LogonCode, parameters);
    const std::optional<Json> data = co_await request;
    const Ref<LogonLogic> logic = LogonRuntime::LogonLogic();
    if (!logic || Accounts().AccountInfo() != account)
        co_return;  // Another logon has begun.
    // Whatever went wrong has been told as a tip; the player may try again.
    if (!data || !web.ApplyLogonReply(*data))
        co_return ShowLogonButton(true);

    const Json main = (*data)["main"];
    web.currentAccountUserName = isSocial ? "" : main["username"].Text();
    web.currentAccountPassword = isSocial ? "" : main["password"].Text();
    if (!main.IsObject())
        co_return ShowLogonButton(true);

    if (account->UID.empty()) {
        if (const auto named = WebAccount::GameAccountOf(*data))
            logic->Logon(*named);
        else
            ShowLogonButton(true);
        co_return;
    }
    if (isKnownToWeb)
        CopyWebLogonInto(*account);
    ShowLogonWait("logon_wait");
    logic->GuestLogon();
}
