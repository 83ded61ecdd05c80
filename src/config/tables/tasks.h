#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "config/server_time.h"

// Tasks, achievements and activities: what each counts, the value to reach and the reward it pays.

// The condition of a task or achievement.
struct EventInfo {
    u8 OnlyID{};
    u8 EventID{};
    i32 BindParam{};  // Its meaning depends on the event.
    i32 FinishValue{};
};

enum class TaskType : u8 { Daily = 1, WeekDaily = 2, DailyActive = 3, WeekDailyActive = 4, NewGUIDTask = 5 };

struct tagTaskConfig {
    u8 TaskID{};
    EventInfo TaskEventInfo;
    u8 UpperTaskID{};  // The task before this one; 0 for none.
    TaskType TaskTypeSign{};
    u16 RewardID{};
    u8 GroupID{};
    u8 JoinLevel{};
    std::vector<u8> LowerTaskVec;  // The tasks that follow this one.
};

struct tagTaskStrInfo {
    u8 TaskID{};
    std::string TaskName;
    std::string TaskDec;
    std::string TaskIcon;
    u16 Activeness{};
};

struct tagTaskMap {
    u8 m_MaxJoinTaskSum{};
    std::vector<tagTaskConfig> m_TaskVec;
    OrderedMap<u8, tagTaskConfig> m_TaskMap;
    OrderedMap<u8, tagTaskStrInfo> m_TaskStr;
    OrderedMap<TaskType, std::vector<tagTaskConfig>> m_TaskType;
};

struct tagAchievementConfig {
    u8 AchievementID{};
    EventInfo AchievementEventInfo;
    u8 UpperAchievementID{};  // The achievement before this one; 0 for none.
    u16 RewardID{};
    u8 JoinLevel{};
    std::vector<u8> LowerAchievementVec;
};

struct tagAchievementStrInfo {
    u8 AchievementID{};
    std::string AchievementName;
    std::string AchievementDec;
    i32 AchievementStar{};
    std::string AchievementIcon;
};

struct tagAchievementMap {
    u8 m_MaxJoinAchievementSum{};
    std::vector<tagAchievementConfig> m_AchievementVec;
    OrderedMap<u8, tagAchievementConfig> m_AchievementMap;
    OrderedMap<u8, tagAchievementStrInfo> m_AchievementStr;
};

// One stage of an activity.
struct tagActionEventConfig {
    i32 ID{};
    i32 FinishValue{};
    u16 RewardID{};
    std::string Common;
};

// An activity: one event counted over a period, and paid in stages.
struct tagActionConfig {
    u8 ActionID{};
    u8 EventID{};
    i32 BindParam{};
    OrderedMap<i32, tagActionEventConfig> EventMap;
    DateTime BeginTime;
    u16 LastHour{};  // 0: it never ends.
    std::string GroupName;
    std::string ActivityDec;

    bool IsInTime(DateTime now = ServerNow()) const;
    // The period as the activity windows show it.
    std::string GetActivityTime() const;
};

struct tagActionMap {
    u8 m_MaxJoinActionSum{};
    OrderedMap<u8, tagActionConfig> m_ActionMap;
};
