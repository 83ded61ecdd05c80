/*
 * Builds the names of saved rank lists and reads them back to tell which files are out of date.
 * Age is judged from the name alone, so the builders and IsStaleListFile must keep to one format.
 */
#include "player/saved_lists.h"

#include <array>

#include "base/numbers.h"
#include "base/text.h"
#include "player/managers/game_day.h"

namespace {

constexpr f64 DaysOfMatchStandings = 7;

// The inverse of MatchFileName, for a name without its extension.
std::optional<DateTime> MatchEndOf(std::string_view stem) {
    constexpr size_t FirstDatePart = 2;
    std::array<i32, 5> date{};
    const auto parts = Split(stem, '_');
    // "Month_3_2024_5_6_7_8" splits into seven parts: two for the prefix and match id, five for
    // the date.
    if (parts.size() != FirstDatePart + date.size())
        return std::nullopt;
    for (size_t i = 0; i < date.size(); ++i) {
        const auto number = Parse<i32>(parts[FirstDatePart + i]);
        if (!number)
            return std::nullopt;
        date[i] = *number;
    }
    return DateTime::Make(date[0], date[1], date[2], date[3], date[4]);
}

}  // namespace

std::string RankFileName(DateTime gameDay) {
    return "Rank_" + gameDay.ToString("yyyy_M_d") + ".xml";
}

std::string MatchFileName(u8 matchId, DateTime end) {
    return "Month_" + std::to_string(matchId) + end.ToString("_yyyy_M_d_H_m") + ".xml";
}

bool IsStaleListFile(std::string_view name, DateTime now) {
    const size_t extension = name.find(".xml");
    if (extension == name.npos)
        return false;
    // Comparing whole names needs no date parsing: a rank file named for any other game day is
    // stale.
    if (name.find("Rank_") != name.npos)
        return name != RankFileName(GameDayOf(now));
    if (name.find("Month_") == name.npos)
        return false;
    const auto end = MatchEndOf(name.substr(0, extension));
    // A name whose date can't be read is kept; an age of exactly seven days is already stale.
    return end && now - *end >= TimeSpan::FromDays(DaysOfMatchStandings);
}
