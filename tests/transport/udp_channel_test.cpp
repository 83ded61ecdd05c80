#include "net/transport/udp_channel.h"

#include <map>
#include <random>

#include <gmock/gmock.h>

#include "net/transport/gate_handshake.h"
#include "tests/support/expected_errors.h"
#include "tests/transport/fakes.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using UdpBench = Bench<UdpChannel>;

const Bytes LeaveTable{0x04, 0x00, 0x03, 0x02};
const Bytes KeepAlive{0xFF, 0xFF, 0xFF, 0xFF};

Bytes Answer(u8 id, u8 top = 0x80) {
    return {id, 0, 0, top};
}
Bytes Data(u8 id, const Bytes& command) {
    return Joined({{id, 0, 0, 0}, command});
}

TEST(GateHandshake, TheMessagesHaveTheirBytes) {
    const Bytes hello{0xFF, 0xFF, 0xFF, 0x8F, 0x04, 0x03, 0x02, 0xC1, 0x08, 0x07, 0x06, 0xC5, 127, 0, 0, 1, 0x90, 0x1F};
    const Bytes reply{'G', 'A', 'T', 'E', 0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0x39, 0x30, 0, 0};
    const GateTicket ticket{0x01020304, 0x05060708};

    EXPECT_EQ((GateHello{ticket, 0x0100007F, 8080}.Encode()), hello);
    EXPECT_EQ((GateReply{ticket, 12345}.Encode()), reply);
    const GateReply decodedReply = GateReply::Decode(reply).value();
    EXPECT_EQ(decodedReply.udpPort, 12345);
    EXPECT_TRUE(GateHello::Decode(hello).value().ticket.Matches(decodedReply.ticket));
    EXPECT_FALSE(ticket.Matches({0x01020304, 0x05060709}));
}

TEST(GateHandshake, AReplyOfTheWrongSizeCheckValueOrPortIsRefused) {
    const auto reply = [](u32 check, u32 port, std::size_t size = 16) {
        Bytes bytes = Joined({WordBytes(check), Bytes(8), WordBytes(port)});
        bytes.resize(size);
        return GateReply::Decode(bytes);
    };
    constexpr u32 Check = ClientSetting::CONNECT_RESULT;
    EXPECT_TRUE(reply(Check, 65535));
    for (const auto& refused : {reply(Check, 1, 15), reply(Check, 1, 17), reply(Check + 1, 1), reply(Check, 0),
                                reply(Check, 65536), reply(Check, 0xFFFFFFFF)}) {
        EXPECT_FALSE(refused);
    }
}

TEST(UdpChannel, ACommandIsResentUntilItsOwnAcknowledgementComes) {
    UdpBench bench;
    bench.port.outgoing = {LeaveTable, NumberedCommand(7)};
    bench.Run(36);
    const Bytes first{0x01, 0x00, 0x00, 0x80, 0x02, 0x00, 0x00, 0x00, 0x04, 0x00, 0x03, 0x02};
    EXPECT_THAT(bench.link.sent, ElementsAre(first));
    bench.Feed(Answer(1));
    EXPECT_THAT(bench.link.sent, ElementsAre(first, first));

    bench.Feed(Data(2, NumberedCommand(1)));
    EXPECT_EQ(bench.link.sent.back(), Joined({Answer(2), Data(2, LeaveTable)})) << "at once, to carry the answer";
    bench.Feed(Answer(2));
    EXPECT_EQ(bench.link.sent.back(), Joined({Answer(2), Data(3, NumberedCommand(7))}));
}

TEST(UdpChannel, ACommandThatTheLinkRefusedGoesOutAtTheNextPass) {
    UdpBench bench;
    bench.port.outgoing = {LeaveTable};
    bench.link.sendLimit = 0;
    bench.Run(1);
    bench.link.sendLimit = 100;
    bench.Run(1);
    EXPECT_THAT(bench.link.sent, ElementsAre(Joined({Answer(1), Data(2, LeaveTable)})));
}

