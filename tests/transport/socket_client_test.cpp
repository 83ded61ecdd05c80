#include <future>

#include <gmock/gmock.h>

#include "net/protocol/commands/logon.h"
#include "net/protocol/net_cmd_helper.h"
#include "net/transport/tcp_client.h"
#include "net/transport/tcp_ping.h"
#include "net/transport/udp_client.h"
#include "sandbox/testing/peer.h"
#include "tests/support/expected_errors.h"
#include "tests/transport/real_sockets.h"

using sandbox::Sandbox;

namespace {

constexpr const char* Loopback = "127.0.0.1";

class RealSockets : public testing::Test {
protected:
    // Walks a new guest through the logon server and the gate, then over a cut line and back in.
    void PlayARound() {
        const auto credentials =
            server->WithRules([](Sandbox& rules) { return sandbox::Peer(rules).Me().credentials; });
        Recorder handler;
        const auto ticket = AskForTicket(options.LogonPort(), credentials, handler);
        ASSERT_TRUE(ticket);
        EXPECT_EQ(handler.losses, 1);

        UDPClient gameLine(handler);
        const auto accepted = EnterGameServer(gameLine, *ticket, handler);
        ASSERT_TRUE(accepted);
        gameLine.Disconnect();
        gameLine.Update();
        EXPECT_EQ(handler.losses, 2);

        Recorder again;
        UDPClient secondLine(again);
        ASSERT_TRUE(secondLine.Connect(Loopback, ticket->GatePort, ticket->GameIp, ticket->GamePort, true));
        CL_Cmd_ResetLogonGameServer resume;
        resume.UserID = ticket->dwUserID;
        resume.RandID = accepted->RandID;
        secondLine.Send(SendCmdPack(resume));
        EXPECT_EQ(again.Next<LC_Cmd_AccountOnlyIDSuccess>().RoleInfo.dwUserID, ticket->dwUserID);
    }

