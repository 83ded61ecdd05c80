#include "engine/net/http.h"

#include <atomic>

#include "base/files.h"
#include "base/text.h"
#include "engine/net/curl_http.h"
#include "engine/net/local_http.h"

namespace {

constexpr std::string_view FileScheme = "file://";

std::atomic<HttpBackend*> replacement = nullptr;

// Reads the atomic once, so a SetBackend on another thread cannot turn it null between the test
// and the use.
HttpBackend& NetworkHttp() {
    HttpBackend* backend = replacement;
    return backend ? *backend : CurlHttp();
}

// The rest of the address is the path as it stands, with no escapes.
HttpBackend& FileHttp() {
    static LocalHttp files([](const HttpQuery& query) -> HttpResponse {
        if (auto content = ReadTextFile(query.Url.substr(FileScheme.size())))
            return {.Status = HttpStatus::Ok, .Body = std::move(*content)};
        return {.Error = "The file cannot be read"};
    });
    return files;
}

HttpBackend& BackendFor(const HttpQuery& query) {
    return query.Url.starts_with(FileScheme) ? FileHttp() : NetworkHttp();
}

}  // namespace

std::string HttpStatus::ErrorOf(int status) {
    return status < FirstError ? "" : "HTTP status " + std::to_string(status);
}

HttpRequest Http::Get(std::string url) {
    return Send({.Url = std::move(url)});
}

HttpRequest Http::PostForm(std::string url, const HttpFields& form) {
    HttpQuery query{.Url = std::move(url), .Method = "POST"};
    query.Headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    for (const auto& [name, value] : form)
        query.Body.append(query.Body.empty() ? "" : "&").append(UrlEncode(name)).append("=").append(UrlEncode(value));
    return Send(std::move(query));
}

HttpRequest Http::Send(HttpQuery query) {
    // The choice reads the Url, so it has to come before the query is moved away.
    HttpBackend& backend = BackendFor(query);
    return HttpRequest(backend.Begin(std::move(query)));
}

HttpResponse Http::Perform(const HttpQuery& query) {
    return BackendFor(query).Perform(query);
}

void Http::SetBackend(HttpBackend* backend) {
    replacement = backend;
}

void Http::Poll() {
    FileHttp().Poll();
    NetworkHttp().Poll();
}
