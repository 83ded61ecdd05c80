#include "config/readers/sections.h"

namespace {

void ReadChestCosts(const ConfigElement& element, tagChestsCost& costs) {
    element.Require("MaxCostSum", costs.MaxCostNum);
    for (const auto& row : element.Children("Cost"))
        row.AddTo(costs.CostMap, row.Require<u8>("Num"), row.Require<u32>("UserCurrcey"));
}

void ReadChestChoices(const ConfigElement& element, tagChestsReward& reward) {
    for (const auto& row : element.Children("Once")) {
        tagChestsRewardOnce choice;
        row.Require("ID", choice.OnceID);
        row.Require("RewardID", choice.RewardID);
        reward.MaxOnceChances += row.Require<u32>("Chances");
        choice.Chances = reward.MaxOnceChances;
        row.AddTo(reward.RewardLog, choice.OnceID, choice);
    }
}

void ReadChestRewards(const ConfigElement& element, tagChestsAllReward& rewards) {
    element.Require("SpecialRewardUseRp", rewards.SpecialRewardUseRp);
    element.Require("SpecialRewardTypeID", rewards.SpecialRewardTypeID);
    element.Require("OtherAddRp", rewards.OtherAddRp);
    for (const auto& row : element.Children("Reward")) {
        tagChestsReward reward;
        row.Require("ID", reward.RewardID);
        rewards.MaxRewardChances += row.Require<u32>("Chances");
        reward.Chances = rewards.MaxRewardChances;
        ReadChestChoices(row, reward);
        row.AddTo(rewards.RewardMap, reward.RewardID, reward);
    }
}

void ReadLotteryLevel(const ConfigElement& element, tagLottery& lottery) {
    tagLotteryOnce level;
    element.Require("ID", level.LotteryID);
    element.Require("UpperID", level.UpperLotteryID);
    element.Require("OpenNeedScore", level.NeedUseScore);
    for (const auto& row : element.Children("Reward")) {
        tagLotteryReward& reward = level.RewardVec.emplace_back();
        row.Require("RewardID", reward.RewardID);
        row.Require("RewardRate", reward.Rate);
        level.TotalRate = reward.Rate;
    }
    element.AddTo(lottery.LotteryMap, level.LotteryID, level);
}

}  // namespace

void LoadRoleChestConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishChests").Children("Chest")) {
        tagChestConfig chest;
        row.Require("ID", chest.ChestID);
        row.Require("ExistsSec", chest.ExisteSec);
        row.Require("ImmediateRewardid", chest.ImmediateRewardid);
        ReadChestCosts(row.Child("Costs"), chest.CostInfo);
        ReadChestRewards(row.Child("Rewards"), chest.RewardInfo);
        row.AddTo(tables.m_ChestInfo.ChestMap, chest.ChestID, chest);
    }
}

void LoadFishLotteryConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishLottery");
    tagLottery& lottery = tables.m_LotteryConfig;
    section.Require("MaxLotteryFishSum", lottery.MaxLotteryFishSum);
    for (const auto& level : section.Child("Lotterys").Children("Lottery"))
        ReadLotteryLevel(level, lottery);
    for (const auto& row : section.Child("FishScore").Children("Fish"))
        row.AddTo(lottery.FishScore, row.Require<u8>("TypeID"), row.Require<u32>("Score"));
}

void LoadLuckyRoullete(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("LuckyRoullete");
    RoleLuackConfig& wheel = tables.m_LuackyConfig;
    section.Attribute("ConsumeType", wheel.ConustItem);
    section.Attribute("PerRedPackage", wheel.ConustNum);
    for (const auto& row : section.Children("Reward")) {
        tagLuckyRoullete prize;
        row.Attribute("RewardID", prize.RewardID);
        row.Attribute("Type", prize.Type);
        row.AddTo(wheel.m_Lucky, row.Attribute<u16>("ID"), prize);
    }
}

void LoadFallDownFishConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.TryChild("DoubleWheel");
    if (!section)
        return;
    for (const auto& row : section->Grandchildren("icon", "item")) {
        tagFallDownIcon& icon = tables.DoubleFallDown.icon.emplace_back();
        row.Attribute("icon", icon.itemID);
        row.Attribute("rate", icon.rate);
    }
    for (const auto& row : section->Grandchildren("number", "item"))
        tables.DoubleFallDown.number.push_back(row.Attribute<u32>("number"));
}