TEST(UdpChannel, RepeatsAndGapsAreAcknowledgedButNotDelivered) {
    UdpBench bench;
    ASSERT_TRUE(bench.Feed(Data(3, NumberedCommand(3))));
    ASSERT_TRUE(bench.Feed(Joined({Answer(1), KeepAlive, Data(2, NumberedCommand(2)), {0xAA, 0xBB, 0x00}})));
    ASSERT_TRUE(bench.Feed(Data(2, NumberedCommand(2))));
    EXPECT_THAT(bench.port.delivered, ElementsAre(NumberedCommand(2)));
    EXPECT_THAT(bench.link.sent, ElementsAre(Answer(1), Answer(2), Answer(2)));
}

TEST(UdpChannel, CommandsThatDoNotDecodeAreAcknowledgedAndToldNowAndThen) {
    const ExpectedErrors errors{"warning: dropped"};
    UdpBench bench;
    const auto keepTalking = [&bench](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ASSERT_TRUE(bench.Feed(KeepAlive) && bench.Run(999));
        }
    };
    bench.port.decodes = false;
    for (u8 id = 2; id <= 4; ++id) {
        ASSERT_TRUE(bench.Feed(Data(id, {0x04, 0x00, id, 0x2D})));
    }
    EXPECT_EQ(bench.link.sent.back(), Answer(4));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("dropped 1 received command(s)")));
    keepTalking(10);
    EXPECT_THAT(errors.Lines(),
                ElementsAre(testing::_, EndsWith("dropped 2 received command(s) that did not decode, the last 45:4")));
    keepTalking(20);
    EXPECT_EQ(errors.Lines().size(), 2u) << "nothing more to tell";
}

TEST(UdpChannel, KeepAlivesGoOutEverySecondAndSilenceEndsTheLineAfterFive) {
    UdpBench bench;
    bench.Run(1001);
    bench.Feed(Data(2, LeaveTable));
    bench.Run(1001);
    EXPECT_THAT(bench.link.sent, ElementsAre(KeepAlive, Answer(2), Answer(2)));
    ASSERT_TRUE(bench.Feed(KeepAlive));
    EXPECT_TRUE(bench.Run(5000));
    EXPECT_FALSE(bench.Run(1));
}

TEST(UdpChannel, AMalformedDataItemLosesTheConnection) {
    for (const Bytes& command : {Bytes{}, Bytes{4}, Bytes{0, 0, 1, 1}, Bytes{3, 0, 1, 1}, Bytes{5, 0, 1, 1}}) {
        UdpBench bench;
        EXPECT_FALSE(bench.Feed(Data(2, command))) << testing::PrintToString(command);
        EXPECT_THAT(bench.port.delivered, IsEmpty());
    }
}

template <class AnyBench>
void ExpectToSurviveNoise(AnyBench&& bench, std::mt19937& random) {
    const Bytes likely{0, 0, 0, 0, 1, 2, 4, 5, 0x80, 0xFF};
    for (int i = 0; i < 50; ++i) {
        Bytes noise(1 + random() % 24);
        std::ranges::generate(noise, [&] { return likely[random() % likely.size()]; });
        if (!bench.Feed(noise)) {
            break;
        }
    }
    for (const Bytes& command : bench.port.delivered) {
        EXPECT_EQ(WordAt<u16>(command), command.size());
    }
}

TEST(UdpChannel, RandomDatagramsDeliverOnlyWholeCommands) {
    std::mt19937 random(5);
    const std::atomic<u32> mask = AnswerBit;
    for (int round = 0; round < 3000; ++round) {
        ExpectToSurviveNoise(UdpBench(), random);
        ExpectToSurviveNoise(Bench<BatchedUdpChannel>(mask), random);
    }
}

// One direction of a line that loses 25 % of the datagrams, doubles 25 % and lets 30 % be overtaken.
class BadLine {
public:
    explicit BadLine(u32 seed) : m_Random(seed) {}

