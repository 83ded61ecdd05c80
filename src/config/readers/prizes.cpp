/*
 * Loads the prize draws: chests, the lottery, the lucky wheel and the optional DoubleWheel
 * section. Chest weights are turned into running totals while they are read, at two levels: the
 * rewards of a chest and the choices within a reward. Lottery rates are stored as the document
 * gives them.
 */
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

void ReadChestCosts(const ConfigElement& element, tagChestsCost& costs) {
    ChestCostSectionRows.Read(element, costs);
    for (const auto& row : element.Children("Cost")) {
        const ChestCost cost = ChestCostRows.Read(row);
        row.AddTo(costs.CostMap, cost.Key, cost.Value);
    }
}

// Keeps each row's weight as a running total of the weights so far, which a draw compares with.
template <class Row>
void AddChances(u32& total, Row& row) {
    // Weights of 10, 30 and 60 become 10, 40 and 100, and total ends at 100. The totals rise in
    // the document's order, so reordering the rows changes which share of the range each one
    // holds.
    total += row.Chances;
    row.Chances = total;
}

void ReadChestChoices(const ConfigElement& element, tagChestsReward& reward) {
    for (const auto& row : element.Children("Once")) {
        tagChestsRewardOnce choice = ChestChoiceRows.Read(row);
        // The total belongs to this reward, so the choices of the next reward start a count of
        // their own.
        AddChances(reward.MaxOnceChances, choice);
        row.AddTo(reward.RewardLog, choice.OnceID, choice);
    }
}

void ReadChestRewards(const ConfigElement& element, tagChestsAllReward& rewards) {
    // Comes before the loop, so that it cannot overwrite a total that the rows have built up.
    ChestRewardSectionRows.Read(element, rewards);
    for (const auto& row : element.Children("Reward")) {
        tagChestsReward reward = ChestRewardRows.Read(row);
        // The reward's own weight counts towards the chest, while the weights of its choices count
        // only within the reward.
        AddChances(rewards.MaxRewardChances, reward);
        ReadChestChoices(row, reward);
        row.AddTo(rewards.RewardMap, reward.RewardID, reward);
    }
}

void ReadLotteryLevel(const ConfigElement& element, tagLottery& lottery) {
    tagLotteryOnce level = LotteryLevelRows.Read(element);
    for (const auto& row : element.Children("Reward")) {
        const tagLotteryReward& reward = level.RewardVec.emplace_back(LotteryRewardRows.Read(row));
        // Nothing is summed here: each row overwrites the total, so the last one decides. Rates of
        // 100, 250 and 1000 leave a TotalRate of 1000.
        level.TotalRate = reward.Rate;
    }
    element.AddTo(lottery.LotteryMap, level.LotteryID, level);
}

}  // namespace

void LoadRoleChestConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishChests").Children("Chest")) {
        tagChestConfig chest = ChestRows.Read(row);
        // Costs and rewards go into the local chest, which is added once both are complete.
        ReadChestCosts(row.Child("Costs"), chest.CostInfo);
        ReadChestRewards(row.Child("Rewards"), chest.RewardInfo);
        row.AddTo(tables.m_ChestInfo.ChestMap, chest.ChestID, chest);
    }
}

void LoadFishLotteryConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishLottery");
    tagLottery& lottery = tables.m_LotteryConfig;
    LotterySectionRows.Read(section, lottery);
    for (const auto& level : section.Child("Lotterys").Children("Lottery"))
        ReadLotteryLevel(level, lottery);
    for (const auto& row : section.Child("FishScore").Children("Fish")) {
        const LotteryFish fish = LotteryFishRows.Read(row);
        row.AddTo(lottery.FishScore, fish.Key, fish.Value);
    }
}

void LoadLuckyRoullete(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("LuckyRoullete");
    RoleLuackConfig& wheel = tables.m_LuackyConfig;
    LuckyWheelRows.Read(section, wheel);
    for (const auto& row : section.Children("Reward")) {
        const tagLuckyRoullete prize = LuckyWheelPrizeRows.Read(row);
        // The place is read from the same row by a second declaration, because it serves as the
        // key and the prize record is read without it.
        row.AddTo(wheel.m_Lucky, LuckyWheelPlaceRows.Read(row).Value, prize);
    }
}

void LoadFallDownFishConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.TryChild("DoubleWheel");
    // A document without DoubleWheel is valid and leaves both lists empty.
    if (!section)
        return;
    for (const auto& row : section->Grandchildren("icon", "item"))
        tables.DoubleFallDown.icon.push_back(LuckyBoxIconRows.Read(row));
    for (const auto& row : section->Grandchildren("number", "item"))
        tables.DoubleFallDown.number.push_back(LuckyBoxNumberRows.Read(row).Value);
}
