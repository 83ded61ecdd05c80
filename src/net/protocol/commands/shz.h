// The slot game.
#pragma once

#include "net/protocol/net_cmd_base.h"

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