    void Carry(FakeLink& from, FakeLink& to, u32 elapsed) {
        for (const Bytes& datagram : from.sent) {
            for (int copies = Chance(25) ? 0 : Chance(25) ? 2 : 1; copies > 0; --copies) {
                m_UnderWay.emplace(elapsed + (Chance(30) ? 2 + m_Random() % 120 : 1), datagram);
            }
        }
        from.sent.clear();
        while (!m_UnderWay.empty() && m_UnderWay.begin()->first <= elapsed) {
            to.incoming.push_back(std::move(m_UnderWay.extract(m_UnderWay.begin()).mapped()));
        }
    }

private:
    bool Chance(u32 percent) { return m_Random() % 100 < percent; }

    std::mt19937 m_Random;
    std::multimap<u32, Bytes> m_UnderWay;
};

TEST(UdpChannel, TenThousandCommandsEachWayCrossABadLineOnceAndInOrder) {
    constexpr u32 Count = 10'000;
    UdpBench client, server;
    std::vector<Bytes> upward, downward;
    for (u32 i = 0; i < Count; ++i) {
        client.port.outgoing.push_back(upward.emplace_back(NumberedCommand(i, 8 + i % 40)));
        server.port.outgoing.push_back(downward.emplace_back(NumberedCommand(~i, 8 + i % 23)));
    }
    BadLine up(1), down(2);
    u32 elapsed = 0;
    const auto run = [&](u32 milliseconds) {
        for (const u32 end = elapsed + milliseconds; elapsed < end; ++elapsed) {
            if (!client.Run(1) || !server.Run(1)) {
                return false;
            }
            up.Carry(client.link, server.link, elapsed);
            down.Carry(server.link, client.link, elapsed);
        }
        return true;
    };

    client.port.capacity = 255;  // The client takes nothing more for a while.
    ASSERT_TRUE(run(30'000));
    EXPECT_EQ(client.port.delivered.size(), 255u);
    client.port.capacity = 2 * Count;
    while (client.port.delivered.size() < Count || server.port.delivered.size() < Count) {
        ASSERT_TRUE(run(1000) && elapsed < 2'000'000);
    }
    ASSERT_TRUE(run(1000));  // Stragglers must change nothing.
    EXPECT_TRUE(server.port.delivered == upward);
    EXPECT_TRUE(client.port.delivered == downward);
}

Bytes Batch(u8 firstId, u8 count, const Bytes& commands) {
    return Data(firstId, Joined({{count}, commands}));
}

TEST(BatchedUdpChannel, DeliversWhatIsNewInABatchAndNamesTheNextId) {
    std::atomic<u32> mask = AnswerBit;
    Bench<BatchedUdpChannel> bench(mask);
    const Bytes a = NumberedCommand(1), b = NumberedCommand(2), c = NumberedCommand(4), d = NumberedCommand(5);
    const Bytes overlapping = Batch(2, 4, Joined({b, {4, 0, 0, 0}, c, d}));

    bench.Feed(Batch(1, 2, Joined({a, b})));
    bench.port.capacity = 3;
    bench.Feed(overlapping);
    bench.port.capacity = 10;
    mask = 0xC0000000;
    bench.Feed(overlapping);
    bench.Feed(overlapping);
    EXPECT_THAT(bench.port.delivered, ElementsAre(a, b, c, d));
    EXPECT_THAT(bench.link.sent, ElementsAre(Answer(3), Answer(5), Answer(6, 0xC0), Answer(6, 0xC0)));

    EXPECT_FALSE(bench.Feed(Batch(6, 2, a))) << "the count promises more than there is";
}

TEST(BatchedUdpChannel, AnswersAloneWhileACommandIsInFlightAndKeepsAliveSlowly) {
    const std::atomic<u32> mask = AnswerBit;
    Bench<BatchedUdpChannel> bench(mask);
    bench.port.outgoing = {LeaveTable};
    bench.Run(1);
    bench.Feed(Batch(1, 1, NumberedCommand(1)));
    bench.Run(35);
    bench.Feed(Answer(2));
    bench.Run(2499);
    EXPECT_THAT(bench.link.sent, ElementsAre(Joined({Answer(1), Data(2, LeaveTable)}), Answer(2),
                                             Joined({Answer(2), Data(2, LeaveTable)})));
    bench.Run(1);
    EXPECT_EQ(bench.link.sent.back(), Answer(2));
}

}  // namespace
