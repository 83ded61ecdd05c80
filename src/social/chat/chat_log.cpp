/*
 * Turns chat lines into bytes and back, and keeps them in a local file for each pair of own user
 * and other side. A log is a count followed by its lines, and the order of a line's fields depends
 * on the kind of chat. Write encodes and saves; Read loads, decodes and deletes a file that proves
 * damaged. The format carries no mark of its kind, so both ways must be given the same one.
 */
#include "social/chat/chat_log.h"

#include "base/byte_stream.h"
#include "base/log.h"
#include "base/text.h"
#include "core/runtime_info.h"

namespace ChatLog {
namespace {

// Whatever the file holds is shown, so text that is not UTF-8 is made so.
std::string ReadText(ByteReader& reader) {
    return ToUtf8(ToCodePoints(reader.ReadPrefixedText()));
}

// Has to match ReadLine field by field. A table's log holds time, face and name; the other kind
// holds name and time and leaves the face out.
void WriteLine(ChatLogKind kind, ByteWriter& writer, const ChatInfo& line) {
    writer.Write<u8>(line.m_IsMySelf ? 1 : 0);
    writer.Write<u32>(line.m_UserID);
    if (kind == ChatLogKind::Table) {
        writer.WritePrefixedText(line.m_DataTime);
        writer.Write<u32>(line.m_FaceID);
        writer.WritePrefixedText(line.m_Name);
    } else {
        writer.WritePrefixedText(line.m_Name);
        writer.WritePrefixedText(line.m_DataTime);
    }
    writer.WritePrefixedText(line.m_ChatStr);
}

// The fields are read without a test in between, and the reader is asked once at the end. A line
// cut short gives null, never a half-filled line.
ChatLine ReadLine(ChatLogKind kind, ByteReader& reader) {
    auto line = std::make_shared<ChatInfo>();
    line->m_IsMySelf = reader.Read<u8>() == 1;
    line->m_UserID = reader.Read<u32>();
    if (kind == ChatLogKind::Table) {
        line->m_DataTime = ReadText(reader);
        line->m_FaceID = reader.Read<u32>();
        line->m_Name = ReadText(reader);
    } else {
        line->m_Name = ReadText(reader);
        line->m_DataTime = ReadText(reader);
    }
    line->m_ChatStr = ReadText(reader);
    return reader.Ok() ? line : nullptr;
}

}  // namespace

Bytes Encode(ChatLogKind kind, const std::vector<ChatLine>& lines) {
    ByteWriter writer;
    writer.Write<u32>(static_cast<u32>(lines.size()));
    for (const ChatLine& line : lines)
        WriteLine(kind, writer, *line);
    return writer.Written();
}

// Keeps the lines from the start of the log up to the limit; those beyond it are not read, so
// damage there goes unnoticed. When a line fails, the ones before it are still returned, with
// Damaged set.
DecodedChatLog Decode(ChatLogKind kind, ByteView bytes, std::size_t limit) {
    DecodedChatLog log;
    ByteReader reader(bytes);
    const u32 count = reader.Read<u32>();
    if (!reader.Ok()) {
        log.Damaged = true;
        return log;
    }
    // The count is the file's claim: the lines are read one by one, never made room for by it.
    for (u32 k = 0; k < count && log.Lines.size() < limit; ++k) {
        ChatLine line = ReadLine(kind, reader);
        if (!line) {
            log.Damaged = true;
            break;
        }
        log.Lines.push_back(std::move(line));
    }
    return log;
}

// A missing file is an empty history. A damaged one is deleted, yet the lines read before the
// damage are returned, so they last if the caller writes them again.
std::vector<ChatLine> Read(ChatLogKind kind, u32 ownUserId, u32 otherSide, std::size_t limit) {
    const std::string name = RuntimeInfo::GetChatLogFileName(ownUserId, otherSide);
    const std::optional<Bytes> bytes = RuntimeInfo::GetLocalChatFile(name);
    if (!bytes)
        return {};
    DecodedChatLog log = Decode(kind, *bytes, limit);
    if (log.Damaged) {
        LogError("The chat history {} was damaged: {} lines could be read, and it starts afresh", name,
                 log.Lines.size());
        RuntimeInfo::DeleteLocalChatFile(name);
    }
    // A member of a local is not moved on return by itself, so without the move the whole list
    // would be copied.
    return std::move(log.Lines);
}

// An empty list writes nothing, so a log already on disk stays as it is and is not replaced by an
// empty one.
void Write(ChatLogKind kind, u32 ownUserId, u32 otherSide, const std::vector<ChatLine>& lines) {
    if (lines.empty())
        return;
    RuntimeInfo::SaveLocalChatFile(RuntimeInfo::GetChatLogFileName(ownUserId, otherSide), Encode(kind, lines));
}

}  // namespace ChatLog
