/*
 * Signs and posts requests to the web service and unwraps the replies. Post adds the stored login
 * key, has AddHttpRequestInputparameter build the signed form and returns a WebRequest, whose
 * GetResult checks the envelope after the wait. The callback form of Post and WebRequestSlot run
 * the same request inside the Deliver routine. The key and the account id come from
 * ApplictionCallback, so a web logon has to fill them before the other requests can carry them.
 */
#include "platform/web/web_service.h"

#include "base/clock.h"
#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/sent_requests.h"
#include "engine/os/settings.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_parameters.h"

namespace {

const Setting<std::string> BaseAddress("web.base_address");
const Setting<std::string> AppKey("web.app_key");
const Setting<std::string> BuildDeviceCode("web.device_code");

constexpr const char* DispatchPath = "/tarvogame/center/dispatchs";
constexpr const char* FormVersion = "1.3.0";
constexpr const char* FormLanguage = "cn";
constexpr const char* NoLoginKey = "@";
constexpr const char* SuccessCode = "0000";
constexpr const char* RequestFailed = "Request Fail!";

// The fields between the two halves of the salt. The halves overlap by two characters.
std::string Sign(const HttpFields& fields, const std::string& salt) {
    // For the salt "abcdef" half is 3: the text opens with "abcd" and closes with "cdef". The test
    // of half below keeps half - 1 from wrapping round when the salt has fewer than two
    // characters.
    const std::size_t half = salt.size() / 2;
    std::string text = salt.substr(0, half + 1);
    // The order of the fields is part of the signature. Each adds "name=value$@", the last one
    // too.
    for (const auto& [name, value] : fields)
        text.append(name).append("=").append(value).append("$@");
    text += salt.substr(half > 0 ? half - 1 : 0);
    return WebService::UserMd5(text);
}

// Returning std::nullopt_t lets GetResult show the tip and give up in one expression.
std::nullopt_t Refuse(std::string_view tip) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(tip, 3);
    return std::nullopt;
}

// Both parameters are taken by value, so the coroutine owns them; references could dangle while it
// waits for the reply.
Routine Deliver(WebRequest request, std::function<void(const Json&)> onData) {
    if (const auto data = co_await request)
        onData(*data);
}

}  // namespace

Json detail::WebParameters(std::string_view names, std::initializer_list<Json> values) {
    Json object = Json::Object();
    const Json* value = values.begin();
    // WEB_FIELDS turns its arguments into text such as "userid, type", hence the Trim. Names and
    // values come from the same list and so agree in number, which the unchecked step through
    // `values` relies on.
    for (const std::string& name : Split(names, ','))
        object.Set(Trim(name), *value++);
    return object;
}

std::optional<Json> WebRequest::GetResult() {
    const HttpResponse& response = m_Request.Response();
    if (!response.Ok()) {
        LogError("{}", response.Error);
        return m_AnyCode ? std::nullopt : Refuse(RequestFailed);
    }
    // A body that is not JSON leaves the code empty, so it counts as a failure and gets the
    // general tip.
    const Json envelope = Json::Parse(response.Body).value_or(Json());
    m_Code = envelope["code"].Text();
    m_Message = envelope["msg"].Text();
    // Settled before the data is looked at: a reply with "0000" and no data gives no result, yet
    // Succeeded() is true.
    m_Succeeded = m_Code == SuccessCode;
    if (!m_Succeeded && !m_AnyCode)
        return Refuse(m_Message.empty() ? RequestFailed : m_Message);
    const Json data = envelope["data"];
    return data.IsObject() ? std::optional(data) : std::nullopt;
}

std::string WebService::AccountId() {
    return ApplictionCallback::GetInstance().currentAccountId;
}

WebRequest WebService::Post(std::string_view code, const Json& parameters) {
    // The logon itself sends "@", so the key of an earlier account does not go along with it.
    const std::string loginKey =
        code == LogonCode ? NoLoginKey : ApplictionCallback::GetInstance().currentAccountLoginkey;
    SentRequests::Count(code);
    return WebRequest(GetHttpRequestUrlString(), AddHttpRequestInputparameter(parameters.Dump(), loginKey, code));
}

void WebService::Post(Owner owner, std::string_view code, const Json& parameters,
                      std::function<void(const Json&)> onData) {
    Routines::Start(owner, Deliver(Post(code, parameters), std::move(onData)));
}

bool WebRequestSlot::Post(Owner owner, std::string_view code, const Json& parameters,
                          std::function<void(const Json&)> onData) {
    if (IsBusy()) {
        // Under LatestOnly the old routine is stopped before the new one starts; otherwise a late
        // reply could overwrite the newer one.
        if (m_Policy == Policy::OneInFlight)
            return false;
        Cancel();
    }
    m_Running = Routines::Start(owner, Deliver(WebService::Post(code, parameters), std::move(onData)));
    return true;
}

std::string WebService::BaseUrl() {
    return BaseAddress.Get();
}

std::string WebService::GetHttpRequestUrlString() {
    return BaseAddress.Get() + DispatchPath;
}

HttpFields WebService::AddHttpRequestInputparameter(std::string_view bizparamsString, std::string_view loginKey,
                                                    std::string_view interno) {
    // Read once for the timestamp, the vid and the salt. Separate readings could differ by a
    // millisecond, and the signature would no longer match the timestamp sent.
    const std::string time = std::to_string(GetCurrentTimeMilliseconds());
    const std::string key(loginKey);
    HttpFields form{{"appkey", AppKey.Get()},
                    {"bizparams", std::string(bizparamsString)},
                    {"interno", std::string(interno)},
                    {"timestamp", time},
                    {"vid", DeviceCode() + "_" + time}};
    // The last three fields are signed in one order and sent in another.
    HttpFields signedFields = form;
    signedFields.insert(signedFields.end(), {{"version", FormVersion}, {"loginkey", key}, {"language", FormLanguage}});
    const std::string signature = Sign(signedFields, AppKey.Get() + time);
    form.insert(form.end(),
                {{"sign", signature}, {"language", FormLanguage}, {"version", FormVersion}, {"loginkey", key}});
    return form;
}

i64 WebService::GetCurrentTimeMilliseconds() {
    // At UTC+8 this is 28,800,000 ahead of a Unix timestamp in milliseconds.
    return (Clock::Current().LocalNow() - DateTime::UnixEpoch()).TotalMilliseconds();
}

std::string WebService::UserMd5(std::string_view text) {
    return Md5Hex(text);
}

const std::string& WebService::DeviceCode() {
    return BuildDeviceCode.Get();
}
