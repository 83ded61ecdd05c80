// The host's messages about its SDK, payments, shares, photos and the exit.
#include "platform/appliction_callback.h"

#include "base/containers.h"
#include "core/scene_main.h"
#include "platform/game_appliction.h"
#include "platform/host_tips.h"

namespace {

using GamePlatformAppliction::PayChannelReport;

// The stores by their ids in the channel SDK.
const std::map<std::string, PayChannelReport> StoreIds{
    {"4ff036a13254eafe", PayChannelReport::BasePackage}, {"C826E32D4F9C1C68", PayChannelReport::HuaWei},
    {"164B940D82A0EC42", PayChannelReport::OPPO},        {"A15DC579667D6DA6", PayChannelReport::BaiDu},
    {"DD72FEA8BCEE13F4", PayChannelReport::XiaoMi},      {"D74620B09C2CD765", PayChannelReport::YingYongBao},
    {"E7FDED8015C8FD56", PayChannelReport::Safe360},     {"5EFCB428547E62B1", PayChannelReport::VIVO},
    {"F52F35C5A04A1876", PayChannelReport::UC},          {"8DD43FECE77A64DE", PayChannelReport::MeiZu},
};

void ReportPayment(const PayReportInfo& payment) {
    const auto price = static_cast<f32>(payment.price);
    GameAppliction::GetInstance().PayReportStateistics(static_cast<f32>(payment.num) * price, payment.name, payment.num,
                                                       price, ToUnderlying(GameAppliction::ChannelType()));
}

}  // namespace

void ApplictionCallback::Receive(std::string_view message, const std::string& text) {
    static const std::map<std::string_view, void (ApplictionCallback::*)(const Json&)> Handlers{
        {"InitResult", &ApplictionCallback::InitResult},
        {"LoginResult", &ApplictionCallback::LoginResult},
        {"LoginResultNew", &ApplictionCallback::LoginResultNew},
        {YiJieLoginResultName, &ApplictionCallback::YiJieLoginResult},
        {"LogoutResult", &ApplictionCallback::LogoutResult},
        {"SavaAccessTokenInfo", &ApplictionCallback::SavaAccessTokenInfo},
        {"PayResult", &ApplictionCallback::PayResult},
        {YiJiePayResultName, &ApplictionCallback::YiJiePayResult},
        {"ShareResult", &ApplictionCallback::ShareResult},
        {"PhotoResult", &ApplictionCallback::PhotoResult},
        {YiJieExitResultName, &ApplictionCallback::ExitResult},
    };
    if (message == "ChangeLoadWaitLabel")
        return ChangeLoadWaitLabel(text);
    const auto* handler = Find(Handlers, message);
    const auto report = Json::Parse(text);
    if (handler && report && report->IsObject())
        (this->**handler)(*report);
}

void ApplictionCallback::InitResult(const Json& report) {
    const auto start = YiJieInitResultData::Read(report);
    const bool isChannelSdk = BuildChannel::Is(BuildChannel::Family::YiJie_Channels);
    if (start.result == JsonResult::Success) {
        if (isChannelSdk)
            BetweenChannel(start.ChannelID);
        IsSDKInitSuccess = true;
    } else if (start.result == JsonResult::Failure || isChannelSdk) {
        IsSDKInitSuccess = false;
        HostTips::Show(start.errormessage, 2);
    }
}

void ApplictionCallback::BetweenChannel(const std::string& channelId) {
    mLoginData.ChannelUid = channelId;
    if (const PayChannelReport* store = Find(StoreIds, channelId))
        BuildChannel::PayChannel = *store;
}

void ApplictionCallback::PayResult(const Json& report) {
    HostTips::CloseWaitBox();
    GameAppliction::GetInstance().StoreAnswered();
    const auto payment = JsonResult::Read(report);
    if (payment.result == JsonResult::Success) {
        ReportPayment(PayReportData);
        getPersonInfo();
        Routines::Start(this, ShowTip(StringTable::GetString("channeltext3")));
    } else if (payment.result == JsonResult::Failure) {
        Routines::Start(this, ShowTip(payment.errormessage));
    }
}

void ApplictionCallback::YiJiePayResult(const Json& report) {
    constexpr std::string_view Paid = "0", Failed = "1";
    HostTips::CloseWaitBox();
    GameAppliction::GetInstance().StoreAnswered();
    const std::string result = report["result"].Text();
    if (result == Paid) {
        ReportPayment(PayReportData);
        GameAppliction::GetInstance().BuyReport(PayReportData.name, PayReportData.num, PayReportData.price);
        HostTips::ShowKey("channeltext3", 2);
    } else if (result == Failed) {
        HostTips::Show(report["data"].Text(), 2);
    }
}

Routine ApplictionCallback::ShowTip(std::string desc) {
    co_await Seconds(1);
    HostTips::Show(desc, 3);
}

void ApplictionCallback::ShareResult(const Json&) {
    HostTips::CloseWaitBox();
}

void ApplictionCallback::MobShareResult(i32, ShareState state, i32 platform) {
    // A share that is cancelled on QQ counts as made.
    const bool isShared = state == ShareState::Success || (state == ShareState::Cancel && platform == SharePlatformQQ);
    if (isShared) {
        HostTips::ShowKey("ShareText1", 5);
        if (mShareData.shareType == ShareInfoDate::Link)
            LinkShared();
    } else if (state == ShareState::Cancel) {
        HostTips::ShowKey("ShareText3", 5);
    } else if (state == ShareState::Fail) {
        HostTips::ShowKey("ShareText2", 5);
    } else {
        return;
    }
    mShareData.callback(isShared);
}

void ApplictionCallback::PhotoResult(const Json& report) {
    const auto photo = PhotoImage::Read(report);
    if (photo.result == JsonResult::Success)
        PhotoPicked(photo.HeadPath);
    else if (photo.result == JsonResult::Failure)
        HostTips::Show(photo.errormessage, 3);
}

void ApplictionCallback::ExitResult(const Json& report) {
    const std::string result = report["result"].Text();
    if ((result == "0" || result == "1") && report["data"].Text() == "true")
        SceneMain::Shutdown();
}

void ApplictionCallback::ChangeLoadWaitLabel(const std::string& text) {
    GlobalHallUIMgr::Instance().ShowWaitLoad(text, -1);
}
