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
    for (std::size_t at = 0; at < numbers.size(); at += 2)
        costs.push_back({numbers[at], numbers[at + 1]});
    return costs;
}

// The sounds, and last the chance that one of them plays.
void ReadDeathSounds(const ConfigElement& row, FishData& fish) {
    auto pieces = Split(row.Require<std::string>("DeadAudio"), ' ');
    if (pieces.size() < 2)
        return;
    fish.AudioRandom = Parse<f32>(pieces.back()).value_or(0);
    pieces.pop_back();
    for (const std::string& piece : pieces) {
        if (const u16 sound = Parse<u16>(piece).value_or(NoSound); sound != NoSound)
            fish.FishAudio.push_back(sound);
    }
}

}  // namespace

ReductionData ReadReduction(const ConfigElement& row) {
    ReductionData reduction{};
    row.Attribute("speed", reduction.Speed);
    row.Attribute("time1", reduction.Duration1);
    row.Attribute("time2", reduction.Duration2);
    row.Attribute("time3", reduction.Duration3);
    return reduction;
}

void ReadCannonRow(const ConfigElement& row, LauncherData& cannon) {
    row.Require("name", cannon.name);
    row.Attribute("launcherinterval", cannon.Interval);
    row.Attribute("nature", cannon.Nature);
    row.Attribute("consume", cannon.Consume);
    row.Attribute("bulletspeed", cannon.Speed);
    row.Attribute("itemid", cannon.nItemid);
    row.Attribute("itemcount", cannon.nItemcount);
    row.Attribute("skill", cannon.nSkillBind);
}

SkillData ReadSkillRow(const ConfigElement& row) {
    SkillData skill;
    row.Attribute("id", skill.ID);
    row.Attribute("name", skill.name);
    row.Attribute("cditme", skill.CDTime);
    row.Attribute("goodsid", skill.ItemId);
    row.Attribute("multiple", skill.multiple);
    row.Attribute("uselevel", skill.useLevel);
    if (skill.ID == AccelerateSkill)
        row.Attribute("launcherinterval", skill.launcherinterval);
    skill.Reduction = ReadReduction(row);
    skill.skillNoUse = ReadIds<u8>(row, "SkillNoUse");
    skill.NumRequire = ReadSkillCosts(row);
    return skill;
}

FishData ReadFishRow(const ConfigElement& row) {
    FishData fish;
    row.Require("name", fish.Name);
    row.Require("declare", fish.Decl);
    row.Attribute("id", fish.ID);
    row.Attribute("value", fish.Gold);
    row.Attribute("attackrandom", fish.PlayAttackRandom);
    row.Attribute("IsFakeFish", fish.IsFakeFish);
    fish.BossType = static_cast<FishTypeEnum>(Parse<u8>(row.Require<std::string>("isfishboss")).value_or(0));
    fish.IsRandomFishRate = row.TryChild("ratevalue").has_value();
    fish.IsSpackID = ReadIds<i16>(row, "FishSpack");
    ReadDeathSounds(row, fish);
    return fish;
}

FishDeadTimeData ReadDeathTimes(const ConfigElement& element) {
    FishDeadTimeData times;
    element.Attribute("TianZai_DouDong", times.TianZai_DouDong_Time);
    element.Attribute("TianZai_Stay_Min", times.TianZai_Stay_Time1);
    element.Attribute("TianZai_Stay_Max", times.TianZai_Stay_Time2);
    element.Attribute("TianZai_Dead_Min", times.TianZai_Dead_Time1);
    element.Attribute("TianZai_Dead_Max", times.TianZai_Dead_Time2);
    element.Attribute("TianZai_Speed", times.TianZai_Speed);
    element.Attribute("Bullet_BingDong_Dead_Min", times.Bullet_BingDong_Dead_Time1);
    element.Attribute("Bullet_BingDong_Dead_Max", times.Bullet_BingDong_Dead_Time2);
    element.Attribute("BingDong_Dead_Min", times.BingDong_Dead_Time1);
    element.Attribute("BingDong_Dead_Max", times.BingDong_Dead_Time2);
    element.Attribute("BingDong_Speed", times.BingDong_Speed);
    element.Attribute("ShanDian_Dead_Min", times.ShanDian_Dead_Time1);
    element.Attribute("ShanDian_Dead_Max", times.ShanDian_Dead_Time2);
    element.Attribute("ShandDian_Speed", times.ShandDian_Speed);
    element.Attribute("LongJuanFeng_Dead_Min", times.LongJuanFeng_Dead_Time1);
    element.Attribute("LongJuanFeng_Dead_Max", times.LongJuanFeng_Dead_Time2);
    element.Attribute("JiGuang_Stay_Time", times.JiGuang_Stay_Time);
    element.Attribute("JiGuang_Dead_Min", times.JiGuang_Dead_Time1);
    element.Attribute("JiGuang_Dead_Max", times.JiGuang_Dead_Time2);
    element.Attribute("JiGuang_Speed", times.JiGuang_Speed);
    element.Attribute("JiGuang_BingDong_Speed", times.JiGuang_BingDong_Speed);
    return times;
}
