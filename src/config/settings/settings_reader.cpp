/*
 * Turns the settings document into the game's static settings in two phases. The constructor
 * checks that the needed sections are there, then five steps fill the members, one step for each
 * call of ReadNext. Finish runs the steps that are left and only then copies the members into the
 * static settings. The order of the steps matters: the cannon rows add to entries that the laser
 * rows began, and the last step needs the lasers and the totals of all fish.
 */
#include "config/settings/settings_reader.h"

#include <array>
#include <bitset>

#include <fmt/format.h>

#include "base/numbers.h"
#include "config/settings/settings_rows.h"

namespace {

constexpr const char* LoadFailed = "ServerSetting load failed.";
constexpr u8 FreezingCannon = 3;

// Sizes `list` for a row each, and hands each row with the entry that its "id" names to `read`.
template <class Entry, class Read>
void ReadById(const ConfigElement& section, std::vector<Entry>& list, Read read) {
    const auto rows = section.Children();
    // Entries that are already there survive the resize, so a second section can add to the same
    // list, as "Cannon" does after "Energy".
    list.resize(rows.size());
    for (const auto& row : rows) {
        const u8 id = row.Attribute<u8>("id");
        // Ids count from 0: with three rows, 0 to 2 pass and 3 fails.
        if (id >= list.size())
            row.FailAttribute("id", "must be less than the number of rows");
        read(row, id, list[id]);
    }
}

// The ids that a list has had so far. With none repeated and none too high, none is missing either.
class UniqueIds {
public:
    void Add(const ConfigElement& row, u8 id, std::string_view complaint) {
        if (m_Seen.test(id))
            row.Fail(complaint);
        m_Seen.set(id);
    }

private:
    // One bit for each value a u8 can have, so no id falls outside.
    std::bitset<256> m_Seen;
};

// Copies one field out of each row into a list of its own, in the order of the rows.
template <class Row, class Field>
std::vector<Field> Column(const std::vector<Row>& rows, Field Row::*field) {
    std::vector<Field> column;
    column.reserve(rows.size());
    for (const Row& row : rows)
        column.push_back(row.*field);
    return column;
}

}  // namespace

// m_Root is taken from m_Document, so the document has to stay declared before it in the class.
SettingsReader::SettingsReader(std::string_view document)
    : m_Document(document, LoadFailed), m_Root(m_Document.Root()) {
    if (m_Root.Name() != "Config")
        m_Root.Fail(fmt::format("is not \"Config\". {}", LoadFailed));
    // "FishSpack" is left out because ReadBubbles can do without it.
    for (const char* name :
         {"ServerVersion", "Combo", "Energy", "Skill", "Rate", "Cannon", "Fish", "Rank", "FishDeadTime"}) {
        if (!m_Root.TryChild(name))
            m_Root.Fail(fmt::format("has no element \"{}\". {}", name, LoadFailed));
    }
    // Both sections fill m_Cannons, and the later one resizes it: fewer cannon rows would drop
    // entries, more would add some that have no laser.
    if (m_Root.Child("Energy").Children().size() != m_Root.Child("Cannon").Children().size())
        m_Root.Fail("energyNode<>cannonNode");
}

// Runs one step a call. The fifth call runs the last step and already returns false; calls after
// that do nothing.
bool SettingsReader::ReadNext() {
    static constexpr std::array Steps{&SettingsReader::ReadCombosAndLasers, &SettingsReader::ReadCannons,
                                      &SettingsReader::ReadSkills, &SettingsReader::ReadRatesAndFish,
                                      &SettingsReader::ReadLevelsAndDeaths};
    if (m_NextStep < Steps.size())
        (this->*Steps[m_NextStep++])();
    return m_NextStep < Steps.size();
}

void SettingsReader::ReadCombosAndLasers() {
    m_BigWinBets = BigWinRows.Read(m_Root.Child("ServerVersion")).Value;
    m_Combos = ComboRows.Read(m_Root.Child("Combo"));

    UniqueIds ids;
    ReadById(m_Root.Child("Energy"), m_Cannons, [&](const ConfigElement& row, u8 id, LauncherData& cannon) {
        ids.Add(row, id, "Exist the same launcher id.");
        // ReadLevelsAndDeaths finds the cannon's laser by this ID.
        cannon.ID = id;
        LaserRows.Read(row, cannon);
        cannon.LaserReduction = LaserReductionRows.Read(row);
    });
    // Goes through the same rows again, now for the figures from which EnergyOf works out the
    // gauge.
    ReadById(m_Root.Child("Energy"), m_Lasers,
             [](const ConfigElement& row, u8, LauncherInfo& laser) { laser = LaserGaugeRows.Read(row); });
}

void SettingsReader::ReadCannons() {
    ReadById(m_Root.Child("Cannon"), m_Cannons, [&](const ConfigElement& row, u8 id, LauncherData& cannon) {
        // Writes into the entry in place, so the ID and the laser values from the step before are
        // kept.
        CannonRows.Read(row, cannon);
        if (id == FreezingCannon)
            m_FreezingShot = FreezingShotRows.Read(row);
    });
}

