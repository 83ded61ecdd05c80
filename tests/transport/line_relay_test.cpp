// What a network in between does to the logon: replies that come in pieces, and replies that are spoilt on the way.
#include "sandbox/server/line_relay.h"

#include <future>
#include <random>

#include <gmock/gmock.h>

#include "net/protocol/commands/logon.h"
#include "net/transport/client_setting.h"
#include "net/transport/tcp_client.h"
#include "net/transport/udp_client.h"
#include "sandbox/testing/peer.h"
#include "tests/support/expected_errors.h"
#include "tests/transport/real_sockets.h"

namespace {

constexpr const char* Loopback = "127.0.0.1";

// A sandbox that names the relay's ports to its clients, so that everything but the web goes through the relay.
class Relayed : public testing::Test {
protected:
    // Tries random port bases until both the relay and the server can listen. The relay's base
    // lies in 12000 to 17999 and the server's in 18000 to 23999, so the two bases never coincide.
    Relayed() {
        std::random_device random;
        for (int triesLeft = 20;; --triesLeft) {
            const auto relayBase = static_cast<u16>(12'000 + random() % 6'000);
            options.portBase = static_cast<u16>(18'000 + random() % 6'000);
            options.namedPortBase = relayBase;
            try {
                relay = std::make_unique<sandbox::LineRelay>(relayBase, options.portBase);
                server = std::make_unique<sandbox::SandboxServer>(options);
                return;
            } catch (const std::runtime_error&) {
                // If the server was the one to fail, the relay already listens. It is dropped here
                // to free its ports before the next try.
                relay.reset();
                // The count runs from 20 down to 0, so the 21st failure is the one passed on.
                if (triesLeft == 0)
                    throw;
            }
        }
    }

    // A guest's way in, as far as the game server's welcome.
    void LogOn(const sandbox::Credentials& credentials) {
        // An ASSERT that fails in here leaves only this function, which is why callers that loop
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        Recorder handler;
        const auto ticket = AskForTicket(options.NamedLogonPort(), credentials, handler);
        ASSERT_TRUE(ticket);
        // The ticket has to name the relay's gate port. With the server's own, the client would go
        // round the relay and the faults would never touch it.
        ASSERT_EQ(ticket->GatePort, options.NamedGatePort());
        UDPClient gameLine(handler);
        EXPECT_TRUE(EnterGameServer(gameLine, *ticket, handler));
        EXPECT_EQ(handler.undecodable, 0);
    }

