// Chat texts carry pictures and voice messages as markers: "/-q12-/", "/-q255:FILEID-/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ChatMarkers {

struct Piece {
    std::string Text;  // Of a marker, what stands between its marks.
    bool IsMarker = false;

    bool operator==(const Piece&) const = default;
};

// The text's runs of plain characters and its markers, in order.
std::vector<Piece> RegexGroup(std::string_view text);

// Whether a marker names one of the pictures "q1" to "q37".
bool IsExpression(std::string_view name);

}  // namespace ChatMarkers
