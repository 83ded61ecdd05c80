// The daily, weekly and guide tasks.
#pragma once

#include "config/tables/tasks.h"
#include "net/protocol/commands/task.h"
#include "player/conditions/condition_manager.h"
#include "player/events/reward_events.h"

struct TaskFamily {
    using Info = tagRoleTaskInfo;
    using Config = tagTaskConfig;
    using ListRequest = CL_Cmd_GetRoleTaskInfo;
    using ListChanged = tagTaskChangeEvent;
    // Pointers to members, so shared code can read a record's key as info.*Id without knowing that
    // the field is called TaskID.
    static constexpr auto Id = &Info::TaskID;
    static constexpr auto Value = &Info::TaskValue;

    static const Config* FindConfig(u8 id);
    static bool Counts(EventTargetType kind);
    static ConditionRule RuleOf(const Config& config);
    // The optional is filled for every config: a FinishValue of 0 comes back as a goal of 0, not
    // as "no goal".
    static std::optional<i32> GoalOf(const Config& config) { return config.TaskEventInfo.FinishValue; }
    // Passes the id alone, so pTaskType is zero-initialised to TaskChange::Other. An event that is
    // to say Rewarded or Joined has to pass that second field itself.
    static void Announce(u8 id) { Raise<tagOnceTaskChangeEvent>(id); }
};

using RoleTaskBase = Condition<TaskFamily>;

class RoleTaskManager : public ConditionManager<TaskFamily> {
public:
    // Null until the list has arrived; the first call asks for it.
    const Map* GetTaskArray() { return m_List.Get(); }
    Ptr GetTask(u8 id) const { return Held(id); }
    // Whether the player's record lists it as done with.
    bool GetTaskIsFinish(u8 id) const;
    // Returns the stored flag without looking at any task, so it is only as fresh as the last
    // update of m_IsExistsFinishTask.
    bool IsExistsFinishItem() const { return m_IsExistsFinishTask; }

    bool GetTaskReward(u8 id);

    bool HandleCmd(const NetCmdBase& command);
    void OnClear();
    void ResetInfo();

private:
    void HandleGetRoleTaskInfo(const LC_Cmd_GetRoleTaskInfo& part);
    void HandleTaskAllEventFinish(u8 id);
    void HandleGetTaskReward(u8 id);
    bool HandleChangeTaskInfo(const tagRoleTaskInfo& info);
    bool HandleJoinTaskInfo(u8 id);
    void HandleDelTaskInfo(u8 id);
    void HandleClearTaskInfo();
    // Both parameters are of type TaskType, so a swapped pair still compiles: tasks first,
    // activity chests second.
    void EndPeriod(TaskType tasks, TaskType activityChests);
    void CheckIsExistsFinishItem();
    void AnnounceList();

    bool m_IsExistsFinishTask = false;
};
