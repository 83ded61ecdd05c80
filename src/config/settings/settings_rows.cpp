/*
 * Builds whole skills and fish from their rows: the declared fields are read first, then the
 * attributes that need parsing by hand. Unreadable ids and sounds are dropped, but a bad list of
 * costs fails the row.
 */
#include "config/settings/settings_rows.h"

namespace {

constexpr u8 AccelerateSkill = 5;
constexpr u16 NoSound = 65535;

// Ids between commas. What is not one is skipped.
template <class Id>
std::vector<Id> ReadIds(const ConfigElement& row, const char* name) {
    std::vector<Id> ids;
    for (const std::string& piece : Split(row.Attribute<std::string>(name), ',')) {
        if (const auto id = Parse<Id>(piece))
            ids.push_back(*id);
    }
    return ids;
}

std::vector<SkillConsume> ReadSkillCosts(const ConfigElement& row) {
    if (row.Attribute<std::string>("goodsconsume").empty())
        return {};
    const auto numbers = ReadNumbers<u8>(row, "goodsconsume");
    if (numbers.size() % 2 != 0)
        row.FailAttribute("goodsconsume", "must hold pairs of numbers");
    std::vector<SkillConsume> costs;
    // "3 1 5 2" becomes the two costs {3, 1} and {5, 2}.
    for (std::size_t at = 0; at < numbers.size(); at += 2)
        costs.push_back({numbers[at], numbers[at + 1]});
    return costs;
}

// The sounds, and last the chance that one of them plays.
void ReadDeathSounds(const ConfigElement& row, FishData& fish) {
    auto pieces = Split(row.Require<std::string>("DeadAudio"), ' ');
    // A sound needs a chance after it, so a single piece adds nothing and AudioRandom stays 1.
    if (pieces.size() < 2)
        return;
    fish.AudioRandom = Parse<f32>(pieces.back()).value_or(0);
    // The chance has to go before the loop, which would otherwise try it as a sound.
    pieces.pop_back();
    for (const std::string& piece : pieces) {
        // Text that is no u16 is treated like NoSound: "12 65535 0.5" leaves sound 12 alone, with
        // a chance of 0.5.
        if (const u16 sound = Parse<u16>(piece).value_or(NoSound); sound != NoSound)
            fish.FishAudio.push_back(sound);
    }
}

}  // namespace

SkillData ReadSkillRow(const ConfigElement& row) {
    SkillData skill = SkillRows.Read(row);
    if (skill.ID == AccelerateSkill)
        AccelerateSkillRows.Read(row, skill);
    skill.Reduction = SkillReductionRows.Read(row);
    skill.skillNoUse = ReadIds<u8>(row, "SkillNoUse");
    skill.NumRequire = ReadSkillCosts(row);
    return skill;
}

FishData ReadFishRow(const ConfigElement& row) {
    FishData fish = FishRows.Read(row);
    // The attribute must be present, but text that is no u8 counts as None.
    fish.BossType = static_cast<FishTypeEnum>(Parse<u8>(row.Require<std::string>("isfishboss")).value_or(0));
    fish.IsRandomFishRate = row.TryChild("ratevalue").has_value();
    fish.IsSpackID = ReadIds<i16>(row, "FishSpack");
    ReadDeathSounds(row, fish);
    return fish;
}
