#include "net/transport/socket_client.h"

#include <system_error>

#include "base/log.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/transport/client_setting.h"

SocketClient::SocketClient(INetHandler& handler, u32 sendSlots)
    : INetClient(handler), m_SendList(sendSlots), m_Port(handler, m_SendList) {}

SocketClient::~SocketClient() {
    Close();
}

bool SocketClient::Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) {
    auto socket = Dial({ip, port, newip, newport}, m_Stop.get_token());

    const std::lock_guard lock(m_Mutex);
    if (!socket || m_Stop.stop_requested() || m_Channel) {
        return false;
    }
    m_Socket = std::move(*socket);
    m_Channel = MakeChannel(m_Socket, m_Port, RealTickMs());
    m_bConnected = true;
    if (bThread) {
        m_Thread = std::thread([this] {
            while (Pass()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ClientSetting::SLEEP_TIME));
            }
        });
    }
    return true;
}

bool SocketClient::ConnectStream(Socket& socket, const SocketAddress& peer, const std::stop_token& stop,
                                 bool logRefusal) {
    const u32 start = RealTickMs();
    try {
        return socket.Connect(peer, ClientSetting::CONNECT_WAIT, stop);
    } catch (const std::system_error& error) {
        if (logRefusal) {
            LogError("{}", error.what());
        }
    }
    PauseUnlessStopped(ClientSetting::CONNECT_WAIT - std::min(ClientSetting::CONNECT_WAIT, RealTickMs() - start), stop);
    return false;
}

bool SocketClient::Pass() {
    if (!m_bConnected) {
        return false;
    }
    if (m_Channel->Pass(RealTickMs())) {
        return true;
    }
    if (m_bConnected.exchange(false)) {
        m_bNotify = true;
    }
    m_Socket.CloseSocket();
    return false;
}

bool SocketClient::Close() {
    const std::lock_guard lock(m_Mutex);
    m_Stop.request_stop();
    const bool wasConnected = m_bConnected.exchange(false);
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    m_Socket.CloseSocket();
    return wasConnected;
}

void SocketClient::Update() {
    if (const std::unique_lock lock(m_Mutex, std::try_to_lock); lock && !m_Thread.joinable()) {
        Pass();
    }
    if (m_bNotify.exchange(false)) {
        m_Handler.StateChanged(NetState::NET_DISCONNECT);
    }
}

void SocketClient::Send(SendCmdPack pack) {
    if (m_SendList.HasSpace()) {
        m_SendList.AddItem(std::move(pack));
        return;
    }
    LogError("发送命令队列已满");
    OnSendQueueFull();
}

std::optional<Bytes> SocketClient::Port::TakeOutgoing(std::size_t prefixSize) {
    if (!m_SendList.HasItem()) {
        return std::nullopt;
    }
    return NetCmdHelper::CmdToBytes(m_SendList.GetItem(), prefixSize);
}
