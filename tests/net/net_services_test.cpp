/*
 * The tests drive NetServices through an in-memory client and a sandbox server, and the last two
 * through real sockets. The sandbox puts commands in the player's outbox, and net.Update hands
 * them to the current handler, then to the avatar hook, then to the final handler, until one of
 * them consumes the command. Two recording handlers, current and last, show how far each command
 * came and how often the loss of the line was reported. Nothing is dispatched without an Update,
 * so a test first queues its commands and then updates.
 */
#include "net/net_services.h"

#include <future>

#include <gmock/gmock.h>

#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/role.h"
#include "sandbox/testing/memory_client.h"
#include "sandbox/testing/peer.h"
#include "tests/support/expected_errors.h"
#include "tests/transport/real_sockets.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records what it is given before it decides whether to consume it, so seen also holds the
// commands that it passes on.
struct Handler : ICmdHandler {
    bool CanProcessCmd() override { return isReady; }
    void StateChanged(NetState) override { ++losses; }
    bool Handle(const NetCmdPack& pack) override {
        const auto* numbered = pack.cmd->TryAs<LC_Cmd_ChangRoleExp>();
        // A command of another type is noted as 0, so a stray one shows up in seen instead of
        // vanishing.
        seen.push_back(numbered ? numbered->dwExp : 0);
        return consumes(seen.back());
    }

    bool isReady = true;
    std::function<bool(u32)> consumes = [](u32) { return true; };
    std::vector<u32> seen;
    int losses = 0;
};

// Every test starts on an open game line with an empty outbox. The member order matters: box
// refers to clock, player lives in box, and net comes last so that it is destroyed first, while
// its handlers and the sandbox still exist.
class Services : public testing::Test {
protected:
    Services() {
        net.ClientFactory = [this](bool bTCP, INetHandler& handler) {
            return std::make_shared<sandbox::MemoryClient>(box, bTCP, handler);
        };
        net.SetCmdHandler(&current);
        net.SetFinalHandler(&last);
        EnterGame();
    }
    // The hook is static and would otherwise outlive the test that set it, along with whatever its
    // lambda does.
    ~Services() override { NetServices::OfferToAvatarService = nullptr; }

    bool Connect() { return net.Connect(false, "127.0.0.1", box.Setup().GatePort()); }

    // Resumes the player's session with the id and the reconnect number the sandbox holds. The
    // answers are dropped from the outbox, so that the tests see only what they push themselves.
    void EnterGame() {
        CL_Cmd_ResetLogonGameServer resume;
        resume.UserID = player.Id();
        resume.RandID = player.credentials.reconnectId;
        ASSERT_TRUE(Connect());
        net.Send(resume);
        player.session->outbox.clear();
    }

    // The field itself is the counter: Push(1, 3) sends the numbers 1, 2 and 3.
    void Push(u32 first, u32 count) {
        LC_Cmd_ChangRoleExp numbered;
        for (numbered.dwExp = first; numbered.dwExp < first + count; ++numbered.dwExp)
            box.Send(player, numbered);
    }

    SteppedClock clock;
    sandbox::Sandbox box{{}, clock};
    sandbox::Account& player = sandbox::Peer(box).Me();
    Handler current, last;
    NetServices net;
};

// Number 1 stops at current, 2 at the avatar hook, and only 3 reaches last. The heartbeat was
// queued first and would have been recorded as 0, so its absence from both lists proves that no
// handler got it.
TEST_F(Services, ACommandGoesDownTheChainUntilItIsConsumedAndAHeartbeatToNobody) {
    current.consumes = [](u32 number) { return number == 1; };
    NetServices::OfferToAvatarService = [](const NetCmdPack& pack) {
        return pack.cmd->As<LC_Cmd_ChangRoleExp>().dwExp == 2;
    };
    box.Send(player, NetCmd(CMD_HEARTBEAT));
    Push(1, 3);
    net.Update(0);
    EXPECT_THAT(current.seen, ElementsAre(1, 2, 3));
    EXPECT_THAT(last.seen, ElementsAre(3));
}

TEST_F(Services, CommandsWaitForAReadyHandlerAndNoneIsLostBeyondTheQueuesSize) {
    Push(0, 1000);
    // With no current handler the commands must stay queued. They may not fall through to the
    // final handler either, which is why last is checked too.
    net.SetCmdHandler(nullptr);
    net.Update(0);
    current.isReady = false;
    net.SetCmdHandler(&current);
    net.Update(0);
    EXPECT_THAT(current.seen, IsEmpty());
    EXPECT_THAT(last.seen, IsEmpty());

    current.isReady = true;
    // Four updates must be enough for all 1000 commands, and they must arrive in the order in
    // which they were sent.
    for (int i = 0; i < 4; ++i)
        net.Update(0);
    EXPECT_TRUE(std::ranges::equal(current.seen, std::views::iota(0u, 1000u)));
}