    sandbox::Options options;
    std::unique_ptr<sandbox::LineRelay> relay;
    std::unique_ptr<sandbox::SandboxServer> server;
};

TEST_F(Relayed, ALogonSucceedsWhereverEachStreamReplyIsCut) {
    const auto credentials =
        server->WithRules([](sandbox::Sandbox& rules) { return sandbox::Peer(rules).Me().credentials; });
    // Cuts run from 1 to one byte short of the longer reply: for 10 bytes, 1 to 9. A cut at either
    // end would split nothing.
    const std::size_t longest = std::max(sandbox::Sandbox::Encode(LC_Cmd_AccountOnlyID()).size(), GateReply::Size);
    for (std::size_t cut = 1; cut < longest; ++cut) {
        relay->SplitRepliesAt(cut);
        const u32 cutsBefore = relay->SplitCount();
        ASSERT_NO_FATAL_FAILURE(LogOn(credentials)) << "cut " << cut << " bytes in";
        // Shows that this very logon met a cut, and did not pass only because its replies went
        // through whole.
        EXPECT_GT(relay->SplitCount(), cutsBefore) << "nothing was cut " << cut << " bytes in";
    }
}

TEST_F(Relayed, ALogonSucceedsThroughStreamsCutAtRandomAndDatagramsLostDoubledAndLate) {
    const auto credentials =
        server->WithRules([](sandbox::Sandbox& rules) { return sandbox::Peer(rules).Me().credentials; });
    relay->SetFaults({.LoseChance = 0.25f, .DoubleChance = 0.25f, .DelayChance = 0.3f, .CutStreams = true, .Seed = 7});
    for (int logon = 0; logon < 5; ++logon)
        ASSERT_NO_FATAL_FAILURE(LogOn(credentials)) << "logon " << logon;
    // The counts prove that faults did occur; otherwise five logons over an undisturbed line would
    // pass as well.
    const sandbox::LineFaultCounts counts = relay->FaultCounts();
    EXPECT_GT(counts.StreamCuts, 0u);
    EXPECT_GT(counts.Datagrams, 0u);
}

TEST_F(Relayed, ADarkLineLetsNobodyInAndTheLightLetsThemIn) {
    const auto credentials =
        server->WithRules([](sandbox::Sandbox& rules) { return sandbox::Peer(rules).Me().credentials; });
    // The credentials were taken from the server directly, so the dark line affects only the
    // connection attempt.
    relay->SetDark(true);
    const ExpectedErrors errors{"UDP连接失败:", "recv"};
    Recorder handler;
    EXPECT_FALSE(UDPClient(handler).Connect(Loopback, options.NamedGatePort(), 0, 0, true));
    relay->SetDark(false);
    // The same relay and server serve this logon, so the line has to recover without a restart.
    LogOn(credentials);
}

// Each answer comes from a server that then stays silent, or hangs up.
struct SpoiltAnswer {
    const char* what;
    Bytes bytes;
    ScriptedListener::Then then;
};

std::vector<SpoiltAnswer> SpoiltAnswers() {
    const Bytes reply = sandbox::Sandbox::Encode(LC_Cmd_AccountOnlyID());
    const Bytes half(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(reply.size() / 2));
    Bytes oversized = reply;
    // A command starts with its size. Only that is overwritten, so the reply announces 9000 bytes
    // but carries no more than before.
    ToBytes(u16{9000}, oversized);
    Bytes garbled(64);
    // The fixed seed gives the same bytes in each run, so the size they seem to declare, 61807,
    // can be named among the expected errors.
    std::mt19937 random(17);
    std::ranges::generate(garbled, [&] { return static_cast<u8>(random()); });
    using enum ScriptedListener::Then;
    return {{"garbled", garbled, WaitsForTheHangUp},
            {"declares 9000 bytes", oversized, WaitsForTheHangUp},
            {"stops half-way and hangs up", half, HangsUp},
            {"stops half-way and stays silent", half, WaitsForTheHangUp}};
}

// Each answer gets its own thread, listener and client, so the long waits for silence run side by
// side and not one after another.
TEST(SpoiltReplies, EachEndsTheLineWithinTheSilenceThatTheClientWaitsOut) {
    const ExpectedErrors errors{"A command of 9000 bytes arrived", "A command of 61807 bytes arrived"};
    std::vector<std::future<void>> clients;
    for (SpoiltAnswer& answer : SpoiltAnswers()) {
        // The answer is copied into the thread, because the vector it comes from is gone once the
        // loop ends, while the threads may run on.
        clients.push_back(std::async(std::launch::async, [answer] {
            ScriptedListener listener;
            const auto server = listener.Answer(answer.bytes, answer.then);
            Recorder handler;
            TCPClient client(handler);
            ASSERT_TRUE(client.Connect(Loopback, listener.port, 0, 0, true)) << answer.what;
            const u32 start = RealTickMs();
            // The client notices the loss only through Update, so the wait has to keep calling it.
            EXPECT_TRUE(Eventually([&] {
                client.Update();
                return handler.losses == 1;
            })) << answer.what;
            // Measured from the finished connect, with one second of slack on top of the client's
            // own timeout.
            EXPECT_LE(RealTickMs() - start, ClientSetting::TIMEOUT + 1000) << answer.what;
            // No part of a spoilt reply may reach the handler as a command.
            EXPECT_FALSE(handler.HasReceived()) << answer.what;
        }));
    }
    // Waits for all threads while `errors` still lives, so that their log lines are taken before
    // it checks its fragments.
    for (auto& client : clients)
        client.get();
}

}  // namespace
