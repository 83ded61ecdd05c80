/*
 * Splits a chat text into plain runs and markers by scanning from the front. Whatever fails the
 * marker check stays in the text as plain characters, so nothing is lost.
 */
#include "player_data/chat/chat_markers.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace ChatMarkers {
namespace {

constexpr std::string_view Opening = "/-";
constexpr std::string_view Closing = "-/";
constexpr int ExpressionCount = 37;

// Takes at most `limit` of those characters off the front, and tells how many it took.
std::size_t Skip(std::string_view& text, std::string_view characters, std::size_t limit) {
    // find_first_not_of gives npos when all characters match; the size then bounds the count.
    const std::size_t count = std::min({text.find_first_not_of(characters), text.size(), limit});
    text.remove_prefix(count);
    return count;
}

// "q255:FILEID" is used up as "q", "255", ":" and "fileid". Only the letters are required, and
// anything left over rejects the body. Lower case serves the check alone.
bool IsMarkerBody(std::string_view body) {
    const std::string lower = ToLower(body);
    std::string_view rest = lower;
    if (Skip(rest, "abcdefghijklmnopqrstuvwxyz", 9) == 0)
        return false;
    Skip(rest, "0123456789", 10);
    Skip(rest, ":", 1);
    Skip(rest, "abcdefghijklmnopqrstuvwxyz0123456789", 256);
    return rest.empty();
}

}  // namespace

std::vector<Piece> RegexGroup(std::string_view text) {
    std::vector<Piece> pieces;
    while (!text.empty()) {
        // Searching after the opening keeps "/-/" from closing with its own dash.
        const std::size_t end = text.starts_with(Opening) ? text.find(Closing, Opening.size()) : text.npos;
        // Without a closing mark the body is empty and fails the check, so npos never reaches
        // remove_prefix.
        const std::string_view body = end != text.npos ? text.substr(Opening.size(), end - Opening.size()) : "";
        if (IsMarkerBody(body)) {
            pieces.push_back({std::string(body), true});
            text.remove_prefix(end + Closing.size());
            continue;
        }
        if (pieces.empty() || pieces.back().IsMarker)
            pieces.emplace_back();
        pieces.back().Text += text.front();
        text.remove_prefix(1);
    }
    return pieces;
}

bool IsExpression(std::string_view name) {
    // "q0" and an unreadable number both end as 0, outside the range.
    const int number = name.starts_with('q') ? Parse<i32>(name.substr(1)).value_or(0) : 0;
    return number >= 1 && number <= ExpressionCount;
}

}  // namespace ChatMarkers
