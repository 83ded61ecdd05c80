/*
 * Loads the rewards and the tables that grant them: sign-in days, time online, levels and
 * exchanges. LoadFishRewardConfig fills the map that FishConfig::GetRewardOnceByID searches.
 */
#include "base/crc.h"
#include "base/text.h"
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

// Takes both kinds of sign-in list, because their declarations have the same type. That type
// includes the number of attributes, so giving just one of them another attribute stops the other
// call from compiling.
void ReadDays(const ConfigElement& element, const decltype(SignInDayRewardRows)& days, OrderedMap<u8, u16>& rewards) {
    for (const auto& row : element.Children("DaySum")) {
        const DayReward day = days.Read(row);
        row.AddTo(rewards, day.Key, day.Value);
    }
}

}  // namespace

void LoadFishRewardConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRewardInfo");
    RewardSectionRows.Read(section, tables.m_RewardConfig);
    for (const auto& row : section.Children("Reward")) {
        tagRewardOnce reward = RewardRows.Read(row);
        for (const auto& element : row.Children("Item"))
            reward.RewardItemVec.push_back(RewardItemRows.Read(element));
        // try_emplace leaves an existing entry alone and reports false, which turns a repeated
        // RewardID into a fault instead of a silent loss.
        if (!tables.m_RewardConfig.RewardMap.try_emplace(reward.RewardID, reward).second)
            row.Fail("有重复的RewardID:" + std::to_string(reward.RewardID));
    }
}

void LoadRoleCheckConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishCheck");
    RoleCheckConfig& signIn = tables.m_CheckInfo;
    SignInSectionRows.Read(section, signIn);
    for (const auto& days : section.Children("CheckDay")) {
        // Writes into the record of the whole section: with several CheckDay elements the
        // attributes of the last one stay, while the days of all go into one map.
        SignInDayRows.Read(days, signIn);
        ReadDays(days, SignInDayRewardRows, signIn.CheckDayReward);
    }
    for (const auto& days : section.Children("MonthCheck"))
        ReadDays(days, MonthSignInRewardRows, signIn.MonthCheckReward);
}

void LoadOnlineRewardConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishOnlineReward").Children("Once")) {
        const tagOnceOnlienReward reward = OnlineRewardRows.Read(row);
        // Checked before the row is added: 1 and 32 pass, 0 and 33 fail.
        if (reward.ID < 1 || reward.ID > 32)
            row.FailAttribute("ID", "must lie between 1 and 32");
        row.AddTo(tables.m_OnlineRewardConfig.m_OnlineRewardMap, reward.ID, reward);
    }
}

void LoadFishLevelReward(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishLevelReward").Children("LevelReward")) {
        const LevelReward level = LevelRewardRows.Read(row);
        row.AddTo(tables.m_LevelRewardMap.m_LevelRewardMap, level.Key, level.Value);
    }
}

void LoadFishExChangeConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishExChanges").Children("ExChange")) {
        // Not const, because ChannelID is derived by hand below. The label is trimmed and put in
        // lower case before the CRC, so " Abc " and "abc" name the same channel.
        tagExChange kind = ExchangeRows.Read(row);
        // The CRC of the empty label is 0, which stands for every channel.
        kind.ChannelID = Crc::Crc32OfText(ToLower(Trim(row.Require<std::string>("ChannelID"))));
        row.AddTo(tables.m_ExChangeMap.m_ExChangeMap, kind.ID, kind);
    }
}
