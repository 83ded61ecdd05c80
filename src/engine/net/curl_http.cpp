/*
 * Carries out HTTP requests with libcurl in two ways. Begin puts a transfer on the main thread's
 * multi handle, and each Poll moves all of those on without waiting. Perform blocks on a multi
 * handle of its own until its one transfer ends or the job is cancelled. Either way the body
 * arrives through OnBytes and Take, and Finish sets the error and Done.
 */
#include "engine/net/curl_http.h"

#include <algorithm>

#include <curl/curl.h>

#include "base/callback.h"
#include "engine/os/jobs.h"

namespace {

// A body that is held in memory may not grow without bound at a server's whim.
constexpr size_t MaxBodySize = 64 << 20;
constexpr long MaxRedirects = 5;

// One request on a multi handle, from construction to destruction.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, HttpQuery query) : m_Multi(multi), m_Query(std::move(query)) {
        SetPolicy();
        SetRequest();
        // Only now, as the options must be in place before the transfer can start.
        curl_multi_add_handle(m_Multi, m_Easy);
    }
    // Curl holds the address of this object as its private and write data, so it must not be
    // copied.
    CurlTransfer(const CurlTransfer&) = delete;
    // The handle must leave the multi handle before it is cleaned up. The header list goes last,
    // because curl uses it without copying it.
    ~CurlTransfer() override {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    // Moves all transfers of a multi handle on, without waiting.
    static void Advance(CURLM* multi) {
        int count = 0;
        curl_multi_perform(multi, &count);
        // A finished transfer turns up here once. The private pointer leads from its curl handle
        // back to the object.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            CurlTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // curl_easy_setopt is variadic and converts nothing, so callers must pass exactly the type
        // that the option expects, hence 1L and the casts.
        curl_easy_setopt(m_Easy, option, value);
    }

    void SetPolicy() {
        Set(CURLOPT_PRIVATE, this);
        // Keeps curl from using signals for timeouts, which do not mix with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // "*" turns proxies off for loopback addresses, which a proxy could not reach on our
        // behalf. Null leaves curl's usual rules.
        Set(CURLOPT_NOPROXY, static_cast<const char*>(m_Query.Url.starts_with("http://127.") ? "*" : nullptr));
        Set(CURLOPT_CONNECTTIMEOUT_MS, long{m_Query.TimeoutMs});
        // There is no limit on the whole transfer, so a long download may take its time. It fails
        // only after crawling below 1 byte a second for the timeout. Curl wants whole seconds here
        // and takes 0 as no check at all: 2500 ms becomes 2, and 500 ms is raised to 1.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, std::max(long{m_Query.TimeoutMs} / 1000, 1L));
        Set(CURLOPT_WRITEFUNCTION, &OnBytes);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetRequest() {
        Set(CURLOPT_URL, m_Query.Url.c_str());
        if (m_Query.Http10)
            Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
        // A start of 100 sends "100-", everything from byte 100 on. Curl copies this string, so a
        // temporary will do.
        if (m_Query.RangeStart > 0)
            Set(CURLOPT_RANGE, (std::to_string(m_Query.RangeStart) + "-").c_str());
        if (m_Query.Method == "HEAD")
            Set(CURLOPT_NOBODY, 1L);
        if (m_Query.Method == "POST") {
            // Curl does not copy the body, so it must stay unchanged in m_Query. The explicit size
            // lets it contain zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Query.Body.size()));
            Set(CURLOPT_POSTFIELDS, m_Query.Body.c_str());
        }
        std::string line;
        for (const auto& [name, value] : m_Query.Headers) {
            line.assign(name).append(": ").append(value);
            m_Headers = curl_slist_append(m_Headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    // Curl always passes 1 as the second argument. Returning another count than it offered makes
    // it abort the transfer, which is how a refused piece ends one.
    static size_t OnBytes(char* data, size_t, size_t size, void* self) {
        bool taken = false;
        Guarded("An HTTP transfer", [&] { taken = static_cast<CurlTransfer*>(self)->Take({data, size}); });
        return taken ? size : 0;
    }

    bool Take(std::string_view piece) {
        ReadHeaders();
        m_Received += piece.size();
        // The length is -1 when the server does not tell it, and Progress then stays as it is.
        if (Response.ContentLength > 0)
            Progress = std::min(static_cast<f32>(m_Received) / static_cast<f32>(Response.ContentLength), 1.0f);
        // The body of an error response goes to Response.Body even if there is a listener, so it
        // never mixes with the data asked for.
        if (m_Query.OnData && Response.Status < HttpStatus::FirstError)
            return m_Query.OnData(Response.Status, piece);
        Response.Body += piece;
        // Exactly 64 MiB still passes; one byte more ends the transfer.
        return Response.Body.size() <= MaxBodySize;
    }

    void ReadHeaders() {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        Response.Status = static_cast<int>(status);
        Response.ContentLength = length;
    }

    void Finish(CURLcode result) {
        // A response without a body, as to HEAD, never reaches Take, so its status is read here.
        ReadHeaders();
        // To curl a 404 is a success, so the status has to be checked as well.
        Response.Error = result == CURLE_OK ? HttpStatus::ErrorOf(Response.Status) : curl_easy_strerror(result);
        Done = true;
    }

    CURLM* m_Multi;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    HttpQuery m_Query;
    size_t m_Received = 0;
};

class CurlBackend final : public HttpBackend {
public:
    CurlBackend() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::unique_ptr<HttpTransfer> Begin(HttpQuery query) override {
        if (!m_Multi)
            m_Multi = curl_multi_init();
        return std::make_unique<CurlTransfer>(m_Multi, std::move(query));
    }

    void Poll() override {
        if (m_Multi)
            CurlTransfer::Advance(m_Multi);
    }

    HttpResponse Perform(const HttpQuery& query) override {
        constexpr int CancelCheckMs = 50;
        // Declared before the transfer, so it is destroyed after it. The transfer still needs it
        // to remove itself.
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
        CurlTransfer transfer(multi.get(), query);
        while (!Jobs::IsCancelled()) {
            CurlTransfer::Advance(multi.get());
            if (transfer.Done)
                return std::move(transfer.Response);
            // Sleeps until there is traffic, but at most 50 ms, so that a cancelled job is noticed
            // soon.
            curl_multi_poll(multi.get(), nullptr, 0, CancelCheckMs, nullptr);
        }
        return {.Error = "The request was cancelled"};
    }

private:
    CURLM* m_Multi = nullptr;  // The main thread's.
};

}  // namespace

HttpBackend& CurlHttp() {
    // Never destroyed: requests that static objects hold may outlive it otherwise.
    static CurlBackend& backend = *new CurlBackend;
    return backend;
}
