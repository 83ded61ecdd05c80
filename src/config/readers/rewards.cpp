#include "base/crc.h"
#include "base/text.h"
#include "config/readers/sections.h"

namespace {

void ReadDays(const ConfigElement& element, OrderedMap<u8, u16>& rewards) {
    for (const auto& row : element.Children("DaySum"))
        row.AddTo(rewards, row.Require<u8>("Day"), row.Require<u16>("RewardID"));
}

}  // namespace

void LoadFishRewardConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRewardInfo");
    section.Attribute("MonthCardRewardID", tables.m_RewardConfig.MonthCardRewardID);
    for (const auto& row : section.Children("Reward")) {
        tagRewardOnce reward;
        row.Require("RewardID", reward.RewardID);
        for (const auto& element : row.Children("Item")) {
            tagItemOnce& item = reward.RewardItemVec.emplace_back();
            element.Require("ItemID", item.ItemID);
            element.Require("ItemSum", item.ItemSum);
            element.Require("LastMin", item.LastMin);
        }
        if (!tables.m_RewardConfig.RewardMap.try_emplace(reward.RewardID, reward).second)
            row.Fail("有重复的RewardID:" + std::to_string(reward.RewardID));
    }
}

void LoadRoleCheckConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishCheck");
    RoleCheckConfig& signIn = tables.m_CheckInfo;
    section.Require("CheckOtherUser", signIn.CheckOtherUser);
    for (const auto& days : section.Children("CheckDay")) {
        days.Require("MaxDaySum", signIn.MaxCheckDaySum);
        ReadDays(days, signIn.CheckDayReward);
    }
    for (const auto& days : section.Children("MonthCheck"))
        ReadDays(days, signIn.MonthCheckReward);
}

void LoadOnlineRewardConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishOnlineReward").Children("Once")) {
        tagOnceOnlienReward reward;
        row.Require("ID", reward.ID);
        if (reward.ID < 1 || reward.ID > 32)
            row.FailAttribute("ID", "must lie between 1 and 32");
        row.Attribute("OnlineMin", reward.OnlineMin);
        row.Attribute("RewardID", reward.RewardID);
        row.AddTo(tables.m_OnlineRewardConfig.m_OnlineRewardMap, reward.ID, reward);
    }
}

void LoadFishLevelReward(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishLevelReward").Children("LevelReward"))
        row.AddTo(tables.m_LevelRewardMap.m_LevelRewardMap, row.Require<u16>("Level"), row.Require<u16>("RewardID"));
}

void LoadFishExChangeConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishExChanges").Children("ExChange")) {
        tagExChange kind;
        row.Require("ID", kind.ID);
        row.Require("TypeID", kind.TypeID);
        row.Require("RewardID", kind.RewardID);
        // The CRC of the empty label is 0, which stands for every channel.
        kind.ChannelID = Crc::Crc32OfText(ToLower(Trim(row.Require<std::string>("ChannelID"))));
        row.AddTo(tables.m_ExChangeMap.m_ExChangeMap, kind.ID, kind);
    }
}
