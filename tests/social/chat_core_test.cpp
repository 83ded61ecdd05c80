/*
 * Checks how a chat text is split into characters and markers, how its time is written, and how
 * chat logs become bytes and files. The log's format is tested in memory: Encode makes the bytes,
 * the test damages them, and Decode must keep the lines it could read and report the damage. The
 * file test sends the same format through Write and Read, and it needs the engine and RuntimeInfo
 * set up first.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "core/runtime_info.h"
#include "core/system_time.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_message.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lets the case table hold its expected characters as ordinary UTF-8 strings.
std::string Chars(const std::u32string& chars) {
    return ToUtf8(chars);
}

TEST(ChatMessage, CutsMarkersOutOfTheTextAndLeavesAPlaceholderForEach) {
    struct Case {
        std::string text;
        std::vector<std::string> markers;
        std::string chars;
    };
    const Case cases[] = {
        {"hi/-q3-/there", {"/-q3-/"}, "hi~there"},
        {"/-q1-//-q2-/end", {"/-q1-/", "/-q2-/"}, "~~end"},
        {"a/-q1-//-q2-/c", {"/-q1-/", "/-q2-/"}, "a~~c"},
        {"/-Q12-/", {"/-Q12-/"}, "~"},
        {"/-q1 -/", {}, "/-q1 -/"},
        {"\"7/-q255:ab12CD-/", {"/-q255:ab12CD-/"}, "\"7~"},
        {"no markers, héllo", {}, "no markers, héllo"},
        {"", {}, ""},
    };
    // Markers side by side are cut one by one, and a space inside one leaves the text as it was.
    // The trace names the text whose check failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ChatMessage::Cut cut = ChatMessage::RegexGroup(c.text);
        EXPECT_EQ(cut.Markers, c.markers);
        EXPECT_EQ(Chars(cut.chats), c.chars);
    }
}

TEST(ChatMessage, TellsAVoiceMessageByItsFirstMarkerOnly) {
    // First means first among the markers, not at the start of the text: a voice message has a
    // quote and a number before its marker.
    EXPECT_TRUE(ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup(ChatMessage::VoiceMessageText(3, "f9"))));
    EXPECT_EQ(ChatMessage::VoiceMessageText(0, "abc"), "\"0/-q255:abc-/");
    EXPECT_FALSE(ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup("/-q255-/")));          // No recording.
    EXPECT_FALSE(ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup("/-q1-//-q255:a-/")));  // Not first.
    EXPECT_FALSE(ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup("plain text")));        // No marker at all.
}

TEST(ChatMessage, WritesTheServersTimeAndNothingForATimeNoCalendarHolds) {
    const SteppedEngine engine;
    SystemTime::Instance().SetSystemTime(24, 3, 7, 9, 5, 0);
    const i64 now = SystemTime::Instance().GetSystemTimeTotalSecond();
    EXPECT_EQ(ChatMessage::LogTimeText(now), "2024/03/07  09:05");
    // From 7 March 2024, 366 days lead back to 7 March 2023, as 29 February lies between, and 34
    // more to 1 February.
    EXPECT_EQ(ChatMessage::LogTimeText(now - 3600 * 24 * 400), "2023/02/01  09:05");
    EXPECT_EQ(ChatMessage::LogTimeText(-1), "");
    EXPECT_EQ(ChatMessage::LogTimeText(INT64_MAX), "");
}

// The face comes after the time here but before it in ChatInfo, so mind the order when adding a
// field.
ChatLine Line(bool own, u32 user, std::string time, u32 face, std::string name, std::string text) {
    return std::make_shared<ChatInfo>(ChatInfo{own, user, face, std::move(time), std::move(name), std::move(text), {}});
}

TEST(ChatLog, TheTwoLayoutsPutTheirFieldsInTheirOwnOrder) {
    const std::vector<ChatLine> lines{Line(true, 0x01020304, "t", 9, "Ann", "hi")};
    // The count and the user ID take four bytes each, lowest byte first, and each string has its
    // length in front. A table's line goes on with time, face, name and text.
    EXPECT_EQ(ChatLog::Encode(ChatLogKind::Table, lines),
              Bytes({1, 0, 0, 0, 1, 4, 3, 2, 1, 1, 't', 9, 0, 0, 0, 3, 'A', 'n', 'n', 2, 'h', 'i'}));
    // A friend's line puts the name before the time and has no face.
    EXPECT_EQ(ChatLog::Encode(ChatLogKind::Friend, lines),
              Bytes({1, 0, 0, 0, 1, 4, 3, 2, 1, 3, 'A', 'n', 'n', 1, 't', 2, 'h', 'i'}));

    for (const ChatLogKind kind : {ChatLogKind::Table, ChatLogKind::Friend}) {
        const DecodedChatLog back = ChatLog::Decode(kind, ChatLog::Encode(kind, lines));
        ASSERT_EQ(back.Lines.size(), 1u);
        EXPECT_FALSE(back.Damaged);
        const ChatInfo& line = *back.Lines[0];
        EXPECT_TRUE(line.m_IsMySelf);
        EXPECT_EQ(line.m_UserID, 0x01020304u);
        EXPECT_EQ(line.m_FaceID, kind == ChatLogKind::Table ? 9u : 0u);  // A friend's log keeps no face.
        // Joined in one fixed order, so fields swapped by either layout would show.
        EXPECT_EQ(line.m_Name + line.m_DataTime + line.m_ChatStr, "Annthi");
    }
}

TEST(ChatLog, ADamagedLogKeepsWhatCouldBeReadAndNeverTrustsItsNumbers) {
    const std::vector<ChatLine> three{Line(false, 1, "a", 0, "x", "one"), Line(true, 2, "b", 0, "y", "two"),
                                      Line(false, 3, "c", 0, "z", "three")};
    Bytes bytes = ChatLog::Encode(ChatLogKind::Friend, three);

    // The text "three" announces five bytes and finds three, so the last line is lost and the two
    // before it stay.
    Bytes cut(bytes.begin(), bytes.end() - 2);  // The last text runs past the end.
    DecodedChatLog log = ChatLog::Decode(ChatLogKind::Friend, cut);
    EXPECT_TRUE(log.Damaged);
    EXPECT_EQ(log.Lines.size(), 2u);

    Bytes huge = bytes;
    huge[0] = huge[1] = huge[2] = huge[3] = 0xFF;  // Four thousand million lines are announced.
    log = ChatLog::Decode(ChatLogKind::Friend, huge);
    EXPECT_TRUE(log.Damaged);
    EXPECT_EQ(log.Lines.size(), 3u);

    // The high bit of a length byte says that another follows. At seven bits each, five bytes are
    // enough for 32 bits, so a sixth marks the log as damaged.
    Bytes longPrefix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};  // Six bytes of length.
    EXPECT_TRUE(ChatLog::Decode(ChatLogKind::Friend, longPrefix).Damaged);

    // The name is the single byte FF, which no UTF-8 text contains. It is replaced, and the line
    // is kept.
    Bytes notUtf8{1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0xFF, 0, 1, 'k'};
    log = ChatLog::Decode(ChatLogKind::Friend, notUtf8);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0]->m_Name, "\uFFFD");

    Bytes fewer = bytes;
    fewer[0] = 2;  // A smaller count reads only the lines counted.
    EXPECT_EQ(ChatLog::Decode(ChatLogKind::Friend, fewer).Lines.size(), 2u);
    // The limit passed by the caller bounds the lines just as the log's own count does.
    EXPECT_EQ(ChatLog::Decode(ChatLogKind::Friend, bytes, 2).Lines.size(), 2u);
    // Two bytes cannot even hold the four-byte count.
    EXPECT_TRUE(ChatLog::Decode(ChatLogKind::Friend, Bytes{1, 0}).Damaged);
}

TEST(ChatLog, AFileIsReplacedWholeAndADamagedOneIsReportedAndStartedAfresh) {
    const SteppedEngine engine;
    RuntimeInfo::GlobalInit();
    std::vector<ChatLine> lines;
    // Five lines more than Read is asked for below, so its limit is put to the test.
    for (u32 k = 0; k < 25; ++k)
        lines.push_back(Line(false, k, "t", 0, "n", "line"));
    ChatLog::Write(ChatLogKind::Table, 7, ChatLog::TableOtherSide, lines);
    EXPECT_TRUE(FileExists(RuntimeInfo::GetLocalChatPath("localchatlog_7_2147483647")));
    EXPECT_EQ(ChatLog::Read(ChatLogKind::Table, 7, ChatLog::TableOtherSide, 20).size(), 20u);

    // A shorter list shows that the file is replaced: bytes left over from the longer one would
    // fail the comparison.
    lines.resize(3);
    ChatLog::Write(ChatLogKind::Table, 7, ChatLog::TableOtherSide, lines);
    const Bytes written = RuntimeInfo::GetLocalChatFile("localchatlog_7_2147483647").value();
    EXPECT_EQ(written, ChatLog::Encode(ChatLogKind::Table, lines));

    ChatLog::Write(ChatLogKind::Table, 7, ChatLog::TableOtherSide, {});  // Nothing to write: the file stays.
    EXPECT_EQ(RuntimeInfo::GetLocalChatFile("localchatlog_7_2147483647").value(), written);

    // The cut falls inside the last line's text, so two of the three lines can still be read.
    RuntimeInfo::SaveLocalChatFile("localchatlog_7_8", Bytes(written.begin(), written.end() - 3));
    // Declared before the Read that reports the damage, so that the report is expected when it
    // comes.
    const ExpectedErrors errors{"localchatlog_7_8 was damaged"};
    EXPECT_EQ(ChatLog::Read(ChatLogKind::Table, 7, 8, 20).size(), 2u);
    // Reading has removed the damaged file, so the next lines start a new one.
    EXPECT_FALSE(RuntimeInfo::GetLocalChatFile("localchatlog_7_8"));
    EXPECT_THAT(ChatLog::Read(ChatLogKind::Friend, 7, 9, 20), IsEmpty());  // No file, no lines.
}

}  // namespace
