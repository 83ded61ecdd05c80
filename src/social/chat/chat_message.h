// What a chat window reads out of a message's text: its markers and the characters between them, the time of a line,
// and the form of a voice message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace ChatMessage {

constexpr std::string_view left = "/-";
constexpr std::string_view right = "-/";
constexpr std::string_view mVoiceNameInv = ":";
constexpr std::string_view mSpackIcon = "q255";
constexpr char32_t expression = U'~';  // Stands in the characters for one marker.
constexpr int ExpressionCount = 37;

struct Cut {
    std::vector<std::string> Markers;  // Whole, marks included, in text order.
    std::u32string chats;              // The text with each marker replaced by one placeholder.
};

// Adjacent markers are taken one by one. A '~' of the text itself cannot be told from a placeholder afterwards.
Cut RegexGroup(std::string_view context);

// "/-q3-/" gives "q3".
std::string MarkerName(std::string_view marker);

// The pieces of a marker's name split at ':' (and at the marks), empty pieces dropped.
std::vector<std::string> VoicePieces(std::string_view marker);

// Whether a message is a voice message: its first marker names the voice picture and a recording.
bool IsVoiceMessage(const Cut& cut);

// A double quote, the whole seconds of the recording, and the marker of its file.
std::string VoiceMessageText(u32 seconds, std::string_view fileId);

// "2024/03/07  09:05" for a time of the server's, in seconds since 1970; empty for one that no calendar holds.
std::string LogTimeText(i64 logTime);
// The same for the device's own clock.
std::string LocalTimeText();

}  // namespace ChatMessage
