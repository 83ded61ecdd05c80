#include "base/containers.h"
#include "base/numbers.h"
#include "config/readers/sections.h"

namespace {

EventInfo ReadCondition(const ConfigElement& row) {
    EventInfo condition;
    if (const auto event = row.TryChild("Event")) {
        event->Require("OnlyID", condition.OnlyID);
        event->Require("ID", condition.EventID);
        event->Require("BindParam", condition.BindParam);
        event->Require("FinishParam", condition.FinishValue);
    }
    return condition;
}

// Tells each record which others name it as the one before them. A name that fits none is ignored.
template <class Record>
void LinkChains(OrderedMap<u8, Record>& records, u8 Record::*upperId, std::vector<u8> Record::*lowerIds) {
    for (const auto& [id, record] : records) {
        if (Record* upper = Find(records, record.*upperId); upper && record.*upperId != 0)
            (upper->*lowerIds).push_back(id);
    }
}

void ReadTask(const ConfigElement& row, tagTaskMap& tasks) {
    tagTaskConfig task;
    row.Require("ID", task.TaskID);
    row.Require("UpperTaskID", task.UpperTaskID);
    row.Require("Sign", task.TaskTypeSign);
    row.Require("RewardID", task.RewardID);
    row.Require("GroupID", task.GroupID);
    row.Require("JoinLevel", task.JoinLevel);
    task.TaskEventInfo = ReadCondition(row);
    row.AddTo(tasks.m_TaskMap, task.TaskID, task);

    tagTaskStrInfo& texts = tasks.m_TaskStr[task.TaskID];
    texts.TaskID = task.TaskID;
    row.Require("TaskName", texts.TaskName);
    row.Require("TaskDec", texts.TaskDec);
    row.Require("TaskIcon", texts.TaskIcon);
    texts.Activeness = Parse<u16>(row.Require<std::string>("Activeness")).value_or(0);
}

void ReadAchievement(const ConfigElement& row, tagAchievementMap& achievements) {
    tagAchievementConfig achievement;
    row.Require("ID", achievement.AchievementID);
    row.Require("UpperFishAchievement", achievement.UpperAchievementID);
    row.Require("RewardID", achievement.RewardID);
    row.Require("JoinLevel", achievement.JoinLevel);
    achievement.AchievementEventInfo = ReadCondition(row);
    row.AddTo(achievements.m_AchievementMap, achievement.AchievementID, achievement);

    tagAchievementStrInfo& texts = achievements.m_AchievementStr[achievement.AchievementID];
    texts.AchievementID = achievement.AchievementID;
    row.Require("AchievementName", texts.AchievementName);
    row.Require("AchievementIcon", texts.AchievementIcon);
    row.Require("AchievementDec", texts.AchievementDec);
    row.Require("AchievementStar", texts.AchievementStar);
}

void ReadStages(const ConfigElement& event, tagActionConfig& activity) {
    event.Require("ID", activity.EventID);
    event.Require("BindParam", activity.BindParam);
    for (const auto& row : event.Children("Once")) {
        tagActionEventConfig stage;
        row.Require("ID", stage.ID);
        row.Require("FinishParam", stage.FinishValue);
        row.Require("RewardID", stage.RewardID);
        row.Require("Common", stage.Common);
        row.AddTo(activity.EventMap, stage.ID, stage);
    }
}

}  // namespace

void LoadRoleTaskConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishTasks");
    tagTaskMap& tasks = tables.m_TaskInfo;
    section.Require("MaxJoinTaskSum", tasks.m_MaxJoinTaskSum);
    for (const auto& row : section.Children("Task"))
        ReadTask(row, tasks);

    LinkChains(tasks.m_TaskMap, &tagTaskConfig::UpperTaskID, &tagTaskConfig::LowerTaskVec);
    for (const auto& [id, task] : tasks.m_TaskMap) {
        tasks.m_TaskVec.push_back(task);
        tasks.m_TaskType[task.TaskTypeSign].push_back(task);
    }
}

void LoadRoleAchievementConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishAchievements");
    tagAchievementMap& achievements = tables.m_AchievementInfo;
    section.Require("MaxJoinAchievementSum", achievements.m_MaxJoinAchievementSum);
    for (const auto& row : section.Children("Achievement"))
        ReadAchievement(row, achievements);

    LinkChains(achievements.m_AchievementMap, &tagAchievementConfig::UpperAchievementID,
               &tagAchievementConfig::LowerAchievementVec);
    for (const auto& [id, achievement] : achievements.m_AchievementMap)
        achievements.m_AchievementVec.push_back(achievement);
}

void LoadRoleActionConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishActions");
    section.Require("MaxJoinActionSum", tables.m_ActionInfo.m_MaxJoinActionSum);
    for (const auto& row : section.Children("Action")) {
        tagActionConfig activity;
        row.Require("ID", activity.ActionID);
        row.Require("LastHour", activity.LastHour);
        row.Require("GroupName", activity.GroupName);
        row.Require("ActivityDec", activity.ActivityDec);
        activity.BeginTime = row.RequireBeginTime(0);
        if (const auto event = row.TryChild("Event"))
            ReadStages(*event, activity);
        row.AddTo(tables.m_ActionInfo.m_ActionMap, activity.ActionID, activity);
    }
}
