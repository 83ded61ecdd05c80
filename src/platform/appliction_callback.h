#pragma once

#include <string>
#include <string_view>

#include "base/hook.h"
#include "base/singleton.h"
#include "config/channel/channel.h"
#include "core/spend_guard.h"
#include "platform/host/host_reports.h"
#include "platform/web/web_account.h"

// Receives what the host and its SDKs report, and turns it into the game's reactions. It also holds what the logon
// reads later: the SDKs' login data, and the web account.
class ApplictionCallback : public Singleton<ApplictionCallback>, public Referable, public WebAccount {
public:
    using LogonType = GamePlatformAppliction::LogonType;

    // How the channel SDK addresses this object.
    static constexpr const char* ApplictionCallbackName = "ApplictionCallback";
    static constexpr const char* YiJieLoginResultName = "YiJieLoginResult";
    static constexpr const char* YiJiePayResultName = "YiJiePayResult";
    static constexpr const char* YiJieExitResultName = "ExitResult";

    static inline bool IsSDKInitSuccess = false;
    static inline PayReportInfo PayReportData;

    // The logon screen. All but the first do nothing while it is not there.
    static inline Hook<bool()> IsLogonRunning;
    static inline Hook<void(const AccountInfo& account)> WebLogonAccepted;
    static inline Hook<void(LogonType type, const std::string& openId, const std::string& token)> ChannelLoginAccepted;
    static inline Hook<void(bool accepted)> SDKLogoned;
    static inline Hook<void()> LoginFailed;
    // The hall and the player.
    static inline Hook<void()> SocialAccountBound;
    static inline Hook<void(const std::string& gold)> BindRewardGiven;
    static inline Hook<void()> VipProgressChanged;
    static inline Hook<void(const std::string& path)> PhotoPicked;
    static inline Hook<void()> LinkShared;

    static ApplictionCallback& GetInstance() { return Instance(); }

    const SDKLogonResult& GetLogonData() const { return mLoginData; }
    const ThirdPartyQLoginInfo& GetThirdPartyInformation() const { return mThirdParty; }
    const AutoUserInfo& GetQQWXUserInfo() const { return mUserInfo; }

    // One message of the host, by the name of the method below. One that is not a JSON object is ignored.
    void Receive(std::string_view message, const std::string& text);
    void MobShareResult(i32 reqID, ShareState state, i32 platform);
    void SetShareInfo(ShareInfoDate share) { mShareData = std::move(share); }

    // Reads the social token that an earlier run saved.
    void ReadTokenInformation();

    // Awaits a web logon, applies its reply and logs on to the game account that it names.
    Routine SendPost(WebRequest request);
    void BindThirdPartyAccountHttpRequest(const std::string& LoginType, const std::string& token);
    // Armed by a press that starts a binding's social login, until the login fails or the binding's reply has come:
    // every window's binding buttons share it, as a second login meanwhile would bind again.
    SpendGuard& BindingGuard() { return m_Binding; }
    // Fetches the VIP progress anew.
    void getPersonInfo();

    // Has a verification code sent to a phone, and tells the callback whether it was.
    Routine GetCode(std::string phoneNumber);
    void SetGetCodeCallback(Callback<void(bool sent)> callback) { mGetCodeCall = std::move(callback); }

    // A tip that comes a second later, when the player is back from the store.
    Routine ShowTip(std::string desc);

private:
    // Empty for a login that is not one of the web service.
    static std::string WebLogonKindOf(LogonType type);

    void InitResult(const Json& report);
    void BetweenChannel(const std::string& channelId);
    void LoginResult(const Json& report);
    void ContinueChannelLogin();
    void LoginResultNew(const Json& report);
    void YiJieLoginResult(const Json& report);
    void ContinueSDKLogin(const Json& user);
    void AbandonLogin(const std::string& reason, f32 tipSeconds);
    void LogoutResult(const Json& report);
    void SavaAccessTokenInfo(const Json& report);
    void PayResult(const Json& report);
    void YiJiePayResult(const Json& report);
    void ShareResult(const Json& report);
    void PhotoResult(const Json& report);
    void ExitResult(const Json& report);
    void ChangeLoadWaitLabel(const std::string& text);
    Routine PostBinding(Json binding);

    SDKLogonResult mLoginData;
    ThirdPartyQLoginInfo mThirdParty;
    AutoUserInfo mUserInfo;
    ShareInfoDate mShareData;
    Callback<void(bool)> mGetCodeCall;
    // The host's login sheet waits for the player, who may take a while over it.
    static constexpr f64 SocialLoginSeconds = 60;
    SpendGuard m_Binding{"A social account's binding", SocialLoginSeconds};
};
