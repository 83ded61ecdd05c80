#include "net/net_services.h"

#include <utility>

#include "base/callback.h"
#include "base/log.h"
#include "base/utility.h"
#include "core/logic/logic_manager.h"
#include "core/native_interface.h"
#include "core/spend_guard.h"
#include "core/string_table.h"
#include "core/windows/sent_requests.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/transport/tcp_client.h"
#include "net/transport/udp_client.h"

namespace {

constexpr u32 ReceiveSlots = 256;
constexpr std::size_t SubCmdOffset = 2;
constexpr std::size_t MainCmdOffset = 3;

std::shared_ptr<INetClient> MakeSocketClient(bool bTCP, INetHandler& handler) {
    if (bTCP) {
        return std::make_shared<TCPClient>(handler);
    }
    return std::make_shared<UDPClient>(handler);
}

void CloseQuietly(const std::shared_ptr<INetClient>& client) {
    if (client) {
        client->Close();
    }
}

u8 ByteOrZero(ByteView bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0;
}

}  // namespace

NetServices::NetServices() : ClientFactory(MakeSocketClient), m_CmdList(ReceiveSlots) {}

NetServices::~NetServices() {
    CloseQuietly(m_Dialling);
    CloseQuietly(m_TCPClient);
}

void NetServices::GlobalInit() {
    SetCmdHandler(nullptr);
}

void NetServices::ClearCmd() {
    m_CmdList.Clear();
}

// The session ends, or the stage does: what the old line did is no longer anyone's to mend.
void NetServices::ClearCmdAndHandler() {
    SetCmdHandler(nullptr);
    ClearCmd();
    m_LostBetweenStages = false;
}

std::shared_ptr<INetClient> NetServices::TcpClient() const {
    const std::lock_guard lock(m_Mutex);
    return m_TCPClient;
}

bool NetServices::IsConnected() const {
    const auto client = TcpClient();
    return client && client->IsConnected();
}

bool NetServices::Connect(bool bTCP, const std::string& ip, u16 port, u32 newip, u16 newport) {
    if (IsConnected()) {
        LogError("TCP is connected.");
        return false;
    }
    const auto client = ClientFactory(bTCP, *this);
    std::unique_lock lock(m_Mutex);
    const auto superseded = std::exchange(m_Dialling, client);
    const auto previous = m_TCPClient;
    lock.unlock();

    // The queue of received commands takes one producer at a time.
    CloseQuietly(superseded);
    CloseQuietly(previous);
    const bool connected = client->Connect(ip, port, newip, newport, true);

    lock.lock();
    if (m_Dialling != client) {
        return false;  // Whoever took it away has closed it.
    }
    m_TCPClient = std::move(m_Dialling);
    return connected;
}

void NetServices::Disconnect() {
    std::unique_lock lock(m_Mutex);
    const auto dialling = std::move(m_Dialling);
    const auto client = std::move(m_TCPClient);
    lock.unlock();

    CloseQuietly(dialling);
    if (client) {
        client->Disconnect();
    }
}

void NetServices::Send(const NetCmdBase& command) {
    // Our own reference keeps the client alive should a full queue log the player off.
    const auto client = TcpClient();
    if (command.CmdType != 0 && client && client->IsConnected()) {
        client->Send(SendCmdPack(command));
        SentRequests::Count(CmdName(command.GetCmdType()));
    }
}

void NetServices::SendQueueOverflowed() {
    LogicManager::Instance().LogOff();
}

bool NetServices::HasSpace() const {
    return m_CmdList.HasSpace();
}

bool NetServices::Handle(ByteView command) {
    auto decoded = NetCmdHelper::ByteToCmd(command);
    if (!decoded) {
        const std::lock_guard lock(m_Mutex);
        m_Undecodable.push_back({ByteOrZero(command, MainCmdOffset), ByteOrZero(command, SubCmdOffset)});
        return false;
    }
    if (decoded->GetCmdType() != CMD_HEARTBEAT) {
        m_CmdList.AddItem({std::move(decoded), Utility::GetTickCount()});
    }
    return true;
}

void NetServices::ReportUndecodable() {
    std::unique_lock lock(m_Mutex);
    const auto commands = std::exchange(m_Undecodable, {});
    lock.unlock();

    for (const auto [mainCmd, subCmd] : commands) {
        LogError("{}:{}:{}", StringTable::GetString("cmd_error"), mainCmd, subCmd);
        NativeInterface::ShowMsgAndExit("cmd_error", subCmd);
    }
}

bool NetServices::Update(f32) {
    if (const auto client = TcpClient()) {
        client->Update();
    }
    ReportUndecodable();
    if (CmdHandler() && std::exchange(m_LostBetweenStages, false)) {
        CmdHandler()->StateChanged(NetState::NET_DISCONNECT);
    }
    if (!CmdHandler() || !CmdHandler()->CanProcessCmd()) {
        return true;
    }
    while (CmdHandler() && m_CmdList.HasItem()) {
        const NetCmdPack pack = m_CmdList.GetItem();
        Guarded("handling a command", [&] { Dispatch(pack); });
    }
    return true;
}

void NetServices::Dispatch(const NetCmdPack& pack) {
    SpendGuard::Received(static_cast<u16>(pack.cmd->GetCmdType()));
    if (!CmdHandler()->Handle(pack) && !OfferToAvatarService(pack) && FinalHandler()) {
        FinalHandler()->Handle(pack);
    }
}

void NetServices::StateChanged(NetState state) {
    if (state != NetState::NET_DISCONNECT) {
        return;
    }
    SpendGuard::LineLost();
    if (CmdHandler()) {
        CmdHandler()->StateChanged(state);
    } else if (TcpClient()) {
        // The line went on its own while one stage had let go and the next had not yet taken over, as when a player
        // leaves a table: otherwise nobody would mend it, and every request would wait in vain. A Disconnect has
        // already let go of its client.
        m_LostBetweenStages = true;
    }
    if (FinalHandler()) {
        FinalHandler()->StateChanged(state);
    }
}
