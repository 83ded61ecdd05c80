#pragma once

#include <string_view>
#include <vector>

#include "config/config_element.h"
#include "config/settings/battle_settings.h"
#include "config/settings/settings_rows.h"

// Reads the settings document, a few lists at a time so that start-up can spread it over frames. Any fault throws a
// ConfigError; the settings in force change only when the whole document has been read.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view document);

    // True while there is more to read.
    bool ReadNext();
    // Reads what is left and puts the settings in force.
    void Finish();

private:
    void ReadCombosAndLasers();
    void ReadCannons();
    void ReadSkills();
    void ReadRatesAndFish();
    void ReadRates();
    void ReadFish();
    void ReadBubbles();
    void ReadLevelsAndDeaths();
    u16 EnergyOf(const LauncherInfo& laser) const;
    void PublishRates();

    ConfigDocument m_Document;
    ConfigElement m_Root;
    std::size_t m_NextStep = 0;

    u16 m_BigWinBets = 0;
    ComboRules m_Combos;
    std::vector<LauncherData> m_Cannons;
    std::vector<LauncherInfo> m_Lasers;
    ReductionData m_FreezingShot{};
    std::vector<SkillData> m_Skills;
    std::vector<RateRow> m_Rates;
    std::vector<u32> m_MaterialIds;
    ForgingRules m_Forging;
    std::vector<FishData> m_Fish;
    i64 m_FishCount = 0;  // Of the fullest sea, and their value.
    i64 m_FishValue = 0;
    OrderedMap<i16, FishSpackString> m_Bubbles;
    std::vector<u32> m_Levels;
    FishDeadTimeData m_Deaths;
};
