// The client of the operator's web service. It signs, posts and checks the reply's envelope, so that no window does:
//
//   Routine UINoticeWnd::LoadNotices(std::string type) {
//       auto request = WebService::Post("V1_E_003", NoticeGetInputParameter{.type = type});
//       if (auto data = co_await request)  // Failures have already been shown as tips.
//           ShowRows((*data)["detail"]);
//   }
//
// A request ends unanswered with the routine that awaits it. The parameter records are in web_parameters.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/json.h"
#include "engine/net/http.h"
#include "engine/routine.h"

// One request under way. Its result is the reply's "data"; there is none after a failure, or when the reply has none.
class WebRequest final : public Awaitable<std::optional<Json>> {
public:
    WebRequest(std::string url, const HttpFields& form) : m_Request(Http::PostForm(std::move(url), form)) {}

    bool IsDone() const override { return m_Request.IsDone(); }
    // For a request that the player did not ask for: no tips, and the data is taken whatever the reply's code says.
    void AcceptAnyCode() { m_AnyCode = true; }
    // Shows the tip of a failure.
    std::optional<Json> GetResult() override;
    // After the wait: whether the service said yes, with data or without.
    bool Succeeded() const { return m_Succeeded; }
    // The reply's code and message; both empty when no readable reply came.
    const std::string& Code() const { return m_Code; }
    const std::string& Message() const { return m_Message; }

private:
    HttpRequest m_Request;
    bool m_Succeeded = false;
    bool m_AnyCode = false;
    std::string m_Code, m_Message;
};

class WebService {
public:
    static constexpr const char* LogonCode = "V1_W_002";

    // The web account's id; empty before a web logon.
    static std::string AccountId();

    // `parameters` is a record of web_parameters.h, or a JSON object. The login key is added here.
    [[nodiscard]] static WebRequest Post(std::string_view code, const Json& parameters);
    // The same without a routine: `onData` runs if there is data and the owner still exists.
    static void Post(Owner owner, std::string_view code, const Json& parameters,
                     std::function<void(const Json& data)> onData);

    // What Post is made of.
    static std::string GetHttpRequestUrlString();
    // The service's own address, before any path.
    static std::string BaseUrl();
    static HttpFields AddHttpRequestInputparameter(std::string_view bizparamsString, std::string_view loginKey,
                                                   std::string_view interno);
    // Since 1970 by the local clock, not by UTC.
    static i64 GetCurrentTimeMilliseconds();
    static std::string UserMd5(std::string_view text);
    // The build's fixed device code.
    static const std::string& DeviceCode();
};

// A window's one line to the web service, for requests that must not overlap. With LatestOnly a new request drops the
// one under way, whose reply is never applied (a tab or a page that the player has left); with OneInFlight a request
// is refused while one is under way (a second press of the same button). Requests end with their owner.
class WebRequestSlot {
public:
    enum class Policy { LatestOnly, OneInFlight };

    explicit WebRequestSlot(Policy policy) : m_Policy(policy) {}

    // False when refused, with nothing sent. `onData` runs as WebService::Post's does.
    bool Post(Owner owner, std::string_view code, const Json& parameters, std::function<void(const Json& data)> onData);
    bool IsBusy() const { return m_Running.IsRunning(); }
    // Drops the request under way.
    void Cancel() { m_Running.Stop(); }

private:
    Policy m_Policy;
    RoutineHandle m_Running;
};
