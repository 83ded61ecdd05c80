/*
 * Keeps three separate tables, for commands, web codes and HTTP routes, all filled through Claim.
 * Finding returns a pointer into a table, or null when nothing is claimed.
 */
#include "sandbox/rules/router.h"

#include <stdexcept>

#include "base/containers.h"

namespace sandbox {
namespace {

template <class Key, class Handler>
void Claim(std::map<Key, Handler>& handlers, const Key& key, Handler handler, const std::string& name) {
    // When the key is taken, emplace leaves the first handler in place and reports false.
    if (!handlers.emplace(key, std::move(handler)).second)
        throw std::logic_error("two features of the sandbox answer " + name);
}

}  // namespace

void Router::AddCommand(NetCmdType type, CommandHandler handler) {
    Claim(m_Commands, type, std::move(handler), CmdName(type));
}

void Router::AddWeb(const std::string& code, WebHandler handler) {
    Claim(m_Web, code, std::move(handler), code);
}

void Router::AddHttp(const std::string& method, const std::string& path, HttpHandler handler) {
    const std::string route = method + " " + path;
    Claim(m_Http, route, std::move(handler), route);
}

const Router::CommandHandler* Router::FindCommand(NetCmdType type) const {
    return Find(m_Commands, type);
}

const Router::WebHandler* Router::FindWeb(const std::string& code) const {
    return Find(m_Web, code);
}

const Router::HttpHandler* Router::FindHttp(const HttpRequest& request) const {
    std::string route = request.method + " " + request.path;
    const HttpHandler* handler = Find(m_Http, route);
    for (; !handler && !route.empty(); route.pop_back())
        handler = Find(m_Http, route + "*");
    return handler;
}

}  // namespace sandbox
