/*
 * Plays the part of a phone's host on a desktop. Call looks first in Results, then among the
 * methods that simply have a value, and otherwise records the request and hands it to Perform.
 * Whatever Perform has to answer is posted as a JSON report and does not come back through Call. A
 * purchase first waits in m_Purchases until Update finds that its time has come. LoginOutcome and
 * PaymentOutcome decide what those reports say.
 */
#include "platform/host/desktop_host.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/string_table.h"
#include "engine/frame_time.h"
#include "engine/os/browser.h"
#include "engine/os/device.h"
#include "engine/os/input.h"
#include "engine/os/settings.h"
#include "platform/web/web_service.h"

namespace {

const Setting<std::string> DefaultSocialName("desktop.social_name", "player");
const Setting<std::string> SimulatedChannelId("desktop.channel_id", "4ff036a13254eafe");
const Setting<std::string> HeadPhoto("desktop.head_photo");
const Setting<std::string> SupportPage("desktop.support_page");
// How long the simulated player takes over a store's purchase sheet.
const Setting<f32> PurchaseSeconds("desktop.purchase_seconds", 1.5f);

Json Succeeded() {
    return Json::Object({{"result", JsonResult::Success}});
}

// Both fields are the ones JsonResult::Read looks for. The text comes from the string table, ready
// to be shown.
Json Failed(std::string_view textKey) {
    return Json::Object({{"result", JsonResult::Failure}, {"errormessage", StringTable::GetString(textKey)}});
}

void Answer(const char* message, const Json& report) {
    Host::Post(message, report.Dump());
}

// Null for a method that is not a question.
Json ValueOf(std::string_view method) {
    if (method == "GetScreenDirection" || method == "IsLiuHaiMoblie") {
        static const Json no = false;  // Asked six times a second.
        return no;
    }
    if (method == "getBatteryValue")
        return f64{Device::BatteryLevel()};
    if (method == "GetVersionName")
        return MORVANE_VERSION;
    if (method == "GetVersionCode")
        return MORVANE_VERSION_CODE;
    if (method == "GetPackageName")
        return "com.qz.morvane";
    return {};
}

}  // namespace

Json DesktopHost::Call(std::string_view method, const Arguments& arguments) {
    // A scripted result goes before everything else. The method is then neither recorded nor
    // performed, so scripting "Login" also means that no login answer is posted.
    const auto scripted = Results.find(method);
    if (scripted != Results.end())
        return scripted->second;
    Json value = ValueOf(method);
    if (value.IsNull()) {
        Requests.push_back({std::string(method), arguments});
        Perform(method, arguments);
    }
    return value;
}

std::size_t DesktopHost::CountOf(std::string_view method) const {
    // Compares the method names alone, whatever the arguments were. Scripted calls are not
    // counted, since Call returns before it records them.
    return static_cast<std::size_t>(std::ranges::count(Requests, method, &Request::Method));
}

// What is not listed has nothing to do on a desktop. "Logout" in particular stays unanswered: its answer would log the
// game off, which calls it again.
void DesktopHost::Perform(std::string_view method, const Arguments& arguments) {
    // Null when there are no arguments, so the branches below can read it without checking the
    // count.
    const Json first = arguments.empty() ? Json() : arguments.front();
    if (method == "InitSDK") {
        Answer("InitResult", Succeeded().Set("ChannelID", SimulatedChannelId.Get()));
    } else if (method == "Login" || method == "AutoLogin") {
        // The login type arrives as a number. Further arguments are not looked at, so an automatic
        // login ends just like one made by hand.
        LogIn(static_cast<LogonType>(first.Number<i32>()));
    } else if (method == "googleLogin") {
        LogIn(LogonType::Google);
    } else if (method == "facebookLogin") {
        LogIn(LogonType::FaceBook);
    } else if (method == "googlePay" && PaymentOutcome != Outcome::NoAnswer) {
        // The arguments are kept for the receipt. With the default of 1.5 seconds, a purchase
        // asked for at 10000 ms falls due at 11500 ms. Under NoAnswer nothing is queued, and the
        // call only stays in Requests.
        m_Purchases.push_back({arguments, FrameTime::RealNowMs() + FrameTime::Milliseconds(PurchaseSeconds.Get())});
    } else if (method == "OpenPlatformHeadPhoto") {
        const std::string& photo = HeadPhoto.Get();
        // The file is checked first, so that a success names a picture that exists.
        Answer("PhotoResult", FileExists(photo) ? Succeeded().Set("HeadPath", photo) : Failed("DesktopHost_NoPhoto"));
    } else if (method == "pasteText") {
        Input::SetClipboard(first.Text());
    } else if (method == "OpenWXQQApp" && arguments.size() > 1) {
        Input::SetClipboard(arguments[1].Text());  // There is no messenger to open; the player can paste the name.
    } else if (method == "goToSendEmail") {
        Browser::Open(SupportPage.Get());
    }
}