void SettingsReader::ReadSkills() {
    UniqueIds ids;
    ReadById(m_Root.Child("Skill"), m_Skills, [&](const ConfigElement& row, u8 id, SkillData& skill) {
        ids.Add(row, id, "Exist the same skill id.");
        skill = ReadSkillRow(row);
    });
}

void SettingsReader::ReadRatesAndFish() {
    ReadRates();
    ReadFish();
    ReadBubbles();
}

void SettingsReader::ReadRates() {
    const auto section = m_Root.Child("Rate");
    m_MaterialIds = ReadNumbers<u32>(section, "material_ids");
    m_Forging = ForgingRows.Read(section);
    ReadById(section, m_Rates, [](const ConfigElement& row, u8, RateRow& rate) { rate = RateRows.Read(row); });
}

void SettingsReader::ReadFish() {
    UniqueIds ids;
    ReadById(m_Root.Child("Fish"), m_Fish, [&](const ConfigElement& row, u8 id, FishData& fish) {
        ids.Add(row, id, fmt::format("Exist the same fish id:{}", id));
        fish = ReadFishRow(row);
        // The count has no place in FishData; it only feeds the two totals. Ten fish worth 5 and
        // two worth 100 give a count of 12 and a value of 250. Fake fish are counted too.
        const i64 count = FishCountRows.Read(row).Value;
        m_FishCount += count;
        m_FishValue += count * fish.Gold;
    });
}

void SettingsReader::ReadBubbles() {
    const auto section = m_Root.TryChild("FishSpack");
    if (!section)
        return;
    for (const auto& row : section->Children("Spack")) {
        const FishSpackString bubble = BubbleRows.Read(row);
        row.AddTo(m_Bubbles, bubble.ID, bubble);
    }
}

void SettingsReader::ReadLevelsAndDeaths() {
    ReadById(m_Root.Child("Rank"), m_Levels,
             [](const ConfigElement& row, u8, u32& experience) { experience = LevelRows.Read(row).Value; });
    m_Deaths = DeathTimeRows.Read(m_Root.Child("FishDeadTime"));
    // This waits for the last step because the gauge depends on the totals over all fish.
    for (LauncherData& cannon : m_Cannons)
        cannon.Energy = EnergyOf(m_Lasers[cannon.ID]);
}

// The gauge has to agree with the server's, so the order of the operations and the cuts to 16 bits matter.
u16 SettingsReader::EnergyOf(const LauncherInfo& laser) const {
    // An empty sea would mean a division by zero below.
    if (m_FishCount == 0)
        return 0;
    // With catches of 2 and 4 and 12 fish in the sea, the share is 3 / 12 = 0.25. A total value of
    // 250 and an nrevise of 10 then make 72.5, cut to 72, and a ratio of 2 gives 144. Without the
    // first cut it would be 145.
    const f32 share = static_cast<f32>(laser.nmincatch + laser.nmaxcatch) * 0.5f / static_cast<f32>(m_FishCount);
    const auto nincome = static_cast<u16>(Truncate<i32>(laser.nrevise + static_cast<f32>(m_FishValue) * share));
    return static_cast<u16>(Truncate<i32>(nincome * laser.denergyratio));
}

void SettingsReader::Finish() {
    // The condition does the work: each test runs a step, and none that ran earlier is repeated.
    while (ReadNext()) {
    }
    ExtraSetting::WonderFulBase = m_BigWinBets;
    DoubleHit::IntervalTime = m_Combos.Seconds;
    DoubleHit::MaxTimes = m_Combos.Count;
    LauncherSetting::LauncherDataList = m_Cannons;
    BulletSetting::FreezeBulletReduction = m_FreezingShot;
    SkillSetting::SkillDataList = m_Skills;
    Experience::Exp = m_Levels;
    FishSetting::FishDataList = m_Fish;
    FishSetting::Spacks = m_Bubbles;
    FishSetting::FishDeadTime = m_Deaths;
    // Sorts what FishDataList holds, so it has to come after that assignment.
    FishSetting::SortByGold();
    PublishRates();
}

// Splits the rows into parallel lists of equal length, so one rate index fits them all.
void SettingsReader::PublishRates() {
    BulletSetting::BulletRate = Column(m_Rates, &RateRow::Value);
    BulletSetting::RateUnlock = Column(m_Rates, &RateRow::Unlock);
    BulletSetting::RateReward = Column(m_Rates, &RateRow::RewardID);
    BulletSetting::RateMaterial = Column(m_Rates, &RateRow::Material);
    BulletSetting::RateRough = Column(m_Rates, &RateRow::Rough);
    BulletSetting::success_rate = Column(m_Rates, &RateRow::SuccessRate);
    BulletSetting::match_add_Score = Column(m_Rates, &RateRow::MatchBonus);
    BulletSetting::Material_ids = m_MaterialIds;
    BulletSetting::rough_id = m_Forging.RoughId;
    BulletSetting::index = m_Forging.FirstForgedRate;
}
