#include "sandbox/server/http_server.h"

#include <cerrno>
#include <system_error>

#include <httplib.h>

#include "sandbox/rules/options.h"

namespace sandbox {
namespace {

constexpr std::size_t MaxBodySize = 1 << 20;
constexpr int ServiceUnavailable = 503;
constexpr int Ok = 200;

// The library's own choice would let a second sandbox share the port unnoticed.
void AllowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

}  // namespace

HttpServer::HttpServer(u16 port, std::function<HttpReply(const HttpRequest&)> answer)
    : m_Server(std::make_unique<httplib::Server>()) {
    const auto handle = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = answer(HttpRequest(request.method, request.target, request.body));
        // A success is left to the library, which makes it a partial one when a range was asked for.
        if (reply.status != Ok)
            response.status = reply.status == 0 ? ServiceUnavailable : reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    m_Server->Get(".*", handle).Post(".*", handle);
    m_Server->set_socket_options(AllowQuickRestart).set_payload_max_length(MaxBodySize);
    m_Server->set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
    errno = 0;
    if (!m_Server->bind_to_port(Options::Host, port)) {
        // The library closes the socket whose bind failed, which leaves the bind's reason in errno.
        const std::string what = "cannot listen on port " + std::to_string(port);
        if (const int reason = errno)
            throw std::system_error(reason, std::generic_category(), what);
        throw std::runtime_error(what);
    }

    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running())  // A stop that came sooner would be ignored.
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    m_Server->stop();
    m_Thread.join();
}

}  // namespace sandbox