// A store answers once its player has confirmed the purchase on the store's own sheet, which covers the game meanwhile.
void DesktopHost::Update() {
    const i64 now = FrameTime::RealNowMs();
    // The exchange empties m_Purchases before the loop begins, so a purchase that is not yet due
    // can be put back without disturbing the iteration.
    for (const Purchase& purchase : std::exchange(m_Purchases, {})) {
        if (purchase.ConfirmedAtMs > now) {
            m_Purchases.push_back(purchase);
            continue;
        }
        // The outcome is read when the purchase falls due, not when it was asked for, so a change
        // made in between still counts.
        if (PaymentOutcome == Outcome::Success)
            ReportPurchase(purchase.Values);
        Answer("PayResult", PaymentOutcome == Outcome::Success ? Succeeded() : Failed("DesktopHost_PaymentDeclined"));
    }
}

// The product, the web account and its login key, which the operator checks before it credits the purchase.
void DesktopHost::ReportPurchase(const Arguments& arguments) {
    // Finished requests are cleared out when the next purchase is reported; those still running
    // have to stay in the list. Their answers are not examined here.
    std::erase_if(m_Receipts, [](const HttpRequest& receipt) { return receipt.IsDone(); });
    // The form needs the product, the account and the login key, in that order. With fewer than
    // three arguments no receipt is sent, though Update still posts its PayResult.
    if (arguments.size() < 3)
        return;
    m_Receipts.push_back(Http::PostForm(
        WebService::BaseUrl() + StoreReceiptPath,
        {{"product", arguments[0].Text()}, {"account", arguments[1].Text()}, {"loginkey", arguments[2].Text()}}));
}

void DesktopHost::LogIn(LogonType type) {
    if (LoginOutcome == Outcome::NoAnswer)
        return;
    // A SocialName set by a test wins over the setting.
    const std::string name = SocialName.empty() ? DefaultSocialName.Get() : SocialName;
    // The identity depends only on the network and the name, so the same player gets the same one
    // at each login. A network named "Google" and the name "player" give "google-player".
    const std::string identity = ToLower(NameOf(type)) + "-" + name;
    // The channel SDK reports with a message and fields of its own, so it leaves before the common
    // answers are built.
    if (type == LogonType::YiJie)
        return LogInThroughChannelSdk(identity);

    const bool isWebLogon = type == LogonType::Google || type == LogonType::FaceBook;
    const char* message = isWebLogon ? "LoginResultNew" : "LoginResult";
    if (LoginOutcome == Outcome::Failure)
        return Answer(message, Failed("DesktopHost_LoginCancelled"));
    // Posted ahead of the login result, and messages are delivered in the order of posting, so the
    // token details arrive first. Google and Facebook logins send none. The expiry is a text
    // because ThirdPartyQLoginInfo::Read takes it as one.
    if (!isWebLogon) {
        Answer("SavaAccessTokenInfo", Succeeded()
                                          .Set("openid", identity)
                                          .Set("access_token", "access-" + identity)
                                          .Set("refresh_token", "refresh-" + identity)
                                          .Set("expires_in", "7200"));
    }
    Answer(message, Succeeded().Set("LoginType", NameOf(type)).Set("nickname", name).Set("token", identity));
}

// Here the result is the text "1" for success and "2" for failure, not the numbers 0 and 1 of
// JsonResult. A failure carries its message in customParams and has no userinfo.
void DesktopHost::LogInThroughChannelSdk(const std::string& identity) {
    const Json user = Json::Object({{"id", identity},
                                    {"channelid", SimulatedChannelId.Get()},
                                    {"channeluserid", identity},
                                    {"username", identity},
                                    {"token", "access-" + identity},
                                    {"productcode", "morvane"}});
    Answer(
        "YiJieLoginResult",
        LoginOutcome == Outcome::Success
            ? Json::Object({{"result", "1"}, {"userinfo", user}})
            : Json::Object({{"result", "2"}, {"customParams", StringTable::GetString("DesktopHost_LoginCancelled")}}));
}