    sandbox::Options options;
    std::unique_ptr<sandbox::SandboxServer> server = StartOnFreePorts(options);
};

TEST_F(RealSockets, SeveralClientsLogOnDisconnectAndReconnectAtOnce) {
    std::vector<std::jthread> players;
    players.reserve(4);
    for (int i = 0; i < 4; ++i)
        players.emplace_back([this] { EXPECT_NO_THROW(PlayARound()); });
}

TEST_F(RealSockets, AServerThatHasGoneIsReportedOnceOnTheMainThread) {
    Recorder tcpHandler, udpHandler;
    TCPClient tcp(tcpHandler);
    UDPClient udp(udpHandler);
    ASSERT_TRUE(tcp.Connect(Loopback, options.LogonPort(), 0, 0, true));
    ASSERT_TRUE(udp.Connect(Loopback, options.GatePort(), 0, 0, true));
    server.reset();

    // Sending into the closed stream must not raise a signal.
    ASSERT_TRUE(Eventually([&] { return !tcp.IsConnected() && !udp.IsConnected(); }));
    EXPECT_EQ(tcpHandler.losses + udpHandler.losses, 0);
    for (INetClient* client : std::initializer_list<INetClient*>{&tcp, &udp}) {
        ASSERT_TRUE(Eventually([&] {
            client->Update();
            return (client == &tcp ? tcpHandler : udpHandler).losses > 0;
        }));
        client->Update();
        client->Disconnect();
    }
    EXPECT_EQ(tcpHandler.losses, 1);
    EXPECT_EQ(udpHandler.losses, 1);
}

TEST_F(RealSockets, ACommandThatCannotBeEncodedUsesUpNoId) {
    const ExpectedErrors errors{"未注册的类型:", "Unregister cmd type:"};
    struct Unregistered : NetCmdBase {};
    SendCmdPack broken;
    broken.Cmd = std::make_shared<Unregistered>();

    Recorder handler;
    UDPClient client(handler);
    ASSERT_TRUE(client.Connect(Loopback, options.GatePort(), 0, 0, true));
    client.Send(broken);
    client.Send(SendCmdPack(CL_Cmd_AccountOnlyID()));
    handler.Next<LC_Cmd_AccountOnlyIDFailed>();
}

TEST_F(RealSockets, TheGateIgnoresStrangersAndOpensOnlyForATicket) {
    const SocketAddress gate = SocketAddress::ParseOrThrow(Loopback, options.GatePort());
    Socket stranger = Socket::CreateSocket(false, gate);
    for (const Bytes& datagram : {GateHello{{1, 2}}.Encode(), Bytes{2, 0, 0, 0, 9}, Bytes{}, Bytes(9000, 7)})
        stranger.SendTo(datagram, gate);

    Recorder handler;
    EXPECT_TRUE(NewUDPClient(handler).Connect(Loopback, options.GatePort(), 0, 0, true));
    EXPECT_FALSE(stranger.WaitUntilReadable(10, {}));
}

TEST(SocketClient, AFullSendQueueDropsTheCommandAndOnlyTheGameLineRaisesTheAlarm) {
    const auto fill = [](INetClient&& client, int room) {
        for (int i = 0; i < room; ++i)
            client.Send(SendCmdPack(CL_Cmd_AccountOnlyID()));
        const ExpectedErrors errors{"发送命令队列已满"};
        client.Send(SendCmdPack(CL_Cmd_AccountOnlyID()));
    };
    Recorder handler;
    fill(TCPClient(handler), 127);
    fill(NewUDPClient(handler), 63);
    EXPECT_EQ(handler.overflows, 0);
    fill(UDPClient(handler), 255);
    EXPECT_EQ(handler.overflows, 1);
}

TEST(SocketClient, AnOversizedFrameIsReportedAsALostConnection) {
    const ExpectedErrors errors{"A command of 8193 bytes"};
    for (const bool threaded : {true, false}) {
        ScriptedListener listener;
        const auto server = listener.Answer({0x04, 0x00, 0x07, 0x01, 0x01, 0x20, 0x07, 0x01});
        Recorder handler;
        TCPClient client(handler);
        ASSERT_TRUE(client.Connect(Loopback, listener.port, 0, 0, threaded));
        EXPECT_TRUE(Eventually([&] {
            client.Update();
            return handler.losses == 1;
        }));
        handler.Next<LC_Cmd_AccountOnlyIDFailed>();
    }
}

TEST(SocketClient, TheFamilyOfTheSocketIsThatOfTheAddress) {
    std::optional<ScriptedListener> listener;
    try {
        listener.emplace("::1");
    } catch (const std::system_error&) {
        GTEST_SKIP() << "this machine has no IPv6";
    }
    Recorder handler;
    EXPECT_TRUE(TCPClient(handler).Connect("::1", listener->port, 0, 0, true));
}

TEST(SocketClient, BadAddressesRefusalsAndBadGatesFailTheConnect) {
    Recorder handler;
    EXPECT_FALSE(TCPClient(handler).Connect("logon.example", 80, 0, 0, true));

    const ExpectedErrors errors{"UDP连接失败:", "refused"};
    EXPECT_FALSE(UDPClient(handler).Connect("gate.example", 80, 0, 0, true));
    const u16 closedPort = ScriptedListener().port;
    EXPECT_FALSE(TCPClient(handler).Connect(Loopback, closedPort, 0, 0, true));

    ScriptedListener gate;
    Bytes tooLong = GateReply{{1, 2}, gate.port}.Encode();
    tooLong.push_back(0);
    const auto answer = gate.Answer(tooLong);
    EXPECT_FALSE(UDPClient(handler).Connect(Loopback, gate.port, 0, 0, true));
    EXPECT_EQ(handler.losses, 0);
}

TEST(SocketClient, TheHelloIsRepeatedUntilAnotherThreadClosesTheClient) {
    Socket datagrams = Socket::Listen(false, SocketAddress::ParseOrThrow(Loopback, 0));
    ScriptedListener gate;
    const auto answer = gate.Answer(GateReply{{1, 2}, datagrams.LocalAddress().Port()}.Encode());
    Recorder handler;
    UDPClient client(handler);
    auto connected = std::async(std::launch::async, [&] { return client.Connect(Loopback, gate.port, 77, 88, true); });

    SocketAddress sender;
    for (int i = 0; i < 2; ++i) {
        Bytes hello(64);
        ASSERT_TRUE(datagrams.WaitUntilReadable(30'000, {}));
        hello.resize(datagrams.ReceiveFrom(hello, sender).size);
        EXPECT_EQ(hello, (GateHello{{1, 2}, 77, 88}.Encode()));
        datagrams.SendTo(WordBytes(PingWord), sender);  // Not the confirmation.
    }
    client.Disconnect();
    datagrams.SendTo(WordBytes(HeartbeatWord), sender);  // Too late.
    EXPECT_FALSE(connected.get());
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(handler.losses, 0);
}

TEST(TCPPing, TimesThoseThatAnswerEvenInPiecesAndGivesUpOnTheSilent) {
    ScriptedListener answering, silent;
    const auto answer = answering.Answer({42, 1, 0, 0, 9}, ScriptedListener::Then::WaitsForTheHangUp, 2);
    std::vector<PingData> servers{{Loopback, answering.port}, {"nowhere", 1}, {Loopback, silent.port}};

    EXPECT_FALSE(TCPPing::Ping(servers, 1500));
    EXPECT_EQ(servers[0].Online, 298u);
    EXPECT_LT(servers[0].Ping, 1500u);
    EXPECT_TRUE(servers[0].Completion && servers[1].Completion);
    EXPECT_FALSE(servers[2].Completion);
    EXPECT_TRUE(TCPPing::Ping(std::span(servers).subspan(1, 1), 1500));
}

}  // namespace
