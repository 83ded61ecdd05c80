// The game's day changes at the configured refresh time, not at midnight. Sign-in, the month card's pay and the saved
// rank lists go by it.
#pragma once

#include "base/date_time.h"

// The date, at 00:00, of the game day that a moment of the server's clock lies in.
DateTime GameDayOf(DateTime moment);
DateTime GameToday();

inline bool IsGameToday(DateTime moment) {
    return GameDayOf(moment) == GameToday();
}
