#include "sandbox/testing/memory_client.h"

#include "net/protocol/net_cmd_helper.h"

namespace sandbox {

MemoryClient::MemoryClient(Sandbox& sandbox, bool bTCP, INetHandler& handler)
    : INetClient(handler), m_Sandbox(sandbox), m_Server(bTCP ? Server::Logon : Server::Game) {}

MemoryClient::~MemoryClient() {
    Close();
}

bool MemoryClient::Connect(const std::string&, int port, u32, u16, bool) {
    const Options& options = m_Sandbox.Setup();
    if (!m_Closed && port == (m_Server == Server::Logon ? options.NamedLogonPort() : options.NamedGatePort()))
        m_Session = m_Sandbox.Connect(m_Server);
    return IsConnected();
}

bool MemoryClient::Close() {
    const bool wasConnected = IsConnected();
    if (wasConnected)
        m_Sandbox.Disconnect(*m_Session);
    m_Session.reset();
    m_Closed = true;
    return wasConnected;
}

void MemoryClient::Update() {
    while (IsConnected() && !m_Session->outbox.empty() && m_Handler.HasSpace()) {
        const bool decoded = m_Handler.Handle(m_Session->outbox.front());
        m_Session->outbox.pop_front();
        if (!decoded && m_Server == Server::Logon)
            m_Sandbox.Disconnect(*m_Session);  // A stream does not recover from that; datagrams do.
    }
    if (m_Session && !m_Session->isOpen) {
        m_Session.reset();
        m_Handler.StateChanged(NetState::NET_DISCONNECT);
    }
}

void MemoryClient::Send(SendCmdPack pack) {
    if (const auto bytes = NetCmdHelper::CmdToBytes(pack); bytes && IsConnected())
        m_Sandbox.OnCommand(*m_Session, *bytes);
}

}  // namespace sandbox
