// Client and sandbox share the codec, so only literal bytes can show that it speaks what the servers speak.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/protocol/commands.h"
#include "tests/protocol/wire_bytes.h"
#include "tests/support/expected_errors.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(Codec, HeaderHoldsTheLengthThenTheSubAndMainCommand) {
    CL_Cmd_JoinTable join;
    // Must not reach the wire: the encoder writes the true length, 4 bytes of header and 8 of
    // body, which is 0C00 with the low byte first.
    join.CmdSize = 999;
    join.bTableType = 22;
    join.bTableID = 0x0102;
    join.bPassword = 0x03040506;
    join.Type = 2;
    EXPECT_EQ(Encode(join), Hex("0C00 01 02  16 0201 06050403 02"));
    // The second argument leaves 8 zero bytes in front for the caller; the size field does not
    // count them.
    EXPECT_EQ(NetCmdHelper::CmdToBytes(SendCmdPack(join), 8), Hex("0000000000000000  0C00 01 02  16 0201 06050403 02"));

    EXPECT_EQ(Encode(NetCmd()), Hex("0400 00 00"));
    EXPECT_EQ(Decode<NetCmd>(Hex("0400 18 03")).GetCmdType(), CMD_PING);
}

TEST(Codec, IgnoresTheSizeFieldAndSurplusBytesAndTakesAnyNonZeroByteAsTrue) {
    // The false size is kept in the decoded command, but the surplus AA BB is dropped and the flag
    // 7F is sent on as 01.
    const auto change = Decode<NetCmdChangeRate>(Hex("FFFF 13 03  02 09 7F  AA BB"));
    EXPECT_EQ(change.GetCmdSize(), 0xFFFF);
    EXPECT_EQ(Encode(change), Hex("0700 13 03  02 09 01"));
}

TEST(Codec, NestedRecordStandsInItsPlace) {
    // The nested record follows the four outer bytes with no padding: 4 + 4 + 28 = 36, or 0x24.
    const Bytes bytes = Hex("2400 0E 03  01 02 03 01  07000000 09 44332211 00 FEFFFFFF 4100 6200 00000000000000000000");
    const auto join = Decode<NetCmdPlayerJoin>(bytes);
    EXPECT_EQ(join.rateIndex, 3);
    EXPECT_EQ(join.PlayerInfo.ImgCrc, 0x11223344u);
    EXPECT_EQ(join.PlayerInfo.GoldNum, -2);
    EXPECT_EQ(join.PlayerInfo.Name, "Ab");
    EXPECT_EQ(Encode(join), bytes);
}

// The field holds nine units, and a text that fills it has no terminator. The fish emoji needs two
// units, so after eight digits it is left out whole instead of being cut in half.
TEST(Codec, FixedTextIsCutByUtf16Units) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0000 0000 0000 0000 0000 0000 0000 0000 0000"},
        {"é鱼🐟", "E900 7C9C 3DD8 1FDC 0000 0000 0000 0000 0000"},
        {"0123456789", "3000 3100 3200 3300 3400 3500 3600 3700 3800"},
        {"01234567🐟", "3000 3100 3200 3300 3400 3500 3600 3700 0000"},
    };
    for (const auto& [name, units] : cases) {
        CL_Cmd_ChangeRoleNickName change;
        change.NickName = name;
        EXPECT_EQ(Encode(change), Hex(std::string("1600 29 09") + units)) << name;
    }
}

// In the first case 0042 contains a zero byte but is not a zero unit, so the text goes on to the
// next unit. A pair in the last two places is still read whole, and each lone half becomes U+FFFD.
TEST(Codec, TextEndsAtItsFirstZeroUnitAndSurvivesBrokenSurrogates) {
    const std::pair<const char*, const char*> cases[] = {
        {"4100 0042 0000 4300 0000 0000 0000 0000 0000", "A\u4200"},
        {"3000 3100 3200 3300 3400 3500 3600 3DD8 1FDC", "0123456🐟"},
        {"1FDC 4100 3DD8 4200 4300 4400 4500 4600 3DD8", "\uFFFDA\uFFFDBCDEF\uFFFD"},
    };
    for (const auto& [units, name] : cases)
        EXPECT_EQ(Decode<CL_Cmd_ChangeRoleNickName>(Hex(std::string("1600 29 09") + units)).NickName, name);
}

