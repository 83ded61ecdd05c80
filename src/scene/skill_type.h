// The skills, by their number on the wire and in the settings document.
#pragma once

#include "base/types.h"

enum class SkillType : u8 {
    SKILL_LIGHTING,
    SKILL_FREEZE,
    SKILL_TORNADO,
    SKILL_DISASTER,
    SKILL_LOCK,
    SKILL_ACCELERATE,
    SKIIL_CALL,
    SKILL_FROZEN,
    SKILL_BRONZE_BULLET,
    SKILL_SILVER_BULLET,
    SKILL_GOLD_BULLET,
    SKILL_BULLET_SHOT,
    SKILL_BULLET_PENETRATION_CHAIN,
    SKILL_BULLET_PENETRATION_REBOUND,
    SKILL_BOSS_CALL,
    SKILL_WHITE_BULLET,
    SKILL_MAX,
};

// Where a number says which skill a bullet carries.
inline constexpr u8 NoSkill = 255;
