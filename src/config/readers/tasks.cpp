/*
 * Builds the tables of tasks, achievements and activities. A task or achievement row becomes a
 * record with its condition, filed by id, while its texts go to a separate map under the same id.
 * Once all rows are in, the records are linked into chains, and only then appended to the vectors,
 * so that the entries there carry the links too. Activities have no chains; an optional event
 * gives them a map of stages.
 */
#include "base/containers.h"
#include "base/numbers.h"
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

// A row without an Event element gets a default EventInfo. The decltype names whatever type
// EventConditions returns, so tasks and achievements can each pass their own set of conditions.
EventInfo ReadCondition(const ConfigElement& row, const decltype(EventConditions(""))& conditions) {
    const auto event = row.TryChild("Event");
    return event ? conditions.Read(*event) : EventInfo{};
}

// Tells each record which others name it as the one before them. A name that fits none is ignored.
template <class Record>
void LinkChains(OrderedMap<u8, Record>& records, u8 Record::*upperId, std::vector<u8> Record::*lowerIds) {
    for (const auto& [id, record] : records) {
        // An upper id of 0 means there is none, even if a record with id 0 exists. If record 5
        // names 3 as its upper one, record 3 gets 5 in its lower list. Only vectors inside the
        // records grow, so the loop over the map stays valid.
        if (Record* upper = Find(records, record.*upperId); upper && record.*upperId != 0)
            (upper->*lowerIds).push_back(id);
    }
}

void ReadTask(const ConfigElement& row, tagTaskMap& tasks) {
    tagTaskConfig task = TaskRows.Read(row);
    task.TaskEventInfo = ReadCondition(row, TaskConditionRows);
    row.AddTo(tasks.m_TaskMap, task.TaskID, task);

    tagTaskStrInfo& texts = tasks.m_TaskStr[task.TaskID];
    texts.TaskID = task.TaskID;
    TaskTextRows.Read(row, texts);
    // Read as text first, so that a value which does not parse as a u16 becomes 0 instead of
    // stopping the load.
    texts.Activeness = Parse<u16>(row.Require<std::string>("Activeness")).value_or(0);
}

void ReadAchievement(const ConfigElement& row, tagAchievementMap& achievements) {
    tagAchievementConfig achievement = AchievementRows.Read(row);
    achievement.AchievementEventInfo = ReadCondition(row, AchievementConditionRows);
    row.AddTo(achievements.m_AchievementMap, achievement.AchievementID, achievement);

    tagAchievementStrInfo& texts = achievements.m_AchievementStr[achievement.AchievementID];
    texts.AchievementID = achievement.AchievementID;
    AchievementTextRows.Read(row, texts);
}

void ReadStages(const ConfigElement& event, tagActionConfig& activity) {
    // The event's own fields land in the activity itself; each Once child becomes a stage under
    // its ID.
    ActionEventRows.Read(event, activity);
    for (const auto& row : event.Children("Once")) {
        const tagActionEventConfig stage = ActionStageRows.Read(row);
        row.AddTo(activity.EventMap, stage.ID, stage);
    }
}

}  // namespace

void LoadRoleTaskConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishTasks");
    tagTaskMap& tasks = tables.m_TaskInfo;
    TaskSectionRows.Read(section, tasks);
    for (const auto& row : section.Children("Task"))
        ReadTask(row, tasks);

    // Linking has to come before the loop below, which copies the tasks with their LowerTaskVec as
    // it stands.
    LinkChains(tasks.m_TaskMap, &tagTaskConfig::UpperTaskID, &tagTaskConfig::LowerTaskVec);
    for (const auto& [id, task] : tasks.m_TaskMap) {
        tasks.m_TaskVec.push_back(task);
        tasks.m_TaskType[task.TaskTypeSign].push_back(task);
    }
}

void LoadRoleAchievementConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishAchievements");
    tagAchievementMap& achievements = tables.m_AchievementInfo;
    AchievementSectionRows.Read(section, achievements);
    for (const auto& row : section.Children("Achievement"))
        ReadAchievement(row, achievements);

    LinkChains(achievements.m_AchievementMap, &tagAchievementConfig::UpperAchievementID,
               &tagAchievementConfig::LowerAchievementVec);
    for (const auto& [id, achievement] : achievements.m_AchievementMap)
        achievements.m_AchievementVec.push_back(achievement);
}

void LoadRoleActionConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishActions");
    ActionSectionRows.Read(section, tables.m_ActionInfo);
    for (const auto& row : section.Children("Action")) {
        tagActionConfig activity = ActionRows.Read(row);
        activity.BeginTime = row.RequireBeginTime(0);
        if (const auto event = row.TryChild("Event"))
            ReadStages(*event, activity);
        row.AddTo(tables.m_ActionInfo.m_ActionMap, activity.ActionID, activity);
    }
}
