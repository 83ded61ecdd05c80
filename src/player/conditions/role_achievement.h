// The open achievements: goals that are never reset.
#pragma once

#include "config/tables/tasks.h"
#include "net/protocol/commands/achievement.h"
#include "player/conditions/condition_manager.h"
#include "player/events/reward_events.h"

// What Condition and ConditionManager need to know of achievements, looked up at compile time;
// there is no object of this type to create.
struct AchievementFamily {
    using Info = tagRoleAchievementInfo;
    using Config = tagAchievementConfig;
    using ListRequest = CL_Cmd_GetRoleAchievementInfo;
    using ListChanged = tagAchievementChangeEvent;
    // Pointers to members let the shared templates read and write these fields, whose names differ
    // from family to family.
    static constexpr auto Id = &Info::AchievementID;
    static constexpr auto Value = &Info::AchievementValue;

    static const Config* FindConfig(u8 id);
    static bool Counts(EventTargetType kind);
    static ConditionRule RuleOf(const Config& config);
    // A goal is present for each achievement, so the counter is capped: with a goal of 50, an
    // event of 5 at 48 stores 50, and later events are ignored.
    static std::optional<i32> GoalOf(const Config& config) { return config.AchievementEventInfo.FinishValue; }
    static void Announce(u8 id) { Raise<tagOnceAchievementChangeEvent>(id); }
};

using RoleAchievementBase = Condition<AchievementFamily>;

class RoleAchievementManager : public ConditionManager<AchievementFamily> {
public:
    // Null until the list has arrived; the first call asks for it.
    const Map* GetAchievementArray() { return m_List.Get(); }
    // Null for an id that is not held. The shared pointer keeps the condition alive if the list is
    // emptied meanwhile.
    Ptr GetAchievement(u8 id) const { return Held(id); }
    // Whether the player's record lists it as done with.
    bool GetAchievementIsFinish(u8 id) const;

    bool GetAchievementReward(u8 id);

    bool HandleCmd(const NetCmdBase& command);

private:
    void HandleAchievementAllEventFinish(u8 id);
    void HandleGetAchievementReward(u8 id);
    bool HandleChangeAchievementInfo(const tagRoleAchievementInfo& info);
    bool HandleJoinAchievementInfo(u8 id);
    void HandleDelAchievementInfo(u8 id);
};