TEST(Codec, TailTextHasNoTerminator) {
    CL_Cmd_SendMessage horn;
    horn.MessageType = 5;
    horn.MessageSize = 2;
    horn.Message = "H鱼";
    // 17 fixed bytes and 4 of text make 0x15. MessageSize counts characters, not bytes.
    EXPECT_EQ(Encode(horn), Hex("1500 04 1D  00000000 00000000 00 00 05 0200  4800 7C9C"));

    // The count claims 0x63 characters, but the text ends where the frame ends or at its first
    // zero unit.
    const std::string fixed = "0000 03 1D  00000000 00000000 00 00 05 6300";
    EXPECT_EQ(Decode<LC_Cmd_SendMessage>(Hex(fixed + "4800 7C9C 0000 0000")).Message, "H鱼");
    EXPECT_EQ(Decode<LC_Cmd_SendMessage>(Hex(fixed)).Message, "");
}

TEST(Codec, TailTakesTheRestWhateverItsCountClaims) {
    NetCmdReduction reduction;
    reduction.ReductionType = 1;
    reduction.LaserType = 2;
    reduction.FishID = {7, 300};
    EXPECT_EQ(Encode(reduction), Hex("0A00 19 03  01 02  0700 2C01"));
    EXPECT_THAT(Decode<NetCmdReduction>(Hex("0600 19 03  01 02")).FishID, IsEmpty());

    // The count says 0xFFFF, and still just the two bytes present are read. The part byte 02 marks
    // the last part but not the first.
    const auto titles = Decode<LC_Cmd_LoadRoleTitle>(Hex("0900 02 0E  02 FFFF  05 06"));
    EXPECT_THAT(titles.Array, ElementsAre(5, 6));
    EXPECT_FALSE(titles.IsFirstPart());
    EXPECT_TRUE(titles.IsLastPart());

    // 14 fixed bytes and two fish of 11 bytes each make 36, again without padding.
    const Bytes bytes =
        Hex("2400 0D 03  0100 0200 03000000 0400  01 0A00 0B00 0C00 0D000000  02 1400 1500 1600 17000000");
    const auto catched = Decode<NetCmdCatched>(bytes);
    ASSERT_EQ(catched.Fishs.size(), 2u);
    EXPECT_EQ(catched.Fishs[1].FishID, 0x14);
    EXPECT_EQ(catched.Fishs[1].Gold, 0x17u);
    EXPECT_EQ(Encode(catched), bytes);
}

TEST(Codec, PageComesBeforeTheList) {
    LC_Cmd_SmallRoom page;
    page.Page = 0x0201;
    tagTableInfo table{.RoomID = 9, .RommType = 3, .HasBoss = 1};
    table.UserInfo[1] = {.UserID = 5, .FaceID = 6};
    // Given alone, the list is both first and last part, hence the 03 between the page and the
    // count.
    page.SetPart({table});
    EXPECT_EQ(Encode(page), Hex("2D00 25 02  0102 03 0100  0900 03 01  0000000000000000 0500000006000000"
                                "0000000000000000 0000000000000000"));
}

TEST(Codec, RotationTravelsWithItsScalarLast) {
    NetCmdCheckFishPos check;
    check.FishNum = 1;
    // Quat takes its scalar first, but the wire has it last: the 1 ends up as the final 0000803F.
    check.Fish.push_back({.FishID = 7, .Time = 0.5f, .Speed = -2, .Pos = Vec3(1, 2, 3), .Rot = Quat(1, 0, 0, 0)});
    EXPECT_EQ(Encode(check), Hex("2C00 43 03  0100  0700 0000003F 000000C0  0000803F 00000040 00004040"
                                 "00000000 00000000 00000000 0000803F"));
}

TEST(Codec, PackedTextsCarryTheirLengths) {
    CL_Cmd_UpdateAccount update;
    update.bType = 3;
    update.Info.AddAscii("ab");
    update.Info.AddAscii("é");
    // 02 is the number of texts and 07000000 the bytes they take, prefixes included: 2 + 2 + 2 +
    // 1. A character outside ASCII becomes a question mark.
    const Bytes bytes = Hex("1100 56 09  03  02 07000000  0200 6162  0100 3F");
    EXPECT_EQ(Encode(update), bytes);
    EXPECT_THAT(Decode<CL_Cmd_UpdateAccount>(bytes).Info.AsciiTexts().value(), ElementsAre("ab", "?"));

    ChannelUserInfo channel;
    channel.AddUtf16("a鱼");
    channel.AddUtf16("");
    // The prefix counts bytes, not characters: two units give 0400.
    EXPECT_EQ(channel.Array, Hex("0400 6100 7C9C  0000"));
    EXPECT_THAT(channel.Utf16Texts().value(), ElementsAre("a鱼", ""));

    // Half a prefix, then a prefix that claims three bytes where two follow.
    for (const char* broken : {"01", "0300 6100"}) {
        channel.Array = Hex(broken);
        EXPECT_FALSE(channel.Utf16Texts()) << broken;
    }
}

