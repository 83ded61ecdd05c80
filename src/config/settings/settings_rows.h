// The rows of the settings document, declared once as the game configuration's are (config/config_row.h). A section's
// rows are all its children, whatever they are called; a path names the row that the sandbox's document uses, for the
// tests. What one row cannot say is read by hand in settings_rows.cpp: ids as keys, lists of numbers, sounds and the
// kind of boss.
#pragma once

#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "config/config_element.h"
#include "config/config_row.h"
#include "config/settings/battle_settings.h"

// What a cannon's laser is expected to win, from which the size of its gauge follows.
struct LauncherInfo {
    u8 nmincatch{};
    u8 nmaxcatch{};
    u16 nrevise{};
    f32 denergyratio{};
};

// One bet rate.
struct RateRow {
    u16 Value{};
    u16 Unlock{};
    u16 RewardID{};
    u16 Material{};
    u32 Rough{};
    f32 SuccessRate{};
    f32 MatchBonus{};
};

struct ComboRules {
    f32 Seconds{};
    u16 Count{};
};

// The rate section's own attributes; its "material_ids" is a list, read by hand.
struct ForgingRules {
    u32 RoughId{};
    u32 FirstForgedRate{};
};

inline constexpr auto BigWinRows =
    DeclareRows<RowValue<u16>>("ServerVersion", May<&RowValue<u16>::Value>("wonderful_base"));

inline constexpr auto ComboRows =
    DeclareRows<ComboRules>("Combo", May<&ComboRules::Seconds>("sustain_time"), May<&ComboRules::Count>("buff_cycle"));

// The slow-down of a laser, of the freezing cannon or of a skill.
constexpr auto ReductionRows(const char* path) {
    return DeclareRows<ReductionData>(path, May<&ReductionData::Speed>("speed"),
                                      May<&ReductionData::Duration1>("time1"), May<&ReductionData::Duration2>("time2"),
                                      May<&ReductionData::Duration3>("time3"));
}

inline constexpr auto LaserRows = DeclareRows<LauncherData>("Energy/Laser", May<&LauncherData::LaserCDTime>("cditme"));
inline constexpr auto LaserReductionRows = ReductionRows("Energy/Laser");

inline constexpr auto LaserGaugeRows = DeclareRows<LauncherInfo>(
    "Energy/Laser", May<&LauncherInfo::nmincatch>("mincatch"), May<&LauncherInfo::nmaxcatch>("maxcatch"),
    May<&LauncherInfo::nrevise>("revise"), May<&LauncherInfo::denergyratio>("energyratio"));

// Adds to what the cannon's row under "Energy" has filled in.
inline constexpr auto CannonRows = DeclareRows<LauncherData>(
    "Cannon/Cannon", Must<&LauncherData::name>("name"), May<&LauncherData::Interval>("launcherinterval"),
    May<&LauncherData::Nature>("nature"), May<&LauncherData::Consume>("consume"),
    May<&LauncherData::Speed>("bulletspeed"), May<&LauncherData::nItemid>("itemid"),
    May<&LauncherData::nItemcount>("itemcount"), May<&LauncherData::nSkillBind>("skill"));

// Only the freezing cannon's row is read for it.
inline constexpr auto FreezingShotRows = ReductionRows("Cannon/Cannon");

inline constexpr auto SkillRows = DeclareRows<SkillData>(
    "Skill/Skill", May<&SkillData::ID>("id"), May<&SkillData::name>("name"), May<&SkillData::CDTime>("cditme"),
    May<&SkillData::ItemId>("goodsid"), May<&SkillData::multiple>("multiple"), May<&SkillData::useLevel>("uselevel"));

// Only the accelerate skill's row is read for it.
inline constexpr auto AccelerateSkillRows =
    DeclareRows<SkillData>("Skill/Skill", May<&SkillData::launcherinterval>("launcherinterval"));
inline constexpr auto SkillReductionRows = ReductionRows("Skill/Skill");

inline constexpr auto ForgingRows = DeclareRows<ForgingRules>("Rate", Must<&ForgingRules::RoughId>("rough_id"),
                                                              Must<&ForgingRules::FirstForgedRate>("ForgeBeginRateid"));

inline constexpr auto RateRows = DeclareRows<RateRow>(
    "Rate/Rate", May<&RateRow::Value>("value"), May<&RateRow::Unlock>("unlock"),
    May<&RateRow::RewardID>("unlockreward"), May<&RateRow::Material>("material"), May<&RateRow::Rough>("rough"),
    May<&RateRow::SuccessRate>("success_rate"), May<&RateRow::MatchBonus>("match_add_score"));

