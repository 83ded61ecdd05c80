// For tests over real sockets and threads.
#pragma once

#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "net/transport/socket.h"
#include "sandbox/server/sandbox_server.h"

// Tests run side by side, so each looks for ports of its own, below those that the system hands out.
inline std::unique_ptr<sandbox::SandboxServer> StartOnFreePorts(sandbox::Options& options) {
    std::random_device random;
    for (int triesLeft = 20;; --triesLeft) {
        options.portBase = static_cast<u16>(12'000 + random() % 12'000);
        try {
            return std::make_unique<sandbox::SandboxServer>(options);
        } catch (const std::runtime_error&) {
            if (triesLeft == 0)
                throw;
        }
    }
}

// False if the condition has not come true after many seconds.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    for (const u32 start = RealTickMs(); RealTickMs() - start < 30'000; PauseUnlessStopped(1, {})) {
        if (condition())
            return true;
    }
    return false;
}

// A TCP port whose server the test plays by hand.
struct ScriptedListener {
    explicit ScriptedListener(const std::string& ip = "127.0.0.1")
        : socket(Socket::Listen(true, SocketAddress::ParseOrThrow(ip, 0))), port(socket.LocalAddress().Port()) {}

    Socket Accept() {
        socket.WaitUntilReadable(30'000, {});
        std::optional<Socket> client = socket.Accept();
        if (!client)
            throw std::runtime_error("no client came");
        return std::move(*client);
    }

    // Answers the next client with these bytes, then waits until it hangs up.
    std::jthread Answer(Bytes bytes) {
        return std::jthread([this, bytes](const std::stop_token& stop) {
            Socket client = Accept();
            client.Send(bytes);
            std::array<u8, 256> ignored;
            while (client.WaitUntilReadable(30'000, stop) && client.Receive(ignored).size > 0) {
            }
        });
    }

    Socket socket;
    u16 port;
};
