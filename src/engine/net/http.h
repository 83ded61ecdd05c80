#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/types.h"
#include "engine/routine.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

namespace HttpStatus {
constexpr int Ok = 200;
constexpr int PartialContent = 206;
constexpr int FirstError = 400;
constexpr int RangeNotSatisfiable = 416;

// Empty for a status that is no error.
std::string ErrorOf(int status);
}  // namespace HttpStatus

// What to ask for. The address may be http, https (the certificate is checked) or file.
struct HttpQuery {
    std::string Url;
    std::string Method = "GET";  // Or "POST", or "HEAD".
    HttpFields Headers;
    std::string Body;
    // Asks for the bytes from this one on. A server that does so answers 206; one that answers 200 sends them all.
    u64 RangeStart = 0;
    // How long the server may take to connect, or stay silent.
    u32 TimeoutMs = 20'000;
    bool Http10 = false;
    // Takes the body of a successful answer piece by piece, in place of HttpResponse::Body. False stops the transfer.
    std::function<bool(int status, std::string_view piece)> OnData;
};

struct HttpResponse {
    int Status = 0;     // 0 when nothing was answered; 200 for a file.
    std::string Error;  // Empty on success. A status from 400 on is an error too.
    std::string Body;
    i64 ContentLength = -1;  // -1 when the server states none.

    bool Ok() const { return Error.empty(); }
};

// One request under way. Destroying it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    bool Done = false;
    f32 Progress = 0;
    HttpResponse Response;
};

// A request that goes on between frames: poll it, or co_await it by name. Dropping it abandons it.
class HttpRequest final : public Awaitable<HttpResponse> {
public:
    explicit HttpRequest(std::unique_ptr<HttpTransfer> transfer) : m_Transfer(std::move(transfer)) {}

    bool IsDone() const override { return m_Transfer->Done; }
    // From 0 to 1.
    f32 Progress() const { return IsDone() ? 1 : m_Transfer->Progress; }
    const HttpResponse& Response() const { return m_Transfer->Response; }
    HttpResponse GetResult() override { return Response(); }

private:
    std::unique_ptr<HttpTransfer> m_Transfer;
};

// What carries requests: libcurl in play, the sandbox in the rig.
class HttpBackend {
public:
    virtual ~HttpBackend() = default;

    virtual std::unique_ptr<HttpTransfer> Begin(HttpQuery query) = 0;
    // Called at the start of every frame; transfers end only here.
    virtual void Poll() = 0;
    virtual HttpResponse Perform(const HttpQuery& query) = 0;
};

class Http {
public:
    // On the main thread. They end in a later frame.
    [[nodiscard]] static HttpRequest Get(std::string url);
    [[nodiscard]] static HttpRequest PostForm(std::string url, const HttpFields& form);
    [[nodiscard]] static HttpRequest Send(HttpQuery query);

    // Blocks, so it is for jobs. Fails early when the job is cancelled.
    static HttpResponse Perform(const HttpQuery& query);

    // Null brings the real one back. Files are read the same way with any.
    static void SetBackend(HttpBackend* backend);

private:
    friend class Engine;

    static void Poll();
};
