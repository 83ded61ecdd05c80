#include <algorithm>

#include "base/crc.h"
#include "config/readers/sections.h"

namespace {

// One row gives its reward to every place of a range.
template <class PlaceReward>
void ReadPlaces(const std::vector<ConfigElement>& rows, OrderedMap<u8, PlaceReward>& rewards) {
    for (const auto& row : rows) {
        const u16 rewardId = row.Require<u16>("RewardID");
        for (const u8 place : row.RequireRange("BeginIndex", "EndIndex"))
            row.AddTo(rewards, place, {place, rewardId});
    }
}

void ReadConversion(const ConfigElement& row, tagMonthConfig& match) {
    tagMonthConvert prices;
    row.Require("EndSum", prices.ConvertSum);
    row.Require("LostGlobel", prices.LostGlobel);
    row.Require("LostMedal", prices.LostMedal);
    row.Require("LostCurrey", prices.LostCurrey);
    row.Require("AddMonthGlobel", prices.AddMonthGlobel);
    match.MaxConvertSum = std::max<u32>(match.MaxConvertSum, prices.ConvertSum);
    for (const u8 purchase : row.RequireRange("BeginSum", "EndSum"))
        row.AddTo(match.m_ConvertMap, purchase, prices);
}

void ReadWindow(const ConfigElement& window, i32& start, i32& length) {
    start = window.Require<u16>("BeginWriteMin");
    length = window.Require<u16>("LastMin");
}

void ReadSchedule(const ConfigElement& row, tagMonthConfig& match) {
    tagMonthTime schedule;
    row.Require("ID", schedule.ID);
    row.Require("BeginWeek", schedule.BeginWeek);
    row.Require("BeginHour", schedule.BeginHour);
    row.Require("BeginMin", schedule.BeginMin);
    row.Require("RunSum", schedule.RunSum);
    schedule.AllLastMin = row.Require<u16>("MonthLastMin");
    schedule.WriteLastMin = row.Require<u16>("WriteNextMin");
    schedule.IsContinue = row.RequireSwitch("IsContinue");
    ReadWindow(row.Child("SignTime"), schedule.SignWriteMin, schedule.SignLastMin);
    ReadWindow(row.Child("StartTime"), schedule.StarWriteMin, schedule.SratLastMin);
    row.AddTo(match.m_MonthTime, schedule.ID, schedule);
}

void ReadChannelNames(const ConfigElement& names, tagMonthConfig& match) {
    for (const auto& row : names.Children("Name")) {
        if (const u32 channel = Crc::Crc32OfText(row.Require<std::string>("ChannelLabel")))
            row.AddTo(match.m_MonthChannelName, channel, row.Require<std::string>("MonthName"));
    }
}

tagMonthConfig ReadMatch(const ConfigElement& row) {
    tagMonthConfig match;
    row.Require("ID", match.MonthID);
    row.Require("TypeID", match.TypeID);
    row.Require("SignGlobel", match.SignGlobel);
    row.Require("SignMedal", match.SignMadel);
    row.Require("SignCurrey", match.SignCurrey);
    row.Require("SignItemID", match.SignItem.ItemID);
    row.Require("SignItemSum", match.SignItem.ItemSum);
    row.Require("InitMatchGlobel", match.InitMonthGlobel);
    row.Require("RankSum", match.RankSum);
    row.Require("TableTypeID", match.TableTypeID);
    row.Require("MonthMinRateLimit", match.MinRateLimit);
    for (const auto& conversion : row.Child("Converts").Children("Convert"))
        ReadConversion(conversion, match);
    for (const auto& schedule : row.Children("Time"))
        ReadSchedule(schedule, match);
    ReadPlaces(row.Child("Rewards").Children(), match.m_MonthReward);
    if (const auto names = row.TryChild("MonthName"))
        ReadChannelNames(*names, match);
    return match;
}

void ReadBigMatchRewards(const std::vector<ConfigElement>& rows, std::vector<BigMonthRewards>& rewards) {
    for (const auto& row : rows) {
        BigMonthRewards& reward = rewards.emplace_back();
        row.Attribute("BeginIndex", reward.BeginRank);
        row.Attribute("EndIndex", reward.EndRank);
        row.Attribute("RewardID", reward.RewardID);
    }
}

}  // namespace

void LoadRoleMonstConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishMonths");
    tagMonthMap& matches = tables.m_MatchInfo;
    section.Require("BeginMonthLevel", matches.BeginMonthLevel);
    for (const auto& row : section.Children("Month")) {
        const tagMonthConfig& match = matches.m_MonthVec.emplace_back(ReadMatch(row));
        row.AddTo(matches.m_MonthMap, match.MonthID, match);

        tagMonthStr& texts = matches.m_MonthStr[match.MonthID];
        texts.MonthID = match.MonthID;
        row.Require("MonthName", texts.MonthName);
        row.Require("MonthDec", texts.MonthDec);
        row.Require("MonthIcon", texts.MonthIcon);
    }
}

void LoadRoleBigMonst(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishBigMonths");
    tagBigMonthConfig& match = tables.m_BigMonthConfig;
    section.Attribute("KillFishGetBrench", match.KillFishGetBrench);
    section.Attribute("BulletCount", match.BulletCount);
    section.Attribute("JoinDiamonds", match.JoinDiamonds);
    section.Attribute("FreeTimes", match.FreeTimes);
    ReadBigMatchRewards(section.Grandchildren("DayRewards", "Reward"), match.DayRewards);
    ReadBigMatchRewards(section.Grandchildren("WeekRewards", "Reward"), match.WeekRewards);
}

void LoadRoleRankConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRanks");
    section.Require("ReawrdWeekDay", tables.m_RankInfo.RewardWeekDay);
    for (const auto& row : section.Children("Rank")) {
        tagRankConfig ranking;
        row.Require("ID", ranking.RankID);
        row.Require("MaxRowSum", ranking.RowCount);
        ReadPlaces(row.Children("Reward"), ranking.RewardMap);
        row.AddTo(tables.m_RankInfo.m_RankMap, ranking.RankID, ranking);
    }
}
