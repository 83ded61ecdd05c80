// The sixteen kinds of skill state: what each does to the bars, the cannon and the sound as it starts and ends.
#pragma once

#include "scene_skills/skills/skill_base.h"

// A skill that strikes once, with a sound. It cools the player's own button down, whoever used it.
class StrikeSkill : public SkillBase {
public:
    using SkillBase::SkillBase;
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;
};

// A skill that changes how its cannon shoots for a while.
class CannonSkill : public SkillBase {
public:
    using SkillBase::SkillBase;
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;
};

template <class Family, SkillType Type>
struct SkillKind final : Family {
    SkillKind() : Family(Type) {}
};

using SKILL_LIGHTING = SkillKind<StrikeSkill, SkillType::SKILL_LIGHTING>;
using SKILL_FREEZE = SkillKind<StrikeSkill, SkillType::SKILL_FREEZE>;
using SKILL_TORNADO = SkillKind<StrikeSkill, SkillType::SKILL_TORNADO>;
using SKILL_DISASTER = SkillKind<StrikeSkill, SkillType::SKILL_DISASTER>;
using SKIIL_CALL = SkillKind<StrikeSkill, SkillType::SKIIL_CALL>;
using SKILL_BRONZE_BULLET = SkillKind<StrikeSkill, SkillType::SKILL_BRONZE_BULLET>;
using SKILL_SILVER_BULLET = SkillKind<StrikeSkill, SkillType::SKILL_SILVER_BULLET>;
using SKILL_GOLD_BULLET = SkillKind<StrikeSkill, SkillType::SKILL_GOLD_BULLET>;
using SKILL_WHITEGOLD_BULLET = SkillKind<StrikeSkill, SkillType::SKILL_WHITE_BULLET>;
using SKILL_BULLET_SHOT = SkillKind<CannonSkill, SkillType::SKILL_BULLET_SHOT>;
using SKILL_BULLET_PENETRATION_CHAIN = SkillKind<CannonSkill, SkillType::SKILL_BULLET_PENETRATION_CHAIN>;
using SKILL_BULLET_PENETRATION_REBOUND = SkillKind<CannonSkill, SkillType::SKILL_BULLET_PENETRATION_REBOUND>;

class SKILL_LOCK final : public SkillBase {
public:
    static inline bool IsToUseSkill = false;  // What the last lock of any seat reported.

    SKILL_LOCK() : SkillBase(SkillType::SKILL_LOCK) {}
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;
};

class SKILL_ACCELERATE final : public SkillBase {
public:
    // The player's own frenzy: whether it runs, whether its panel has paused it, and its speed (2 or 4).
    static inline bool IsToUseAccelerateSkill = false;
    static inline bool IsPauseState = false;
    static inline u8 AcceleteRate = 2;

    SKILL_ACCELERATE() : SkillBase(SkillType::SKILL_ACCELERATE) {}
    bool Update(f32 delta) override;
    void Destroy() override { IsToUseAccelerateSkill = false; }
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;

    // Sets the speed and shows it on the panel.
    static void SetRate(u8 rate);
    // Ends the pause of a running frenzy.
    static void Resume();
};

// Stops the scenery too.
class SKILL_FROZEN final : public SkillBase {
public:
    SKILL_FROZEN() : SkillBase(SkillType::SKILL_FROZEN) {}
    void Destroy() override;
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;
};

class SKILL_BOSS_CALL final : public SkillBase {
public:
    SKILL_BOSS_CALL() : SkillBase(SkillType::SKILL_BOSS_CALL) {}
    void SkillCallback(const SkillBaseData& data, SkillSeat seat) override;
};
