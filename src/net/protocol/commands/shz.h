// The slot game.
#pragma once

#include <array>

#include "net/protocol/net_cmd_base.h"

// What both ends must agree on for a grid to show the win that it pays: the cells that the nine lines cross and what
// a run of equal icons pays on one of them. The icons are 0 to 8, row by row from the top left; 8 is wild.
namespace SlotLines {

inline constexpr int Rows = 3;
inline constexpr int Columns = 5;
inline constexpr int Cells = Rows * Columns;
inline constexpr int LineCount = 9;
inline constexpr int IconCount = 9;
inline constexpr i32 Wild = 8;

struct Line {
    u8 Number;  // As the player sees it, and as the lines played count: line n is played when n <= lines.
    std::array<u8, Columns> Rows;  // From the top, 0 to 2, for each column from the left.
};

// In the order in which every scan runs.
inline constexpr std::array<Line, LineCount> NineLine{{
    {4, {0, 1, 2, 1, 0}},
    {2, {0, 0, 0, 0, 0}},
    {6, {0, 0, 1, 0, 0}},
    {8, {1, 2, 2, 2, 1}},
    {1, {1, 1, 1, 1, 1}},
    {9, {1, 0, 0, 0, 1}},
    {7, {2, 2, 1, 2, 2}},
    {3, {2, 2, 2, 2, 2}},
    {5, {2, 1, 0, 1, 2}},
}};

// Multiples of the stake on one line, by icon, for a run of 3, 4 and 5, and of the whole stake for a full screen.
inline constexpr std::array<u16, IconCount + 1> kIconsTimes3{2, 3, 5, 7, 10, 15, 20, 50, 0, 0};
inline constexpr std::array<u16, IconCount + 1> kIconsTimes4{5, 10, 15, 20, 30, 40, 80, 200, 0, 0};
inline constexpr std::array<u16, IconCount + 1> kIconsTimes5{20, 40, 60, 100, 160, 200, 400, 1000, 2000, 0};
inline constexpr std::array<u16, IconCount + 1> kIconsTimesAll{50, 100, 150, 250, 400, 500, 1000, 2500, 5000, 0};

}  // namespace SlotLines

// A spin.
struct CL_CMD_SHZStart : ToServer<CMD_CL_Cmd_MainSHZ> {
    i64 total_bet_score{};
    i16 lines{};
    WIRE_FIELDS(total_bet_score, lines)
};

struct LC_CMD_SHZStart : ToClient<CMD_LC_Cmd_MainSHZ> {
    i64 win_score{};
    i32 bouns_times{};
    i16 sum{};
    std::array<i32, 15> result_icons{};  // The symbols of the three-by-five reels.
    WIRE_FIELDS(win_score, bouns_times, sum, result_icons)
};

struct CL_Cmd_BonusStart : ToServer<CMD_CL_Cmd_SHZ> {
    i32 ZQCount{};
    i64 BetNumber{};
    WIRE_FIELDS(ZQCount, BetNumber)
};

struct LC_Cmd_BonusStart : ToClient<CMD_LC_Cmd_SHZ> {
    i32 rolling_result_icons1{};
    i32 rolling_result_icons2{};
    i32 rolling_result_icons3{};
    i32 rolling_result_icons4{};
    i32 rotate_result{};
    i32 ZQCount{};
    i64 win_score{};
    i64 all_score{};
    WIRE_FIELDS(rolling_result_icons1, rolling_result_icons2, rolling_result_icons3, rolling_result_icons4,
                rotate_result, ZQCount, win_score, all_score)
};

// Sent when the game's window opens.
struct CL_SHZ_Connect : ToServer<CMD_CL_Cmd_SHZ_Connect> {};

struct LC_SHZ_Connect : ToClient<CMD_LC_Cmd_SHZ_Connect> {
    i32 rolling_result_icons1{};
    i32 rolling_result_icons2{};
    i32 rolling_result_icons3{};
    i32 rolling_result_icons4{};
    i32 rotate_result{};
    i32 ZQCount{};
    i64 win_score{};
    i64 all_score{};
    i64 BetNumber{};
    WIRE_FIELDS(rolling_result_icons1, rolling_result_icons2, rolling_result_icons3, rolling_result_icons4,
                rotate_result, ZQCount, win_score, all_score, BetNumber)
};
