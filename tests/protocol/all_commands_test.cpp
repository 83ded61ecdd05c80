// What must hold for every registered command.

#include <gtest/gtest.h>

#include "base/random.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/sample_command.h"
#include "tests/protocol/command_sizes.h"
#include "tests/protocol/wire_bytes.h"
#include "tests/support/expected_errors.h"

TEST(AllCommands, HaveTheSizesThatTheServersExpect) {
    // False is the expected result, because the list holds two numbers twice. The call also fills
    // the table that the lookups below read.
    EXPECT_FALSE(NetCmdMapping::GlobalInit()) << "two numbers are listed twice";
    // Together with the lookups, the equal count shows that no registered command is missing from
    // the list of sizes.
    EXPECT_EQ(NetCmdMapping::GetMapCount(), std::ssize(CommandSizes));
    for (const auto& [number, size] : CommandSizes) {
        const NetTypeInfo* info = NetCmdMapping::GetTypeInfo(NetCmdType{number});
        ASSERT_NE(info, nullptr) << number;
        EXPECT_EQ(info->StructSize, size) << number;
        // A sample of zeros has empty lists, so its encoding is exactly the fixed part.
        EXPECT_EQ(Encode(*MakeSampleCommand(*info, SampleValues::Zeros)).size(), size) << number;
    }
}

TEST(AllCommands, TravelTheWayTheirNamesSayButForAKnownFew) {
    std::vector<NetCmdType> sentDespiteTheName;
    for (const NetTypeInfo& info : NetCmdMapping::All()) {
        const std::string name = CmdName(info.CmdType);
        EXPECT_FALSE(name.starts_with("CMD_CL_") && info.GoesToClient()) << name;
        if (name.starts_with("CMD_LC_") && info.GoesToServer())
            sentDespiteTheName.push_back(info.CmdType);
    }
    // Sorted so that the order of registration does not matter; the expected names must therefore
    // stand in the order of their numbers.
    std::ranges::sort(sentDespiteTheName);
    EXPECT_EQ(sentDespiteTheName,
              (std::vector{CMD_LC_WIFILogon, CMD_LC_OPENRANDOMRATEFINISH, CMD_LC_NoticeOnlineRewardComplete,
                           CMD_LC_OPENRANDOMRATEFINISH_BROAD, CMD_LC_ChangePlatformSendPass}));
}

TEST(AllCommands, SurviveTheSendQueueAndTheWire) {
    for (const NetTypeInfo& info : NetCmdMapping::All()) {
        SCOPED_TRACE(CmdName(info.CmdType));
        for (const SampleValues values : AllSampleValues) {
            auto sent = MakeSampleCommand(info, values, 1);
            const Bytes bytes = Encode(*sent);
            const SendCmdPack queued(*sent);
            // Destroys the original before the queued pack is encoded, so a pack that merely
            // pointed to it would be caught.
            sent.reset();
            EXPECT_EQ(NetCmdHelper::CmdToBytes(queued), bytes);

            const auto received = NetCmdHelper::ByteToCmd(bytes);
            ASSERT_NE(received, nullptr);
            EXPECT_EQ(received->GetCmdSize(), bytes.size());
            // Commands are compared by their bytes, which works for every type alike.
            EXPECT_EQ(Encode(*received), bytes);
        }
    }
}

// Guards the other tests here: samples with empty lists or untouched nested records would let them
// pass without proving much.
TEST(AllCommands, SamplesReachIntoListsAndNestedRecords) {
    const auto sample = [](NetCmdType type, SampleValues values, u64 seed = 0) {
        return MakeSampleCommand(*NetCmdMapping::GetTypeInfo(type), values, seed);
    };
    EXPECT_EQ(sample(CMD_CATCHED, SampleValues::Highest)->As<NetCmdCatched>().Fishs.at(19).Gold, 0xFFFFFFFF);
    EXPECT_EQ(sample(CMD_BULLET, SampleValues::Lowest)->As<NetCmdBullet>().Degree, -32768);
    // The name field has room for seven UTF-16 units, and the highest sample fills it without a
    // terminator.
    EXPECT_EQ(Utf16Length(sample(CMD_PLAYER_JOIN, SampleValues::Highest)->As<NetCmdPlayerJoin>().PlayerInfo.Name), 7u);
    // The same seed must give the same bytes, so that a failure can be repeated.
    EXPECT_EQ(Encode(*sample(CMD_BULLET, SampleValues::Random, 1)),
              Encode(*sample(CMD_BULLET, SampleValues::Random, 1)));
    EXPECT_NE(Encode(*sample(CMD_BULLET, SampleValues::Random, 1)),
              Encode(*sample(CMD_BULLET, SampleValues::Random, 2)));
}

// Each frame is a buffer of its own, so that the address sanitizer sees any read past its end.
TEST(AllCommands, CutAnywhereAreRefusedOrLoseOnlyWholeElements) {
    const auto errors = ExpectedErrors::Any();
    for (const NetTypeInfo& info : NetCmdMapping::All()) {
        const Bytes whole = Encode(*MakeSampleCommand(info, SampleValues::Lowest));
        for (size_t length = 0; length < whole.size(); ++length) {
            const auto cmd = NetCmdHelper::ByteToCmd(Bytes(whole.begin(), whole.begin() + length));
            // Only a cut right after the fixed part is accepted, and the list is then empty.
            // NetCmdReduction has 6 fixed bytes and 2 per fish: 6 bytes pass, 7 are refused. This
            // needs samples with at most one element, as a second would allow another valid cut.
            EXPECT_EQ(cmd != nullptr, length == info.StructSize) << CmdName(info.CmdType) << " cut to " << length;
        }
    }
}

TEST(AllCommands, RandomBodiesDecodeIntoSomethingStableOrAreRefused) {
    const auto errors = ExpectedErrors::Any();
    // The fixed seed gives the same frames on every run.
    Random random(7);
    for (const NetTypeInfo& info : NetCmdMapping::All()) {
        SCOPED_TRACE(CmdName(info.CmdType));
        for (const size_t surplus : {0, 1, 2, 11, 22, 600}) {
            // A bare header with a valid number, then random bytes. Its size field still says 4,
            // which the decoder ignores.
            Bytes frame = Encode(NetCmd(info.CmdType));
            while (frame.size() < info.StructSize + surplus)
                frame.push_back(static_cast<u8>(random.Next()));

            const auto cmd = NetCmdHelper::ByteToCmd(frame);
            if (!cmd) {
                // Only a tail can be malformed; a frame of exactly the fixed size must decode
                // whatever its bytes are.
                EXPECT_GT(surplus, 0u);
                continue;
            }
            // The first decoding may normalise flags and text, so the frame itself is no measure.
            // From then on the bytes must stay the same.
            const Bytes clean = Encode(*cmd);
            EXPECT_EQ(Encode(*NetCmdHelper::ByteToCmd(clean)), clean);
        }
    }
}