TEST(Codec, EncodesByTheClassSentAndDecodesByTheNumber) {
    CL_Cmd_SendCharInfo chat;
    // The class still writes its own layout, but the receiver goes by the number and builds the
    // class registered for it. As throws on a wrong class, where TryAs gives null.
    chat.SetCmdType(CMD_TABLE_CHAT);
    chat.MessageInfo.MessageInfo = "hello";
    const auto received = NetCmdHelper::ByteToCmd(Encode(chat));
    EXPECT_EQ(received->As<LC_Cmd_SendCharInfo>().MessageInfo.MessageInfo, "hello");
    EXPECT_EQ(received->TryAs<CL_Cmd_SendCharInfo>(), nullptr);
    EXPECT_THROW(received->As<NetCmdBullet>(), std::logic_error);

    NetCmdUseSkill skill;
    skill.SetCmdType(CMD_TABLE_CHAT);
    // One byte of body, as the skill class has it, although the number is that of a chat.
    EXPECT_EQ(NetCmdHelper::CmdToBytes(SendCmdPack(skill)), Hex("0500 49 03  00"));
}

// These frames are too short for a header or carry a number above the highest, and no error line
// is expected for them.
TEST(Codec, RefusesWhatIsNoCommandSilently) {
    // One above the highest command, whatever that is today: sub command first, then main command.
    const auto highest = static_cast<u16>(CMD_MAX);
    const Bytes aboveTheHighest{4, 0, static_cast<u8>(highest & 0xFF), static_cast<u8>(highest >> 8)};
    for (const Bytes& frame : {Hex(""), Hex("0400 00"), aboveTheHighest, Hex("0400 FF FF")})
        EXPECT_EQ(NetCmdHelper::ByteToCmd(frame), nullptr) << frame.size() << " bytes";
}

TEST(Codec, SaysWhyItRefusesAFrame) {
    const std::pair<const char*, const char*> cases[] = {
        {"0400 23 02", "未注册的命令：CMD_LC_Cmd_SelectRoomArea"},
        {"0400 35 03", "未注册的命令：821"},
        {"0500 0B 03  00", "命令大小与结构体大小不匹配：5 : 34 :CMD_BULLET"},
        {"0900 19 03  01 02  0700 2C", "字节长度不是变长类型的整数倍, Bytes Size:3, Class Size:6"},
        {"0000 03 1D  00000000 00000000 00 00 05 0100  4800 00", "字符串长度不是字符的整数倍:3"},
    };
    for (const auto& [frame, line] : cases) {
        // Has to exist before the frame is decoded, to catch the line. For the third case, 5 bytes
        // arrived where a bullet takes 34; in the fourth, 9 - 6 leaves 3 bytes, which is no
        // multiple of 2.
        const ExpectedErrors errors{line};
        EXPECT_EQ(NetCmdHelper::ByteToCmd(Hex(frame)), nullptr) << frame;
        EXPECT_THAT(errors.Lines(), ElementsAre(EndsWith(line)));
    }
}

TEST(Codec, RefusesToSendAnUnregisteredRecordOrOneBeyondTheSizeField) {
    const ExpectedErrors errors{"未注册的类型:", "Unregister cmd type:CMD_LC_JoinTable",
                                "CMD_UPLOADING_CHUNK is too long"};
    LC_JoinTable unregistered;
    unregistered.SetCmdType(CMD_LC_JoinTable);
    EXPECT_FALSE(NetCmdHelper::CmdToBytes(SendCmdPack(unregistered)));

    NetCmdUploadImgChunk chunk;
    // With 8 fixed bytes this makes exactly 0xFFFF, the most the 16-bit size field can say. The 8
    // bytes reserved in front do not count, and one more byte of image is refused.
    chunk.ImgData.resize(0xFFFF - 8);
    EXPECT_TRUE(NetCmdHelper::CmdToBytes(chunk, 8));
    chunk.ImgData.push_back(0);
    EXPECT_FALSE(NetCmdHelper::CmdToBytes(chunk));
}