// Handling 1 makes next the current handler, so 2 goes to next within the same Update. Its
// exception is reported and the dispatch goes on with 3, which clears the queue and the handler
// and hangs up. Commands 4 and 5 are gone, so the second Update brings current nothing.
TEST_F(Services, AHandlerMayHandOverFailOrLogOffInTheMiddleOfADispatch) {
    const ExpectedErrors errors{"out of sorts"};
    Handler next;
    current.consumes = [&](u32) {
        net.SetCmdHandler(&next);
        return true;
    };
    next.consumes = [&](u32 number) {
        if (number == 2)
            throw std::runtime_error("out of sorts");
        net.ClearCmdAndHandler();
        net.Disconnect();
        return true;
    };
    Push(1, 5);
    net.Update(0);
    net.SetCmdHandler(&current);
    net.Update(0);
    EXPECT_THAT(current.seen, ElementsAre(1));
    EXPECT_THAT(next.seen, ElementsAre(2, 3));
    // next was cleared before the line was closed, so only the final handler hears of the loss.
    EXPECT_EQ(next.losses, 0);
    EXPECT_EQ(last.losses, 1);
}

TEST_F(Services, ADestroyedHandlerIsNotCalled) {
    // The handler dies at the end of this statement, and net must notice that by itself: nobody
    // takes the handler back.
    net.SetCmdHandler(std::make_unique<Handler>().get());
    EXPECT_EQ(net.CmdHandler(), nullptr);
    net.Disconnect();
    EXPECT_EQ(last.losses, 1);
}

// A second Connect on a live line is refused with an error and leaves the session as it was. After
// the cut, two updates still make one report for each handler, and then a new line can be opened.
TEST_F(Services, ALostLineIsReportedOnceAndOnlyThenCanAnotherBeOpened) {
    {
        const ExpectedErrors errors{"TCP is connected."};
        EXPECT_FALSE(Connect());
        EXPECT_TRUE(player.IsOnline());
    }
    box.CutLines();
    net.Update(0);
    net.Update(0);
    EXPECT_EQ(current.losses, 1);
    EXPECT_EQ(last.losses, 1);

    EnterGame();
    EXPECT_TRUE(net.IsConnected() && player.IsOnline());
}

TEST_F(Services, NothingIsSentWithoutAMainCommandOrAConnection) {
    box.Tap().ClearRecords();
    net.Send(NetCmd(CMD_HEARTBEAT));
    // The second Disconnect finds no line, so it adds no second loss to the one counted below.
    net.Disconnect();
    net.Disconnect();
    net.Send(CL_Cmd_AccountOnlyID());
    EXPECT_THAT(box.Tap().received.Types(), IsEmpty());
    EXPECT_EQ(last.losses, 1);
}

TEST_F(Services, AnUndecodableCommandIsReportedAndTheGameLineGoesOn) {
    const ExpectedErrors errors{":45:7", ":0:9", ":0:0"};
    // Each entry is one packet, and the good command is pushed after the three bad ones. The
    // expected errors name the fourth byte before the third and put 0 for a missing one: {4, 0, 7,
    // 45} gives :45:7, {3, 0, 9} gives :0:9 and the empty packet :0:0.
    player.session->outbox = {{4, 0, 7, 45}, {3, 0, 9}, {}};
    Push(1, 1);
    net.Update(0);
    EXPECT_THAT(current.seen, ElementsAre(1));
    EXPECT_TRUE(net.IsConnected());
}

TEST(ServicesOverSockets, AConnectThatADisconnectOvertakesInstallsNothing) {
    NetServices net;
    ScriptedListener silentGate;
    auto connected = std::async(std::launch::async, [&] { return net.Connect(false, "127.0.0.1", silentGate.port); });
    // Accepting first makes sure that Connect is under way when Disconnect comes. The socket is
    // kept so that the line stays open and the gate merely says nothing.
    const Socket line = silentGate.Accept();
    net.Disconnect();
    EXPECT_FALSE(connected.get());
    EXPECT_EQ(net.TcpClient(), nullptr);
}

// Even rounds use the logon port and odd rounds the gate port. The main thread keeps updating
// while a worker connects, so both sides touch net at the same time.
TEST(ServicesOverSockets, WorkersConnectWhileTheMainThreadSendsClearsAndDisconnects) {
    sandbox::Options options;
    const auto server = StartOnFreePorts(options);
    Handler handler;
    NetServices net;
    net.SetCmdHandler(&handler);

    for (int round = 0; round < 6; ++round) {
        const bool bTCP = round % 2 == 0;
        const u16 port = bTCP ? options.LogonPort() : options.GatePort();
        auto connected = std::async(std::launch::async, [&] { return net.Connect(bTCP, "127.0.0.1", port); });
        ASSERT_TRUE(Eventually([&] { return net.Update(0) && net.IsConnected(); }));
        ASSERT_TRUE(connected.get());

        for (int i = 0; i < 40; ++i)
            net.Send(CL_Cmd_AccountOnlyID());  // Each is refused, which gives a stream of answers.
        // Drops the answers queued so far. The request after it shows that the line still delivers
        // once the queue has been cleared.
        net.ClearCmd();
        handler.seen.clear();
        net.Send(CL_Cmd_AccountOnlyID());
        ASSERT_TRUE(Eventually([&] { return net.Update(0) && !handler.seen.empty(); }));
        net.Disconnect();
        // Each round adds exactly one loss, counted as soon as Disconnect returns: 1 after round
        // 0, 6 after round 5.
        EXPECT_EQ(handler.losses, round + 1);
    }
}

}  // namespace
