/*
 * Keeps the task list in step with the server, claims rewards and tracks whether some held task is
 * finished. HandleCmd sorts the replies: single records and joins, parts of the full list,
 * finishes, rewards, deletions and the clearing of a whole period. The flag m_IsExistsFinishTask
 * is shared by these paths; CheckIsExistsFinishItem recomputes it from the list and raises an
 * event when it flips. Handlers that take tasks out therefore call it after the removal, directly
 * or through AnnounceList.
 */
#include "player/conditions/role_task.h"

#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "net/protocol/make_command.h"
#include "player/player_role.h"
#include "player/role_info.h"

namespace {

const ManagerRegistration<RoleTaskManager> Registration;

}  // namespace

const tagTaskConfig* TaskFamily::FindConfig(u8 id) {
    return Find(FishConfig::Instance().m_TaskInfo.m_TaskMap, id);
}

// The upper range stops short of ET_Max, so kinds added just before that end marker count for
// tasks at once.
bool TaskFamily::Counts(EventTargetType kind) {
    return (kind > ET_NULL && kind <= ET_WeekDaily) || (kind >= ET_ChangeBulletRate && kind < ET_Max);
}

ConditionRule TaskFamily::RuleOf(const Config& config) {
    return {static_cast<EventTargetType>(config.TaskEventInfo.EventID), config.TaskEventInfo.BindParam};
}

bool RoleTaskManager::GetTaskIsFinish(u8 id) const {
    return HasBit(Me().GetTaskStates(), id);
}

// A task that is not held and one that is unfinished are refused with different messages, without
// asking the server.
bool RoleTaskManager::GetTaskReward(u8 id) {
    const Ptr task = Held(id);
    if (!task)
        return Refuse(UOM_Task_GetReward_Failed_1);
    if (!task->IsEventFinish())
        return Refuse(UOM_Task_GetReward_Failed_2);
    return SendRequest(MakeCommand<CL_Cmd_GetTaskReward>(id), ClaimWait);
}

void RoleTaskManager::OnClear() {
    ConditionManager::OnClear();
    m_IsExistsFinishTask = false;
}

void RoleTaskManager::ResetInfo() {
    // The base class calls its own OnClear, not the one above, so the flag has to be cleared here
    // too. It is done first because the base then raises the list event, and listeners should not
    // meet a flag left from the old list.
    m_IsExistsFinishTask = false;
    ConditionManager::ResetInfo();
}

bool RoleTaskManager::HandleCmd(const NetCmdBase& command) {
    if (const auto* one = command.TryAs<LC_Cmd_GetOnceTaskInfo>())
        return HandleChangeTaskInfo(one->TaskInfo);
    if (const auto* joined = command.TryAs<LC_Cmd_JoinTask>())
        return HandleJoinTaskInfo(joined->TaskID);

    if (const auto* part = command.TryAs<LC_Cmd_GetRoleTaskInfo>())
        HandleGetRoleTaskInfo(*part);
    else if (const auto* finished = command.TryAs<LC_Cmd_TaskAllEventFinish>())
        HandleTaskAllEventFinish(finished->TaskID);
    else if (const auto* rewarded = command.TryAs<LC_Cmd_GetTaskReward>())
        HandleGetTaskReward(rewarded->TaskID);
    else if (const auto* deleted = command.TryAs<LC_Cmd_DelTask>())
        HandleDelTaskInfo(deleted->TaskID);
    else if (command.GetCmdType() == CMD_LC_ClearTask)
        HandleClearTaskInfo();
    else if (command.GetCmdType() == CMD_LC_ClearDayTask)
        EndPeriod(TaskType::Daily, TaskType::DailyActive);
    else if (command.GetCmdType() == CMD_LC_ClearWeekTask)
        EndPeriod(TaskType::WeekDaily, TaskType::WeekDailyActive);
    return true;
}

void RoleTaskManager::HandleGetRoleTaskInfo(const LC_Cmd_GetRoleTaskInfo& part) {
    // Earlier parts are stored without a word; the windows hear of the list once, when the last
    // part is in.
    if (ReceivePart(part))
        AnnounceList();
}

void RoleTaskManager::HandleTaskAllEventFinish(u8 id) {
    const Ptr task = Held(id);
    if (!task) {
        // The server knows a task that is not held here, so its record is requested; the reply is
        // added by HandleChangeTaskInfo.
        SendRequest(MakeCommand<CL_Cmd_GetOnceTaskInfo>(id));
        return;
    }
    task->Finish();
    m_IsExistsFinishTask = true;
    TaskFamily::Announce(id);
    Raise<tagOnceTaskEventFinishEvent>(id);
}

void RoleTaskManager::HandleGetTaskReward(u8 id) {
    CloseWaitBox();
    // The sound depends on the removal, so a repeated reply for a task already gone stays silent,
    // though the event and the message below still go out.
    if (Remove(id))
        GlobalAudioMgr::Instance().PlayOrdianryMusic(Audio::OrdianryMusic::m_Achivement, 1);
    CheckIsExistsFinishItem();
    Raise<tagOnceTaskChangeEvent>(id, TaskChange::Rewarded);
    Report(UOM_Task_GetReward_Sucess);
}

bool RoleTaskManager::HandleChangeTaskInfo(const tagRoleTaskInfo& info) {
    if (const Ptr task = Held(info.TaskID)) {
        CheckIsExistsFinishItem();
        task->Correct(info);
        return true;
    }
    if (!Add(info))
        return false;
    // A record can arrive already finished, so the flag is recomputed once the task is in the
    // list.
    CheckIsExistsFinishItem();
    TaskFamily::Announce(info.TaskID);
    return true;
}

bool RoleTaskManager::HandleJoinTaskInfo(u8 id) {
    // Create is used in place of Add because Add would overwrite a held task of the same id.
    const Ptr task = Create({.TaskID = id});
    if (!task)
        return false;
    m_List.Held().try_emplace(id, task);  // One that is already held keeps its progress.
    PlayerRole::Instance().UpdateRoleEventHandle();
    CheckIsExistsFinishItem();
    Raise<tagOnceTaskChangeEvent>(id, TaskChange::Joined);
    return true;
}

void RoleTaskManager::HandleDelTaskInfo(u8 id) {
    Remove(id);
    CheckIsExistsFinishItem();
    TaskFamily::Announce(id);
}

void RoleTaskManager::HandleClearTaskInfo() {
    m_List.Held().clear();
    AnnounceList();
}

void RoleTaskManager::EndPeriod(TaskType tasks, TaskType activityChests) {
    Map& held = m_List.Held();
    for (auto entry = held.begin(); entry != held.end();) {
        const TaskType type = entry->second->GetConfig().TaskTypeSign;
        // Erasing yields the next entry, which keeps the loop valid while it removes. With Daily
        // and DailyActive, both of these types go and the weekly tasks stay.
        entry = type == tasks || type == activityChests ? held.erase(entry) : std::next(entry);
    }
    // Raised after the loop, since a listener may empty the list and would invalidate the
    // iterator.
    AnnounceList();
}

void RoleTaskManager::CheckIsExistsFinishItem() {
    const bool exists = FindIf(m_List.Held(), [](const auto& entry) { return entry.second->IsEventFinish(); });
    // Only a change is announced. With two finished tasks, claiming the first leaves the answer
    // true and raises nothing; claiming the second turns it false and raises the event.
    if (exists != m_IsExistsFinishTask)
        Raise<tagTaskFinishStatesChange>();
    m_IsExistsFinishTask = exists;
}

void RoleTaskManager::AnnounceList() {
    CheckIsExistsFinishItem();
    Raise<tagTaskChangeEvent>();
}
