// The requests that the receiver makes itself: the web logon, the binding, the VIP progress and the verification code.
#include "config/server_setting.h"
#include "platform/appliction_callback.h"
#include "platform/host_tips.h"
#include "platform/web/web_parameters.h"

std::string ApplictionCallback::WebLogonKindOf(LogonType type) {
    switch (type) {
        case LogonType::Google:
            return WebLogonKind::Google;
        case LogonType::FaceBook:
            return WebLogonKind::Facebook;
        case LogonType::Apple:
            return WebLogonKind::Apple;
        default:
            return {};
    }
}

Routine ApplictionCallback::SendPost(WebRequest request) {
    const auto data = co_await request;
    if (!data || !ApplyLogonReply(*data))
        co_return;
    if (const auto account = GameAccountOf(*data))
        WebLogonAccepted(*account);
}

void ApplictionCallback::BindThirdPartyAccountHttpRequest(const std::string& LoginType, const std::string& token) {
    const LogonType type = GamePlatformAppliction::LogonTypeNamed(LoginType);
    const BindThirdPartyAccountInputParameter binding{
        .type = type == LogonType::Apple ? "" : WebLogonKindOf(type), .thirdkey = token, .gold = BindAwardGold};
    Routines::Start(this, PostBinding(binding));
}

Routine ApplictionCallback::PostBinding(Json binding) {
    auto request = WebService::Post("V1_B_001B", binding);
    const std::optional<Json> data = co_await request;
    m_Binding.Clear();  // Refused or failed alike: the player has read why, and may try again.
    if (!data)
        co_return;
    if ((*data)["main"].IsObject()) {
        isBindThirdPartyAccound = HasSocialAccount((*data)["main"]);
        if (isBindThirdPartyAccound)
            SocialAccountBound();
    }
    if ((*data)["bandaward"].IsObject())
        BindRewardGiven((*data)["bandaward"]["awardgold"].Text());
}

void ApplictionCallback::getPersonInfo() {
    WebService::Post(this, "V1_E_007A", VipRewardHttpParams(), [this](const Json& data) {
        const Json main = data["main"];
        if (!main.IsObject())
            return;
        CurrentLoginAccountPersonalInfo& profile = currentLoginAccountPersonalInfoModel;
        profile.needcharge = main["needcharge"].Number(profile.needcharge);
        profile.chargenum = main["chargenum"].Number(profile.chargenum);
        profile.viplevel = main["viplevel"].Number(profile.viplevel);
        VipProgressChanged();
    });
}

Routine ApplictionCallback::GetCode(std::string phoneNumber) {
    GlobalHallUIMgr::Instance().ShowWaitLoad(StringTable::GetString("GetCodeTips"), 10,
                                             StringTable::GetString("GetCodeFailTips"), true);
    auto request = Http::PostForm(ServerSetting::httpConfig.generateshorturl, {{"mobile", phoneNumber}});
    const HttpResponse response = co_await request;
    const auto reply = response.Ok() ? Json::Parse(response.Body) : std::nullopt;
    const auto resultCode = reply ? (*reply)["resultCode"].TryNumber<i32>() : std::nullopt;

    HostTips::CloseWaitBox();
    if (!resultCode)
        HostTips::Show(StringTable::Fill("ohtertext29", StringTable::GetString("ohtertext143")), 3);
    else if (*resultCode != 0)
        HostTips::Show(StringTable::Fill("ohtertext29", *resultCode), 3);
    else
        HostTips::ShowKey("ohtertext28", 3);
    mGetCodeCall(resultCode == 0);
}
