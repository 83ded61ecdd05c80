// A skill state lives for its skill's cool-down and reports its start and its end.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "scene/skill_type.h"
#include "sea/seats.h"

struct SkillData;

// None for the skills whose use the catch record reports instead.
using SkillSeat = std::optional<ClientSeatId>;

struct SkillBaseData {
    ::SkillType SkillType{};
    bool State{};  // True at the start, false at the end.
    f32 CDTime{};
    std::span<const u8> SkillNoUse;  // The skills that are blocked meanwhile.
};

using SkillStateCallback = std::function<void(const SkillBaseData& data, SkillSeat seat)>;

class SkillBase {
public:
    // A skill that is not configured has no cool-down.
    explicit SkillBase(SkillType type);
    virtual ~SkillBase() = default;

    // Reports the start at once.
    void SetSkillCallback(SkillStateCallback callback, SkillSeat seat);
    SkillBaseData GetSkillBaseData(bool state) const;
    // True once it is done.
    virtual bool Update(f32 delta);
    // The table is left while it runs. No end is reported.
    virtual void Destroy() {}
    // What this kind of skill does at its start and at its end.
    virtual void SkillCallback(const SkillBaseData& data, SkillSeat seat) = 0;

    SkillType GetSkillType() const { return s_SkillType; }
    f32 GetSkillLife() const { return s_SkillLife; }
    const SkillData& GetSkillData() const;

protected:
    SkillSeat s_SceneSeat;

private:
    SkillType s_SkillType;
    f32 s_SkillLife;
    SkillStateCallback s_SkillCallback;
};
