/*
 * Turns a message's raw text into the form a chat window draws, and builds the text of a voice
 * message. RegexGroup makes the cut; the other marker functions work on the whole markers it
 * leaves, and VoiceMessageText writes the form that IsVoiceMessage looks for. Both time functions
 * share one layout, and nothing here keeps state between calls.
 */
#include "social/chat/chat_message.h"

#include <fmt/format.h>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/format.h"
#include "base/text.h"
#include "core/system_time.h"
#include "player_data/chat/chat_markers.h"

namespace ChatMessage {
namespace {

// The year as a plain number, then the month, the day, the hour and the minute in two digits each.
std::string TimeText(const DateTime& time) {
    return fmt::format("{}/{:02}/{:02}  {:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute());
}

}  // namespace

Cut RegexGroup(std::string_view context) {
    Cut cut;
    for (const ChatMarkers::Piece& piece : ChatMarkers::RegexGroup(context)) {
        if (piece.IsMarker) {
            cut.Markers.push_back(std::string(left) + piece.Text + std::string(right));
            // One placeholder per marker, in the same order, so the nth '~' stands for the nth
            // marker as long as the sender typed none: "hi/-q3-/" becomes "hi~" with one marker.
            cut.chats += expression;
        } else {
            AppendCodePoints(piece.Text, cut.chats);
        }
    }
    return cut;
}

std::string MarkerName(std::string_view marker) {
    if (marker.starts_with(left))
        marker.remove_prefix(left.size());
    if (marker.ends_with(right))
        marker.remove_suffix(right.size());
    return std::string(marker);
}

std::vector<std::string> VoicePieces(std::string_view marker) {
    return Split(MarkerName(marker), mVoiceNameInv, EmptyPieces::Drop);
}

bool IsVoiceMessage(const Cut& cut) {
    if (cut.Markers.empty())
        return false;
    const std::vector<std::string> pieces = VoicePieces(cut.Markers.front());
    // "/-q255:77-/" gives "q255" and "77" and passes; "/-q255-/" gives one piece and stays a plain
    // picture.
    return pieces.size() >= 2 && pieces.front() == mSpackIcon;
}

std::string VoiceMessageText(u32 seconds, std::string_view fileId) {
    return Format("\"{0}", seconds) + std::string(left) + std::string(mSpackIcon) + std::string(mVoiceNameInv) +
           std::string(fileId) + std::string(right);
}

std::string LogTimeText(i64 logTime) {
    const i64 latest = (DateTime::Max() - DateTime::UnixEpoch()).WholeSeconds();
    // Checked before the conversion, since the number comes with the message and may lie outside
    // what DateTime holds.
    if (logTime < 0 || logTime > latest)
        return {};
    return TimeText(SystemTime::Instance().GetDateTimeByTotalSec(logTime));
}

std::string LocalTimeText() {
    return TimeText(Clock::Current().LocalNow());
}

}  // namespace ChatMessage
