// A chat history as a damaged or foreign disk leaves it: the table's layout and a friend's, and what the chat window
// reads out of each line's text. Whatever reads back must write and read back the same.
//
// Input: a byte whose low bit picks the layout, a byte that bounds the lines read (0 for all), then the file.
#include "social/chat/chat_log.h"

#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "social/chat/chat_message.h"

namespace {

bool SameLine(ChatLogKind kind, const ChatInfo& a, const ChatInfo& b) {
    return a.m_IsMySelf == b.m_IsMySelf && a.m_UserID == b.m_UserID && a.m_DataTime == b.m_DataTime &&
           a.m_Name == b.m_Name && a.m_ChatStr == b.m_ChatStr &&
           (kind == ChatLogKind::Friend || a.m_FaceID == b.m_FaceID);
}

// What the window does with a line's text when it lays the line out.
void ReadText(const ChatInfo& line) {
    const ChatMessage::Cut cut = ChatMessage::RegexGroup(line.m_ChatStr);
    for (const std::string& marker : cut.Markers) {
        (void)ChatMessage::MarkerName(marker);
        (void)ChatMessage::VoicePieces(marker);
    }
    (void)ChatMessage::IsVoiceMessage(cut);
}

void FuzzOne(ByteView bytes) {
    FuzzInput input(bytes);
    const ChatLogKind kind = input.Byte() & 1 ? ChatLogKind::Friend : ChatLogKind::Table;
    const std::size_t limit = input.Byte();
    const DecodedChatLog log = ChatLog::Decode(kind, input.Rest(), limit == 0 ? SIZE_MAX : limit);
    if (limit != 0 && log.Lines.size() > limit)
        std::abort();
    for (const ChatLine& line : log.Lines)
        ReadText(*line);

    const DecodedChatLog again = ChatLog::Decode(kind, ChatLog::Encode(kind, log.Lines));
    if (again.Damaged || again.Lines.size() != log.Lines.size())
        std::abort();
    for (std::size_t i = 0; i < log.Lines.size(); ++i) {
        if (!SameLine(kind, *log.Lines[i], *again.Lines[i]))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    return 0;
}

MORVANE_FUZZ_TARGET
