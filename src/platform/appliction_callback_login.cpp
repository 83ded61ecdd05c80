// The host's messages about logins, and the social token that the device keeps.
#include "base/byte_stream.h"
#include "base/new_rc4.h"
#include "config/update/upgrad_appliction.h"
#include "core/game_tools.h"
#include "core/logic/logic_manager.h"
#include "core/runtime_info.h"
#include "core/scene_main.h"
#include "platform/accounts/account_data.h"
#include "platform/appliction_callback.h"
#include "platform/host_tips.h"
#include "platform/web/web_parameters.h"

void ApplictionCallback::LoginResult(const Json& report) {
    mUserInfo = AutoUserInfo::Read(report);
    if (mUserInfo.result == JsonResult::Success && IsLogonRunning())
        UpgradAppliction::CheckVersion(false, {this, [this] { ContinueChannelLogin(); }});
    else if (mUserInfo.result == JsonResult::Failure)
        AbandonLogin(mUserInfo.errormessage, 4);
}

// The host has sent the token just before the login's result.
void ApplictionCallback::ContinueChannelLogin() {
    const LogonType type = GamePlatformAppliction::LogonTypeNamed(mUserInfo.LoginType);
    if (type == LogonType::WX || type == LogonType::QQ || type == LogonType::Wayfinder)
        ChannelLoginAccepted(type, mThirdParty.openid, mThirdParty.access_token);
}

void ApplictionCallback::LoginResultNew(const Json& report) {
    mUserInfo = AutoUserInfo::Read(report);
    const bool isBinding = std::exchange(isInBindThirdPartyWnd, false);
    if (mUserInfo.result != JsonResult::Success)
        return m_Binding.Clear();
    if (isBinding)
        return BindThirdPartyAccountHttpRequest(mUserInfo.LoginType, mUserInfo.token);

    const std::string kind = WebLogonKindOf(GamePlatformAppliction::LogonTypeNamed(mUserInfo.LoginType));
    if (!kind.empty())
        currentAccountLoginType = kind;
    currentAccountThirdKey = mUserInfo.token;
    currentAccountUserName.clear();
    currentAccountPassword.clear();
    const LoginInputParameter logon{.type = kind, .thirdkey = mUserInfo.token};
    Routines::Start(this, SendPost(WebService::Post(WebService::LogonCode, logon)));
}

void ApplictionCallback::YiJieLoginResult(const Json& report) {
    constexpr std::string_view LoggedOut = "0", LoggedIn = "1", Failed = "2";
    const std::string result = report["result"].Text();
    const std::string customParams = report["customParams"].Text();
    const Json user = report["userinfo"];
    if (customParams == "noexit")
        return;
    if (result == LoggedOut) {
        AccountData::Instance().ForgetAutoLogon();
        LogicManager::Instance().LogOff();
    } else if (result == LoggedIn && user.IsObject()) {
        UpgradAppliction::CheckVersion(false, {this, [this, user] { ContinueSDKLogin(user); }});
    } else if (result == Failed) {
        AbandonLogin(customParams, 2);
    }
}

void ApplictionCallback::ContinueSDKLogin(const Json& user) {
    mLoginData.ChannelUid = user["channelid"].Text();
    mLoginData.UID = user["channeluserid"].Text();
    mLoginData.UserName = user["username"].Text();
    mLoginData.ProductCode = user["productcode"].Text();
    mLoginData.Token = user["token"].Text();
    SDKLogoned(true);
}

void ApplictionCallback::AbandonLogin(const std::string& reason, f32 tipSeconds) {
    SDKLogoned(false);
    LoginFailed();
    LogicManager::Instance().LogOff();
    HostTips::Show(reason, tipSeconds);
}

void ApplictionCallback::LogoutResult(const Json& report) {
    const i32 result = JsonResult::Read(report).result;
    if (result == JsonResult::Success)
        LogicManager::Instance().LogOff();
    else if (result == JsonResult::Failure)
        HostTips::ShowKey("ohtertext26", 2);
}

void ApplictionCallback::SavaAccessTokenInfo(const Json& report) {
    mThirdParty = ThirdPartyQLoginInfo::Read(report);
    if (mThirdParty.result != JsonResult::Success)
        return;
    ByteWriter file;
    file.WritePrefixedText(GameTools::DeCodingContext(report.Dump(), SceneMain::FishKey()));
    RuntimeInfo::SaveLocalFile(RuntimeInfo::GetAccessTokenInformation(), file.Written(), FileAccess::OwnerOnly);
}

void ApplictionCallback::ReadTokenInformation() {
    if (BuildChannel::Is(BuildChannel::Family::YiJie_Channels))
        return;
    const auto file = RuntimeInfo::GetLocalFile(RuntimeInfo::GetAccessTokenInformation());
    if (!file)
        return;
    const std::string enciphered = ByteReader(*file).ReadPrefixedText();
    const auto token = Json::Parse(NewRc4::DecryptRC4wq(enciphered, SceneMain::FishKey()).value_or(""));
    if (token && token->IsObject())
        mThirdParty = ThirdPartyQLoginInfo::Read(*token);
}
