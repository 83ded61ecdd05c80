// A connection that leads straight into a sandbox in the same process, for tests that run on one thread. Commands are
// really encoded and decoded. What is sent reaches the rules at once; their answers arrive at the next Update.
// The logon server's line is a byte stream with a channel at each end, as over a socket, so that the client frames,
// waits and gives up as in play, and the wiretap can spoil what the server sends.
#pragma once

#include <deque>
#include <optional>

#include "net/transport/net_client.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class MemoryClient final : public INetClient {
public:
    MemoryClient(Sandbox& sandbox, bool bTCP, INetHandler& handler);
    ~MemoryClient() override;

    // Fails for any port but the one on which the sandbox would listen.
    bool Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) override;
    bool IsConnected() const override;
    bool Close() override;
    void Update() override;
    void Send(SendCmdPack pack) override;

private:
    class Stream;

    void UpdateStream();
    // True while the sandbox is dark; after a while the line is lost.
    bool IsSilent();

    Sandbox& m_Sandbox;  // Touched only while the session is open, so the sandbox may be destroyed first.
    Server m_Server;
    std::shared_ptr<Session> m_Session;
    std::unique_ptr<Stream> m_Stream;
    std::deque<Bytes> m_HeldBack;  // Sent in the dark, for when the game server can be reached again.
    std::optional<u32> m_DarkSince;
    bool m_Closed = false;
};

}  // namespace sandbox
