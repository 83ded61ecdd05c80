#include "net/transport/tcp_channel.h"

#include <random>

#include <gmock/gmock.h>

#include "tests/support/expected_errors.h"
#include "tests/transport/fakes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TcpBench = Bench<TcpChannel>;

const Bytes Heartbeat{0xFF, 0xFF, 0xFF, 0xFF};
const Bytes OtherHeartbeat{0xFF, 0xFF, 0xFF, 0x8F};

TEST(TcpChannel, AStreamCutAtAnyByteGivesTheSameCommands) {
    const std::vector<Bytes> commands{{0x04, 0x00, 0x07, 0x01}, NumberedCommand(1, 300), NumberedCommand(2, 9)};
    const Bytes stream = Joined({Heartbeat, commands[0], commands[1], OtherHeartbeat, commands[2], Heartbeat});
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        TcpBench bench;
        ASSERT_TRUE(bench.Feed({stream.begin(), stream.begin() + cut}));
        ASSERT_TRUE(bench.Feed({stream.begin() + cut, stream.end()}));
        ASSERT_EQ(bench.port.delivered, commands) << "cut at " << cut;
    }
}

TEST(TcpChannel, CommandsUpToTheSizeOfTheBufferPassWhereverTheyFallInIt) {
    TcpBench bench;
    std::vector<Bytes> commands;
    for (const u16 size : {8, 8192, 8000, 70, 8191, 129, 8064, 8192}) {
        commands.push_back(NumberedCommand(size, size));
        bench.link.incoming.push_back(commands.back());
    }
    ASSERT_TRUE(bench.Run(30));
    EXPECT_EQ(bench.port.delivered, commands);
}

TEST(TcpChannel, AReceiverThatPausesLosesNeitherCommandsNorTheLine) {
    TcpBench bench;
    std::vector<Bytes> commands;
    for (u32 i = 0; i < 1000; ++i) {
        commands.push_back(NumberedCommand(i, 50));
        bench.link.incoming.push_back(commands.back());
    }
    bench.port.capacity = 255;
    ASSERT_TRUE(bench.Run(20'000));
    EXPECT_EQ(bench.port.delivered.size(), 255u);
    EXPECT_EQ(bench.link.sent.size(), 19u) << "our heartbeats go on meanwhile";

    bench.port.capacity = commands.size();
    ASSERT_TRUE(bench.Run(1000));
    EXPECT_EQ(bench.port.delivered, commands);
}

TEST(TcpChannel, ABadFrameLosesTheConnection) {
    const ExpectedErrors errors{"A command of 8193 bytes arrived, more than the 8192 that a line takes"};
    for (const Bytes& frame : {Bytes{0x01, 0x20, 1, 1}, Bytes{0, 0, 0, 0}, Bytes{3, 0, 1, 1}}) {
        EXPECT_FALSE(TcpBench().Feed(frame)) << testing::PrintToString(frame);
    }
    TcpBench undecodable;
    undecodable.port.decodes = false;
    EXPECT_FALSE(undecodable.Feed(Joined({NumberedCommand(1), NumberedCommand(2)})));
    EXPECT_EQ(undecodable.port.delivered.size(), 1u);
}

TEST(TcpChannel, RandomBytesEndInAReportedLoss) {
    const auto errors = ExpectedErrors::Any();
    std::mt19937 random(3);
    for (int round = 0; round < 100; ++round) {
        TcpBench bench;
        Bytes noise(1 + random() % 20'000);
        std::ranges::generate(noise, [&] { return static_cast<u8>(random() % 32); });
        bench.link.incoming.push_back(noise);
        ASSERT_FALSE(bench.Run(5100));
    }
}

TEST(TcpChannel, SilenceAndTheEndOfTheStreamAreWaitedOutButAnErrorIsNot) {
    for (const Link::Status status : {Link::Status::WouldBlock, Link::Status::Done}) {
        TcpBench bench;
        bench.link.whenEmpty = {status};
        ASSERT_TRUE(bench.Run(4000) && bench.Feed(Heartbeat));
        EXPECT_TRUE(bench.Run(5000));
        EXPECT_FALSE(bench.Run(1));
    }
    TcpBench broken;
    broken.link.whenEmpty = {Link::Status::Failed};
    EXPECT_FALSE(broken.Run(1));
}

TEST(TcpChannel, AHeartbeatFollowsASecondWithoutSending) {
    TcpBench bench;
    bench.Run(900);
    bench.port.outgoing = {NumberedCommand(1)};
    bench.Run(1001);
    EXPECT_THAT(bench.link.sent, ElementsAre(NumberedCommand(1)));
    bench.Run(1);
    EXPECT_THAT(bench.link.sent, ElementsAre(NumberedCommand(1), Heartbeat));
}

TEST(TcpChannel, APartlyTakenCommandIsResumedAndNothingOvertakesIt) {
    TcpBench bench;
    bench.port.outgoing = {NumberedCommand(1, 20), NumberedCommand(2, 11)};
    bench.link.sendLimit = 3;
    bench.Run(1);
    bench.link.sendLimit = 0;
    bench.Run(2000);
    bench.link.sendLimit = 3;
    bench.Run(20);

    Bytes stream;
    for (const Bytes& piece : bench.link.sent) {
        stream = Joined({stream, piece});
    }
    EXPECT_EQ(stream, Joined({NumberedCommand(1, 20), NumberedCommand(2, 11)}));
    EXPECT_THAT(bench.port.outgoing, IsEmpty());
}

}  // namespace
