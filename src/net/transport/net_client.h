// The two sides of a connection as the rest of the program sees it: the client that carries commands, and the handler
// to which it reports.
#pragma once

#include <string>

#include "base/types.h"
#include "net/protocol/net_cmd_base.h"

enum class NetState { NET_DISCONNECT, NET_CONNECTED, NET_ERROR };

class INetHandler {
public:
    virtual ~INetHandler() = default;

    // On the connection's thread. While there is no space the connection holds received commands back.
    virtual bool HasSpace() const = 0;
    // On the connection's thread: the bytes of one command. False when they cannot be decoded.
    virtual bool Handle(ByteView command) = 0;

    // On the main thread.
    virtual void StateChanged(NetState state) = 0;
    // On the main thread, from inside Send: the game server has stopped taking commands and one had to be dropped.
    virtual void SendQueueOverflowed() = 0;
};

// One connection. A client is not used again once it has closed.
class INetClient {
public:
    explicit INetClient(INetHandler& handler) : m_Handler(handler) {}
    virtual ~INetClient() = default;

    // Blocks until the line stands or has failed. `newip` and `newport` name the game server behind a gate.
    virtual bool Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) = 0;
    virtual bool IsConnected() const = 0;

    // From any thread: ends the connection, or a Connect that is under way or yet to start, and tells nobody. Once it
    // returns, the handler gets no further command. True when the line was still up.
    virtual bool Close() = 0;

    // The rest is for the main thread.

    // Closes, and reports the loss at once if the line was still up.
    void Disconnect() {
        if (Close()) {
            m_Handler.StateChanged(NetState::NET_DISCONNECT);
        }
    }
    // Reports a loss that the connection has noticed meanwhile.
    virtual void Update() = 0;
    virtual void Send(SendCmdPack pack) = 0;

protected:
    INetHandler& m_Handler;
};
