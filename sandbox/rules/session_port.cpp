/*
 * Passes a channel's commands to the sandbox and hands out the session's outbox, oldest first.
 */
#include "sandbox/rules/session_port.h"

#include "sandbox/sandbox.h"

namespace sandbox {

SessionPort::SessionPort(Sandbox& sandbox, std::shared_ptr<Session> session)
    : m_Sandbox(sandbox), m_Session(std::move(session)) {}

SessionPort::~SessionPort() {
    // Disconnect clears isOpen, so a session that was cut earlier is not ended twice.
    if (m_Session->isOpen)
        m_Sandbox.Disconnect(*m_Session);
}

bool SessionPort::Deliver(ByteView command) {
    return m_Sandbox.OnCommand(*m_Session, command);
}

std::optional<Bytes> SessionPort::TakeOutgoing(std::size_t prefixSize) {
    if (m_Session->outbox.empty())
        return std::nullopt;
    Bytes command = std::move(m_Session->outbox.front());
    m_Session->outbox.pop_front();
    // Leaves zeroed room for the caller's prefix: with a prefixSize of 2, 10 bytes become 12.
    command.insert(command.begin(), prefixSize, 0);
    return command;
}

}  // namespace sandbox
