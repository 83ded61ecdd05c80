// Requests and replies of the sandbox's HTTP side, apart from any server.
#pragma once

#include <map>
#include <string>

#include "base/json.h"

namespace sandbox {

struct HttpRequest {
    // `address` may be a whole URL; its host and port are not looked at. `body` is a URL-encoded form.
    HttpRequest(std::string method, std::string_view address, std::string_view body = {});

    // Empty for a field that is not there.
    std::string Field(const std::string& name) const;

    std::string method;  // "GET" or "POST".
    std::string path;
    std::map<std::string, std::string> fields;  // Of the query and the form.
};

struct HttpReply {
    static HttpReply Xml(std::string text) { return {200, std::move(text), "application/xml"}; }
    static HttpReply Text(std::string text) { return {200, std::move(text), "text/plain; charset=utf-8"}; }
    static HttpReply Of(const Json& json) { return {200, json.Dump(), "application/json"}; }
    static HttpReply NotFound() { return {404, "Not found", "text/plain"}; }
    static HttpReply NoAnswer() { return {}; }

    int status = 0;  // 0 when a test has made the sandbox unreachable.
    std::string body;
    std::string contentType;
};

// What a handler of the web service answers: the envelope's data, or the message that the player is shown.
class WebReply {
public:
    WebReply(const Json& data);
    // `code` is the refusal's own, where the client tells one refusal from another.
    static WebReply Refused(std::string_view message, std::string_view code = "9999");

    const Json& Envelope() const { return m_Envelope; }

private:
    WebReply() = default;

    Json m_Envelope;
};

// The form that every request to the web service posts.
namespace WebForm {

constexpr const char* Path = "/tarvogame/center/dispatchs";
// The login key of a request that is made before there is one.
constexpr const char* NoLoginKey = "@";

// What the field "sign" has to be, given the request's other fields.
std::string Signature(const HttpRequest& request);

}  // namespace WebForm

}  // namespace sandbox
