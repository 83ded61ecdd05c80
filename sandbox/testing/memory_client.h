// A connection that leads straight into a sandbox in the same process, for tests that run on one thread. Commands are
// really encoded and decoded. What is sent reaches the rules at once; their answers arrive at the next Update.
#pragma once

#include "net/transport/net_client.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class MemoryClient final : public INetClient {
public:
    MemoryClient(Sandbox& sandbox, bool bTCP, INetHandler& handler);
    ~MemoryClient() override;

    // Fails for any port but the one on which the sandbox would listen.
    bool Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) override;
    bool IsConnected() const override { return m_Session && m_Session->isOpen; }
    bool Close() override;
    void Update() override;
    void Send(SendCmdPack pack) override;

private:
    Sandbox& m_Sandbox;  // Touched only while the session is open, so the sandbox may be destroyed first.
    Server m_Server;
    std::shared_ptr<Session> m_Session;
    bool m_Closed = false;
};

}  // namespace sandbox
