// A session as the channel at the server's end of its line sees it: commands go to the rules, and the session's
// outbox is what the channel sends. The session ends with the port.
#pragma once

#include <memory>

#include "net/transport/channel.h"
#include "sandbox/rules/session.h"

namespace sandbox {

class Sandbox;

class SessionPort final : public CommandPort {
public:
    SessionPort(Sandbox& sandbox, std::shared_ptr<Session> session);
    // A session that is still open ends here, so the sandbox has to outlive the open ones.
    ~SessionPort() override;

    bool IsOpen() const { return m_Session->isOpen; }
    bool CanDeliver() const override { return true; }
    bool Deliver(ByteView command) override;
    std::optional<Bytes> TakeOutgoing(std::size_t prefixSize) override;

private:
    Sandbox& m_Sandbox;
    std::shared_ptr<Session> m_Session;
};

}  // namespace sandbox
