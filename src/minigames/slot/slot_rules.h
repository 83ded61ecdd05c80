// What the slot game's main window shows of a grid that the server has decided: the winning runs on the nine lines,
// the full screen, the sounds that go with them, and the grid that greets the player before the first spin. The win
// itself is the server's; these rules only choose what lights up.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/audio/audio.h"
#include "net/protocol/commands/shz.h"

class Random;

// The icons of the grid. The server sends 0 to 8.
enum class SHZ_TYPE : i32 { None = -1, FT, CM, DD, LZS, LC, SJ, TTXD, ZYT, SHZ, COUNT, Exit, Maix };

namespace SlotRules {

inline constexpr int YAXIAN_MAX = 9;
inline constexpr int YAXIAN_MIN = 1;
inline constexpr i32 MIN_BRENCH = 100;
inline constexpr i32 MAX_LIMIT_BRENCH = 900000;
inline constexpr int V_NUMBER = SlotLines::Rows;
inline constexpr int H_NUMBER = SlotLines::Columns;

// Row by row from the top left, as the server sends them.
using Grid = std::array<SHZ_TYPE, SlotLines::Cells>;

// Only 0 to 8 is an icon; anything else the server sends matches nothing and leaves its cell as it was.
bool IsIcon(SHZ_TYPE icon);
SHZ_TYPE ToIcon(i32 value);
// The lower-case name that the icon's sprites start with ("ft" ... "shz"); empty for no icon.
std::string_view IconName(SHZ_TYPE icon);

// One winning run.
struct ResultLine {
    u8 LineIndex = 0;  // The line's number.
    u8 Directory = 0;  // 0 for all five cells, 2 for three or four from either end.
    i32 Count = 0;
    SHZ_TYPE Type = SHZ_TYPE::None;

    bool operator==(const ResultLine&) const = default;
};

// One cell of a run, 1-based.
struct XYZIndex {
    u8 x = 0;     // Column.
    u8 y = 0;     // Row.
    u8 type = 0;  // The line's number.

    bool operator==(const XYZIndex&) const = default;
    int Cell() const { return (y - 1) * SlotLines::Columns + (x - 1); }
};

struct LineEvaluation {
    std::vector<ResultLine> Entries;
    std::vector<std::vector<XYZIndex>> Cells;     // One list per entry, at the same index.
    std::array<bool, SlotLines::Cells> Tinted{};  // Cells darkened because a scan from their end won nothing.
};

// Both ends of each line in table order; a line can give an entry from each end.
LineEvaluation CheckNineLine(const Grid& grid);
// Every cell holds the top-left icon or the wild one; the top-left icon when so.
std::optional<SHZ_TYPE> CheckAll(const Grid& grid);
// Of two neighbouring entries on one line keeps the one whose icon pays more for three.
void Eliminate(std::vector<ResultLine>& entries, std::vector<std::vector<XYZIndex>>& cells);

// The grid before the first spin: no icon beside an equal one along any line, and no wild one.
Grid RandomFill(Random& random);

// The icon that a run's sounds follow: that of its last cell that is not wild, or wild when all are.
SHZ_TYPE RunIcon(const Grid& grid, const std::vector<XYZIndex>& cells);

struct TimedSound {
    Audio::SHZ_XMLType Sound = Audio::SHZ_XMLType::None;
    f32 Seconds = 0;

    bool operator==(const TimedSound&) const = default;
};

Audio::SHZ_XMLType LightSound(SHZ_TYPE icon);
TimedSound FullScreenSound(SHZ_TYPE icon);
TimedSound LineSound(SHZ_TYPE icon, i32 count);

// Gold sums of amounts that come from the server, held at the limits of an i64 rather than overflowing.
i64 AddGold(i64 gold, i64 change);

// So many parts of a win go into each step of a count-up, and never less than 1, so that it always ends.
i64 CountStep(i64 win, i64 parts);

}  // namespace SlotRules
