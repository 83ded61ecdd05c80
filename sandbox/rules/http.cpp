/*
 * Takes a request apart into a path and one map of decoded fields, wraps web answers in their
 * envelope, and computes the signature that the web service compares with a request's "sign".
 */
#include "sandbox/rules/http.h"

#include "base/containers.h"
#include "base/digest.h"
#include "base/text.h"

namespace sandbox {
namespace {

void ReadFields(std::string_view form, std::map<std::string, std::string>& fields) {
    for (const std::string& pair : Split(form, '&', EmptyPieces::Drop)) {
        const std::size_t equals = pair.find('=');
        // Split before decoding, so an encoded '&' or '=' stays part of its value. The last of
        // several equal names wins: "a=1&b&a=2" gives a = "2" and b = "".
        fields[UrlDecode(pair.substr(0, equals))] = equals == pair.npos ? "" : UrlDecode(pair.substr(equals + 1));
    }
}

}  // namespace

HttpRequest::HttpRequest(std::string method, std::string_view address, std::string_view body)
    : method(std::move(method)) {
    // The query goes first, so that slashes inside it cannot be taken for the path.
    if (const std::size_t query = address.find('?'); query != address.npos) {
        ReadFields(address.substr(query + 1), fields);
        address = address.substr(0, query);
    }
    if (IsWebAddress(address)) {
        const std::size_t slash = address.find('/', address.find("//") + 2);
        address = slash == address.npos ? "/" : address.substr(slash);
    }
    path = address;
    // Read after the query, so a form field replaces a query field of the same name.
    ReadFields(body, fields);
}

std::string HttpRequest::Field(const std::string& name) const {
    const std::string* value = Find(fields, name);
    return value ? *value : "";
}

WebReply::WebReply(const Json& data) : m_Envelope(Json::Object({{"code", "0000"}, {"msg", "OK"}, {"data", data}})) {}

WebReply WebReply::Refused(std::string_view message, std::string_view code) {
    WebReply reply;
    // A refusal has no "data" member at all.
    reply.m_Envelope = Json::Object({{"code", code}, {"msg", message}});
    return reply;
}

// The order of the names is part of the signature, and a missing field still adds its name with an
// empty value.
std::string WebForm::Signature(const HttpRequest& request) {
    std::string pairs;
    for (const std::string name :
         {"appkey", "bizparams", "interno", "timestamp", "vid", "version", "loginkey", "language"})
        pairs += name + "=" + request.Field(name) + "$@";

    // The key and the time are wrapped around the pairs in two halves that overlap.
    const std::string wrap = request.Field("appkey") + request.Field("timestamp");
    const std::size_t half = wrap.size() / 2;
    // For "abcdef" and "1234", half is 5, so "abcdef" goes before the pairs and "ef1234" after
    // them. The test for 0 keeps the unsigned subtraction from wrapping when both fields are
    // empty.
    return Md5Hex(wrap.substr(0, half + 1) + pairs + wrap.substr(half > 0 ? half - 1 : 0));
}

}  // namespace sandbox
