// A sandbox on real sockets and the real clock. It serves from its construction to its destruction.
#pragma once

#include <mutex>
#include <thread>

#include "sandbox/server/http_server.h"
#include "sandbox/server/line_server.h"

namespace sandbox {

class SandboxServer {
public:
    // Throws when a port is taken or the sandbox's files cannot be read.
    explicit SandboxServer(const Options& options);

    // Calls `use(Sandbox&)` while no thread of the server is inside the rules.
    template <class Use>
    auto WithRules(Use use) {
        const std::lock_guard lock(m_Mutex);
        return use(m_Sandbox);
    }

private:
    void Run(const std::stop_token& stop);

    std::mutex m_Mutex;
    Sandbox m_Sandbox;
    LineServer m_Lines;
    HttpServer m_Http;
    std::jthread m_Thread;
};

}  // namespace sandbox
