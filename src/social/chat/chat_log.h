// The chat histories on the device: a file per pair of players in the chat folder, a count and then the lines, oldest
// first. The table's history and a friend's store their lines in two layouts, which differ in order and fields.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "base/types.h"
#include "social/chat/chat_info.h"

enum class ChatLogKind {
    Table,   // With the face id, and the time before the name.
    Friend,  // Without the face id, and the name before the time.
};

struct DecodedChatLog {
    std::vector<ChatLine> Lines;
    bool Damaged = false;  // The data ended early or a length was malformed; the lines before that are kept.
};

namespace ChatLog {

// The other side of the table's history.
constexpr u32 TableOtherSide = std::numeric_limits<i32>::max();
// The table's history keeps this many lines; a friend's one more, as its window holds them.
constexpr std::size_t TableLines = 20;

Bytes Encode(ChatLogKind kind, const std::vector<ChatLine>& lines);
// Reads at most `limit` of the lines that the count announces.
DecodedChatLog Decode(ChatLogKind kind, ByteView bytes, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Nothing for a missing or empty file. A damaged one is reported, its readable lines returned, and the file removed,
// so that the next write starts it afresh.
std::vector<ChatLine> Read(ChatLogKind kind, u32 ownUserId, u32 otherSide, std::size_t limit);
// Writes nothing for no lines. A failure is logged and changes nothing else.
void Write(ChatLogKind kind, u32 ownUserId, u32 otherSide, const std::vector<ChatLine>& lines);

}  // namespace ChatLog
