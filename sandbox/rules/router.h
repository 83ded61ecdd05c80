// Which handler answers which command, interface code and path. Features fill it through their own On... methods.
// Claiming something twice throws, since two answers to one request would be a fault that is hard to see.
#pragma once

#include <functional>
#include <map>

#include "net/protocol/net_cmd_base.h"
#include "sandbox/rules/http.h"

namespace sandbox {

class Session;
struct Account;

class Router {
public:
    using CommandHandler = std::function<void(Session&, const NetCmdBase&)>;
    using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

    struct WebHandler {
        bool needsLogin = true;
        // The account is null exactly when no login is needed.
        std::function<WebReply(Account*, const Json& parameters)> answer;
    };

    void AddCommand(NetCmdType type, CommandHandler handler);
    void AddWeb(const std::string& code, WebHandler handler);
    // A path that ends in '*' takes every path that begins with the rest of it; the longest match holds.
    void AddHttp(const std::string& method, const std::string& path, HttpHandler handler);

    const CommandHandler* FindCommand(NetCmdType type) const;
    const WebHandler* FindWeb(const std::string& code) const;
    const HttpHandler* FindHttp(const HttpRequest& request) const;

private:
    std::map<NetCmdType, CommandHandler> m_Commands;
    std::map<std::string, WebHandler> m_Web;
    std::map<std::string, HttpHandler> m_Http;
};

}  // namespace sandbox
