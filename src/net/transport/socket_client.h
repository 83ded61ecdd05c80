// What the clients over real sockets share: the send queue, and the thread that runs a channel once a millisecond.
// A subclass dials and chooses the channel.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "base/safe_array.h"
#include "net/transport/net_client.h"
#include "net/transport/socket.h"

class SocketClient : public INetClient {
public:
    ~SocketClient() override;

    // Without `bThread` the channel makes one pass in each Update instead.
    bool Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) override;
    bool IsConnected() const final { return m_bConnected; }
    bool Close() final;
    void Update() final;
    void Send(SendCmdPack pack) final;

    // No transport measures its round trip; the table times its own bullets instead.
    u32 Ping() const { return 0; }

protected:
    struct Destination {
        std::string ip;
        int port = 0;
        u32 gameIp = 0;
        u16 gamePort = 0;
    };

    SocketClient(INetHandler& handler, u32 sendSlots);

    // Blocks until the socket is ready for commands, the attempt has failed, or a stop is requested.
    virtual std::optional<Socket> Dial(const Destination& destination, const std::stop_token& stop) = 0;
    virtual std::unique_ptr<Channel> MakeChannel(Link& link, CommandPort& port, u32 now) = 0;
    virtual void OnSendQueueFull() {}

    // A refusal takes as long as no answer would, which spaces the tries of a reconnect while a server restarts.
    static bool ConnectStream(Socket& socket, const SocketAddress& peer, const std::stop_token& stop, bool logRefusal);

private:
    class Port final : public CommandPort {
    public:
        Port(INetHandler& handler, SafeArray<SendCmdPack>& sendList) : m_Handler(handler), m_SendList(sendList) {}

        bool CanDeliver() const override { return m_Handler.HasSpace(); }
        bool Deliver(ByteView command) override { return m_Handler.Handle(command); }
        std::optional<Bytes> TakeOutgoing(std::size_t prefixSize) override;

    private:
        INetHandler& m_Handler;
        SafeArray<SendCmdPack>& m_SendList;
    };

    bool Pass();

    SafeArray<SendCmdPack> m_SendList;
    Port m_Port;
    std::atomic<bool> m_bConnected = false;
    std::atomic<bool> m_bNotify = false;  // The line was lost and the main thread has not yet said so.
    std::stop_source m_Stop;

    // Keeps the end of Connect and Close apart. While the thread runs, the socket and the channel are its alone.
    std::mutex m_Mutex;
    Socket m_Socket;
    std::unique_ptr<Channel> m_Channel;
    std::thread m_Thread;
};