// "isfishboss", "DeadAudio" and "FishSpack" are read by hand.
inline constexpr auto FishRows =
    DeclareRows<FishData>("Fish/Fish", Must<&FishData::Name>("name"), Must<&FishData::Decl>("declare"),
                          May<&FishData::ID>("id"), May<&FishData::Gold>("value"),
                          May<&FishData::PlayAttackRandom>("attackrandom"), May<&FishData::IsFakeFish>("IsFakeFish"));

// How many of the fish the fullest sea holds.
inline constexpr auto FishCountRows = DeclareRows<RowValue<u8>>("Fish/Fish", May<&RowValue<u8>::Value>("maxcount"));

inline constexpr auto BubbleRows = DeclareRows<FishSpackString>(
    "FishSpack/Spack", May<&FishSpackString::ID>("ID"), May<&FishSpackString::Random>("Random"),
    May<&FishSpackString::Context>("Context"), May<&FishSpackString::ShowTime>("ShowTime"));

// The experience at which a level begins.
inline constexpr auto LevelRows = DeclareRows<RowValue<u32>>("Rank/Level", May<&RowValue<u32>::Value>("experience"));

inline constexpr auto DeathTimeRows =
    DeclareRows<FishDeadTimeData>("FishDeadTime", May<&FishDeadTimeData::TianZai_DouDong_Time>("TianZai_DouDong"),
                                  May<&FishDeadTimeData::TianZai_Stay_Time1>("TianZai_Stay_Min"),
                                  May<&FishDeadTimeData::TianZai_Stay_Time2>("TianZai_Stay_Max"),
                                  May<&FishDeadTimeData::TianZai_Dead_Time1>("TianZai_Dead_Min"),
                                  May<&FishDeadTimeData::TianZai_Dead_Time2>("TianZai_Dead_Max"),
                                  May<&FishDeadTimeData::TianZai_Speed>("TianZai_Speed"),
                                  May<&FishDeadTimeData::Bullet_BingDong_Dead_Time1>("Bullet_BingDong_Dead_Min"),
                                  May<&FishDeadTimeData::Bullet_BingDong_Dead_Time2>("Bullet_BingDong_Dead_Max"),
                                  May<&FishDeadTimeData::BingDong_Dead_Time1>("BingDong_Dead_Min"),
                                  May<&FishDeadTimeData::BingDong_Dead_Time2>("BingDong_Dead_Max"),
                                  May<&FishDeadTimeData::BingDong_Speed>("BingDong_Speed"),
                                  May<&FishDeadTimeData::ShanDian_Dead_Time1>("ShanDian_Dead_Min"),
                                  May<&FishDeadTimeData::ShanDian_Dead_Time2>("ShanDian_Dead_Max"),
                                  May<&FishDeadTimeData::ShandDian_Speed>("ShandDian_Speed"),
                                  May<&FishDeadTimeData::LongJuanFeng_Dead_Time1>("LongJuanFeng_Dead_Min"),
                                  May<&FishDeadTimeData::LongJuanFeng_Dead_Time2>("LongJuanFeng_Dead_Max"),
                                  May<&FishDeadTimeData::JiGuang_Stay_Time>("JiGuang_Stay_Time"),
                                  May<&FishDeadTimeData::JiGuang_Dead_Time1>("JiGuang_Dead_Min"),
                                  May<&FishDeadTimeData::JiGuang_Dead_Time2>("JiGuang_Dead_Max"),
                                  May<&FishDeadTimeData::JiGuang_Speed>("JiGuang_Speed"),
                                  May<&FishDeadTimeData::JiGuang_BingDong_Speed>("JiGuang_BingDong_Speed"));

// Every declaration above, for the tests.
inline std::vector<DeclaredRow> DeclaredSettingsRows() {
    return {BigWinRows.Describe(),         ComboRows.Describe(),      LaserRows.Describe(),
            LaserReductionRows.Describe(), LaserGaugeRows.Describe(), CannonRows.Describe(),
            FreezingShotRows.Describe(),   SkillRows.Describe(),      AccelerateSkillRows.Describe(),
            SkillReductionRows.Describe(), ForgingRows.Describe(),    RateRows.Describe(),
            FishRows.Describe(),           FishCountRows.Describe(),  BubbleRows.Describe(),
            LevelRows.Describe(),          DeathTimeRows.Describe()};
}

// A skill's row, with what is read by hand.
SkillData ReadSkillRow(const ConfigElement& row);
// A fish's row, with what is read by hand.
FishData ReadFishRow(const ConfigElement& row);

// A required attribute that holds numbers with one blank between them.
template <class T>
std::vector<T> ReadNumbers(const ConfigElement& element, const char* name) {
    std::vector<T> numbers;
    for (const std::string& piece : Split(element.Require<std::string>(name), ' ')) {
        const auto number = Parse<T>(piece);
        if (!number)
            element.FailAttribute(name, "is not a list of numbers in range");
        numbers.push_back(*number);
    }
    return numbers;
}
