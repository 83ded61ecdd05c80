// The names under which downloaded rank lists are kept in the device's data folder, and when they go out of date.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

// The rank lists of one game day.
std::string RankFileName(DateTime gameDay);
// The standings of the round of a match that ended at `end`.
std::string MatchFileName(u8 matchId, DateTime end);

// Rank lists last for their game day and match standings for a week. False for a file of any other kind.
bool IsStaleListFile(std::string_view name, DateTime now);
