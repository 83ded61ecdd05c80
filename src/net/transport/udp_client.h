// The connections to the game server, which lead through a gate: a short TCP exchange gives a ticket and a port, and
// a hello over UDP hands the ticket in.
#pragma once

#include "net/transport/gate_handshake.h"
#include "net/transport/line_words.h"
#include "net/transport/socket_client.h"

class GateClient : public SocketClient {
public:
    // The resending cannot wait for frames, so the thread always starts.
    bool Connect(const std::string& ip, int port, u32 newip, u16 newport, bool bThread) final;

protected:
    // How a dialect paces its handshake, in milliseconds.
    struct Pace {
        u32 helloInterval;
        int confirmations;
        u32 confirmationPause;
        bool logsConfirmationErrors;
    };

    GateClient(INetHandler& handler, u32 sendSlots, Pace pace) : SocketClient(handler, sendSlots), m_Pace(pace) {}

private:
    std::optional<Socket> Dial(const Destination& destination, const std::stop_token& stop) final;
    static std::optional<GateReply> FetchTicket(const SocketAddress& gate, const std::stop_token& stop);
    bool Greet(Socket& socket, const GateHello& hello, const std::stop_token& stop) const;
    void Confirm(Socket& socket, const std::stop_token& stop) const;

    Pace m_Pace;
};

class UDPClient final : public GateClient {
public:
    explicit UDPClient(INetHandler& handler);

    // Accepts bytes from a caller and has no use for them: the client's own thread does all the receiving.
    static bool RecvData(ByteView, Socket&) { return true; }

private:
    std::unique_ptr<Channel> MakeChannel(Link& link, CommandPort& port, u32 now) override;
    void OnSendQueueFull() override { m_Handler.SendQueueOverflowed(); }
};

// For a gate that sends commands in batches and wants to know whether the player sits at a table.
class NewUDPClient final : public GateClient {
public:
    explicit NewUDPClient(INetHandler& handler);
    ~NewUDPClient() override;

    void JoinScene(bool atTable);

private:
    std::unique_ptr<Channel> MakeChannel(Link& link, CommandPort& port, u32 now) override;

    std::atomic<u32> m_InSceneMask = AnswerBit;
};
