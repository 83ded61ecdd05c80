/*
 * Runs the clock of a skill state: setting the callback reports the start, and the Update that
 * uses up the life reports the end.
 */
#include "scene_skills/skills/skill_base.h"

#include "base/containers.h"
#include "config/settings/battle_settings.h"

namespace {

constexpr f32 ShortestLife = 0.01f;

}  // namespace

// GetSkillData reads s_SkillType, so that member must stay declared before s_SkillLife.
// ShortestLife stands in for a missing cool-down because Update returns early on a life of 0 and
// would never report the end.
SkillBase::SkillBase(SkillType type)
    : s_SkillType(type), s_SkillLife(GetSkillData().CDTime > 0 ? GetSkillData().CDTime : ShortestLife) {}

const SkillData& SkillBase::GetSkillData() const {
    static const SkillData Unconfigured;
    const SkillData* data = At(SkillSetting::SkillDataList, static_cast<u8>(s_SkillType));
    return data ? *data : Unconfigured;
}

void SkillBase::SetSkillCallback(SkillStateCallback callback, SkillSeat seat) {
    s_SkillCallback = std::move(callback);
    s_SceneSeat = seat;
    if (s_SkillCallback)
        s_SkillCallback(GetSkillBaseData(true), seat);
}

SkillBaseData SkillBase::GetSkillBaseData(bool state) const {
    return {s_SkillType, state, GetSkillData().CDTime, GetSkillData().skillNoUse};
}

bool SkillBase::Update(f32 delta) {
    // Keeps the end from being reported again by later calls.
    if (s_SkillLife <= 0)
        return true;
    s_SkillLife -= delta;
    if (s_SkillLife > 0)
        return false;
    if (s_SkillCallback)
        s_SkillCallback(GetSkillBaseData(false), s_SceneSeat);
    return true;
}
