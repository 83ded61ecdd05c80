/*
 * Owns the running skills: StartSkill binds one to its seat and stores it, and Update steps them
 * all before the sparks and chains.
 */
#include "scene_skills/scene_skill_mgr.h"

void SceneSkillMgr::Update(f32 delta) {
    for (size_t i = 0; i < mAllSkillList.size();) {
        if (mAllSkillList[i]->Update(delta))
            mAllSkillList.erase(mAllSkillList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    MoveSparks(delta);
    PlayDueChains(delta);
}

void SceneSkillMgr::Shutdown() {
    for (const auto& skill : mAllSkillList)
        skill->Destroy();
}

void SceneSkillMgr::BeginSkill(SkillBase& skill, SkillSeat seat) {
    // Holds the skill's address, which stays the same when StartSkill moves the pointer into the
    // list.
    skill.SetSkillCallback(std::bind_front(&SkillBase::SkillCallback, &skill), seat);
}

void SceneSkillMgr::StartSkill(std::unique_ptr<SkillBase> skill, SkillSeat seat) {
    BeginSkill(*skill, seat);
    mAllSkillList.push_back(std::move(skill));
}
