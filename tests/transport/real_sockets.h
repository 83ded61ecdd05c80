// For tests over real sockets and threads.
#pragma once

#include <atomic>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "base/safe_array.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/transport/net_client.h"
#include "net/transport/socket.h"
#include "net/transport/tcp_client.h"
#include "net/transport/udp_client.h"
#include "sandbox/server/sandbox_server.h"

// Tests run side by side, so each looks for ports of its own, below those that the system hands out.
inline std::unique_ptr<sandbox::SandboxServer> StartOnFreePorts(sandbox::Options& options) {
    std::random_device random;
    for (int triesLeft = 20;; --triesLeft) {
        options.portBase = static_cast<u16>(12'000 + random() % 12'000);
        try {
            return std::make_unique<sandbox::SandboxServer>(options);
        } catch (const std::runtime_error&) {
            if (triesLeft == 0)
                throw;
        }
    }
}

// False if the condition has not come true after many seconds.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    for (const u32 start = RealTickMs(); RealTickMs() - start < 30'000; PauseUnlessStopped(1, {})) {
        if (condition())
            return true;
    }
    return false;
}

// Keeps what a client receives, and counts its losses.
class Recorder : public INetHandler {
public:
    bool HasSpace() const override { return m_Received.HasSpace(); }
    bool Handle(ByteView command) override {
        auto decoded = NetCmdHelper::ByteToCmd(command);
        if (!decoded) {
            ++undecodable;
            return false;
        }
        return m_Received.AddItem(std::move(decoded));
    }
    void StateChanged(NetState) override { ++losses; }
    void SendQueueOverflowed() override { ++overflows; }

    // The next command, which has to be of this record.
    template <class Record>
    Record Next() {
        if (!Eventually([&] { return m_Received.HasItem(); })) {
            ADD_FAILURE() << "no command came";
            return Record();
        }
        return m_Received.GetItem()->As<Record>();
    }
    bool HasReceived() const { return m_Received.HasItem(); }

    int losses = 0;
    int overflows = 0;
    std::atomic<int> undecodable = 0;  // Counted on the connection's thread.

private:
    SafeArray<std::unique_ptr<NetCmdBase>> m_Received{16};
};

// Asks the logon server for a ticket over a line of its own, which is then hung up.
inline std::optional<LC_Cmd_AccountOnlyID> AskForTicket(u16 logonPort, const sandbox::Credentials& credentials,
                                                        Recorder& handler) {
    TCPClient logonLine(handler);
    if (!logonLine.Connect("127.0.0.1", logonPort, 0, 0, true))
        return std::nullopt;
    CL_Cmd_AccountLogon logon;
    logon.AccountName = credentials.accountName;
    std::tie(logon.PasswordCrc1, logon.PasswordCrc2, logon.PasswordCrc3) = std::tuple_cat(credentials.digests);
    logonLine.Send(SendCmdPack(logon));
    const auto ticket = handler.Next<LC_Cmd_AccountOnlyID>();
    logonLine.Disconnect();
    return ticket;
}

// Takes the ticket through the gate to the game server, and gives its welcome.
inline std::optional<LC_Cmd_AccountOnlyIDSuccess> EnterGameServer(UDPClient& gameLine,
                                                                  const LC_Cmd_AccountOnlyID& ticket,
                                                                  Recorder& handler) {
    if (!gameLine.Connect("127.0.0.1", ticket.GatePort, ticket.GameIp, ticket.GamePort, true))
        return std::nullopt;
    CL_Cmd_AccountOnlyID enter;
    enter.dwUserID = ticket.dwUserID;
    enter.dwOnlyID = ticket.dwOnlyID;
    gameLine.Send(SendCmdPack(enter));
    const auto accepted = handler.Next<LC_Cmd_AccountOnlyIDSuccess>();
    EXPECT_EQ(accepted.RoleInfo.dwUserID, ticket.dwUserID);
    return accepted;
}

// A TCP port whose server the test plays by hand.
struct ScriptedListener {
    explicit ScriptedListener(const std::string& ip = "127.0.0.1")
        : socket(Socket::Listen(true, SocketAddress::ParseOrThrow(ip, 0))), port(socket.LocalAddress().Port()) {}

    Socket Accept() {
        socket.WaitUntilReadable(30'000, {});
        std::optional<Socket> client = socket.Accept();
        if (!client)
            throw std::runtime_error("no client came");
        return std::move(*client);
    }

    enum class Then { WaitsForTheHangUp, HangsUp };

    // Answers the next client with these bytes, then waits until it hangs up, or hangs up itself. With `cut`, the
    // answer goes in two pieces, cut that many bytes in.
    std::jthread Answer(Bytes bytes, Then then = Then::WaitsForTheHangUp, std::size_t cut = 0) {
        return std::jthread([this, bytes, then, cut](const std::stop_token& stop) {
            Socket client = Accept();
            if (cut > 0 && cut < bytes.size()) {
                client.Send(ByteView(bytes).first(cut));
                PauseUnlessStopped(5, stop);
                client.Send(ByteView(bytes).subspan(cut));
            } else {
                client.Send(bytes);
            }
            std::array<u8, 256> ignored;
            while (then == Then::WaitsForTheHangUp && client.WaitUntilReadable(30'000, stop) &&
                   client.Receive(ignored).size > 0) {
            }
        });
    }

    Socket socket;
    u16 port;
};
