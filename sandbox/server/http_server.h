// An HTTP server on loopback that hands every request to one function, on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "sandbox/rules/http.h"

namespace httplib {
class Server;
}

namespace sandbox {

class HttpServer {
public:
    // Listens by the time it returns. Throws when the port is taken.
    HttpServer(u16 port, std::function<HttpReply(const HttpRequest&)> answer);
    ~HttpServer();

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
};

}  // namespace sandbox
