/*
 * Loads the matches, the one big match and the rankings. A match is built up locally from several
 * declarations and child elements before it enters the tables. Rows that cover a range of places
 * or purchases are spread out, so that a lookup needs just one number.
 */
#include <algorithm>

#include "base/crc.h"
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

// One row gives its reward to every place of a range.
template <class PlaceReward, std::size_t Count>
void ReadPlaces(const std::vector<ConfigElement>& rows, const RowDeclaration<RowValue<u16>, Count>& places,
                OrderedMap<u8, PlaceReward>& rewards) {
    // The reward is read once for the row, then stored under each place of its range. Places 4, 5
    // and 6 of one row thus become three entries with the same rewardId, each holding its place as
    // well.
    for (const auto& row : rows) {
        const u16 rewardId = places.Read(row).Value;
        for (const u8 place : row.RequireRange("BeginIndex", "EndIndex"))
            row.AddTo(rewards, place, {place, rewardId});
    }
}

void ReadConversion(const ConfigElement& row, tagMonthConfig& match) {
    const tagMonthConvert prices = MatchConversionRows.Read(row);
    // Keeps the largest ConvertSum of the rows: 2, 5 and 3 leave 5.
    match.MaxConvertSum = std::max<u32>(match.MaxConvertSum, prices.ConvertSum);
    for (const u8 purchase : row.RequireRange("BeginSum", "EndSum"))
        row.AddTo(match.m_ConvertMap, purchase, prices);
}

void ReadSchedule(const ConfigElement& row, tagMonthConfig& match) {
    // One record is filled from three elements. Each declaration writes only its own fields, so
    // what the row gave is still there after the two children are read.
    tagMonthTime schedule = MatchScheduleRows.Read(row);
    MatchSignUpRows.Read(row.Child("SignTime"), schedule);
    MatchPlayRows.Read(row.Child("StartTime"), schedule);
    row.AddTo(match.m_MonthTime, schedule.ID, schedule);
}

void ReadChannelNames(const ConfigElement& names, tagMonthConfig& match) {
    for (const auto& row : names.Children("Name")) {
        ChannelName name = MatchChannelRows.Read(row);
        // The channel is stored as the CRC of its label. A row whose CRC is 0 is skipped before
        // its name is read, so that name is not checked either.
        if (const u32 channel = Crc::Crc32OfText(name.Key)) {
            MatchChannelNameRows.Read(row, name);
            row.AddTo(match.m_MonthChannelName, channel, name.Value);
        }
    }
}

tagMonthConfig ReadMatch(const ConfigElement& row) {
    tagMonthConfig match = MatchRows.Read(row);
    // The same row is read a second time, now for the entry item, which has a record of its own
    // inside the match.
    MatchEntryItemRows.Read(row, match.SignItem);
    for (const auto& conversion : row.Child("Converts").Children("Convert"))
        ReadConversion(conversion, match);
    for (const auto& schedule : row.Children("Time"))
        ReadSchedule(schedule, match);
    ReadPlaces(row.Child("Rewards").Children(), MatchPlaceRows, match.m_MonthReward);
    // The channel names are optional: a match without MonthName keeps an empty map.
    if (const auto names = row.TryChild("MonthName"))
        ReadChannelNames(*names, match);
    return match;
}

template <std::size_t Count>
void ReadBigMatchRewards(const std::vector<ConfigElement>& rows, const RowDeclaration<BigMonthRewards, Count>& places,
                         std::vector<BigMonthRewards>& rewards) {
    // Unlike ReadPlaces, this keeps a row as one record, in the document's order and without a
    // key.
    for (const auto& row : rows)
        rewards.push_back(places.Read(row));
}

}  // namespace

void LoadRoleMonstConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishMonths");
    tagMonthMap& matches = tables.m_MatchInfo;
    MatchSectionRows.Read(section, matches);
    for (const auto& row : section.Children("Month")) {
        // The reference points into m_MonthVec and may dangle once the next match is appended, so
        // it must not outlive this pass of the loop.
        const tagMonthConfig& match = matches.m_MonthVec.emplace_back(ReadMatch(row));
        row.AddTo(matches.m_MonthMap, match.MonthID, match);

        // The texts live in a table of their own, and their MonthID is set by hand from the match.
        tagMonthStr& texts = matches.m_MonthStr[match.MonthID];
        texts.MonthID = match.MonthID;
        MatchTextRows.Read(row, texts);
    }
}

void LoadRoleBigMonst(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishBigMonths");
    tagBigMonthConfig& match = tables.m_BigMonthConfig;
    BigMatchRows.Read(section, match);
    ReadBigMatchRewards(section.Grandchildren("DayRewards", "Reward"), BigMatchDayRewardRows, match.DayRewards);
    ReadBigMatchRewards(section.Grandchildren("WeekRewards", "Reward"), BigMatchWeekRewardRows, match.WeekRewards);
}

void LoadRoleRankConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRanks");
    RankSectionRows.Read(section, tables.m_RankInfo);
    for (const auto& row : section.Children("Rank")) {
        tagRankConfig ranking = RankRows.Read(row);
        // The places go into the local ranking first, because the next line hands over the
        // finished record.
        ReadPlaces(row.Children("Reward"), RankPlaceRows, ranking.RewardMap);
        row.AddTo(tables.m_RankInfo.m_RankMap, ranking.RankID, ranking);
    }
}
