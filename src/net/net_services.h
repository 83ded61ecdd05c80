// The one front of the network. It owns the current connection, sends commands through it, queues what it receives,
// and on the main thread offers each command to the current handler, then the avatar service, then the final handler.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/hook.h"
#include "base/safe_array.h"
#include "base/singleton.h"
#include "net/cmd_handler.h"

class NetServices final : public Singleton<NetServices>, public INetHandler {
public:
    // The avatar service's turn at a command that the current handler declined. True when it consumed it.
    static inline Hook<bool(const NetCmdPack& pack)> OfferToAvatarService;

    // Makes the client of each Connect. Real sockets, unless a test puts something else here beforehand.
    std::function<std::shared_ptr<INetClient>(bool bTCP, INetHandler& handler)> ClientFactory;

    NetServices();
    ~NetServices() override;

    void GlobalInit();
    // Raises a lost connection, then dispatches the commands that wait. A loss that came while no stage handled the
    // commands, between two stages, is raised to the next one here.
    bool Update(f32 delta);

    ICmdHandler* CmdHandler() const { return m_Handler.Get(); }
    void SetCmdHandler(ICmdHandler* handler) { m_Handler.Set(handler); }
    ICmdHandler* FinalHandler() const { return m_FinalHandler.Get(); }
    void SetFinalHandler(ICmdHandler* handler) { m_FinalHandler.Set(handler); }
    void ClearCmd();
    void ClearCmdAndHandler();

    // Blocks for seconds, so it belongs in a background job. TCP leads to the logon server; otherwise `ip` and `port`
    // are the gate's and `newip` and `newport` the game server's. A Disconnect or a later Connect makes it fail early.
    bool Connect(bool bTCP, const std::string& ip, u16 port, u32 newip = 0, u16 newport = 0);
    // If the line was still up, the handlers hear of its loss before this returns.
    void Disconnect();
    // From any thread.
    bool IsConnected() const;
    std::shared_ptr<INetClient> TcpClient() const;

    // Sends a copy of the record under the number that it carries. Without a connection it is dropped.
    void Send(const NetCmdBase& command);

    bool HasSpace() const override;
    // Whether received commands wait for their handler.
    bool HasCommands() const { return m_CmdList.HasItem(); }
    bool Handle(ByteView command) override;
    void StateChanged(NetState state) override;
    void SendQueueOverflowed() override;

private:
    struct Undecodable {
        u8 mainCmd;
        u8 subCmd;
    };

    void ReportUndecodable();
    void Dispatch(const NetCmdPack& pack);

    CmdHandlerSlot m_Handler;
    CmdHandlerSlot m_FinalHandler;
    SafeArray<NetCmdPack> m_CmdList;

    // Never held while a client is called.
    mutable std::mutex m_Mutex;
    std::vector<Undecodable> m_Undecodable;  // Texts and messages belong to the main thread, so these wait for it.
    std::shared_ptr<INetClient> m_TCPClient;
    std::shared_ptr<INetClient> m_Dialling;  // The client of the Connect that is under way.
    bool m_LostBetweenStages = false;        // Main thread only.
};
