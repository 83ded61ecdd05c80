/*
 * Drives the sandbox from two sides, a loop thread and the HTTP handler, and sends both through
 * WithRules, whose lock lets in one at a time.
 */
#include "sandbox/server/sandbox_server.h"

#include "net/transport/client_setting.h"

namespace sandbox {
namespace {
constexpr u32 IdlePauseMs = 10;
}

// The thread is the last member, so it starts when the rest is built and is stopped and joined
// first.
SandboxServer::SandboxServer(const Options& options)
    : m_Sandbox(options, Clock::System()),
      m_Lines(m_Sandbox),
      m_Http(options.HttpPort(),
             [this](const HttpRequest& request) {
                 return WithRules([&](Sandbox& sandbox) { return sandbox.OnHttp(request); });
             }),
      m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

void SandboxServer::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const bool isBusy = WithRules([this](Sandbox& sandbox) {
            sandbox.Tick();
            m_Lines.Pass(RealTickMs());
            return m_Lines.HasLines();
        });
        // Sleeps outside the lock, so that HTTP requests get in between passes.
        std::this_thread::sleep_for(std::chrono::milliseconds(isBusy ? ClientSetting::SLEEP_TIME : IdlePauseMs));
    }
}

}  // namespace sandbox
