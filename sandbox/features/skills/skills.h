// The sixteen skills: their price in items, their cool-downs and refusals, and what they do to shots. What they do to
// the sea is in sea_skills.h.
#pragma once

#include "sandbox/features/skills/sea_skills.h"
#include "sandbox/table/tables.h"

namespace sandbox {

// The client has a text for each number.
enum class SkillRefusal : u8 {
    CoolingDown = 1,
    Invalid = 2,
    TooFewItems = 3,
    VipTooLow = 4,
    BossIsHere = 6,
    Clearing = 7
};

class Skills final : public Feature, TableObserver {
public:
    explicit Skills(Sandbox& sandbox);

    // Uses a skill for free, whatever runs.
    void Cast(Table& table, Seat& seat, Skill skill);

private:
    void Use(Account& player, const NetCmdUseSkill& request);
    void SwitchSpeed(Account& player, const NetCmdCLSkillSwitchAccelerate& request);
    std::optional<SkillRefusal> Check(Table& table, Seat& seat, Skill skill);
    SkillRules RulesOf(Skill skill) const;

    void OnTableStep(Table& table) override;
    void OnShooting(Table& table, Seat& seat, const NetCmdBullet& request, Shot& shot) override;
};

}  // namespace sandbox
