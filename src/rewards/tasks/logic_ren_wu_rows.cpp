// A task page's rows: made from the configuration the first time, refreshed in place after, and their progress.
#include "base/callback.h"
#include "base/containers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "player/player_role.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/scrolling/grid.h"

// A fault while the weekly page refreshes ends that refresh only, and is logged: the event that asked for it still
// reaches the other goals and the rest of the panel.
void Logic_RenWu::UpdatePage(TaskPage& page) {
    if (page.Kind == PanelType::WeekTask)
        Guarded("Error", [&] { FillOrRefreshPage(page); });
    else
        FillOrRefreshPage(page);
}

void Logic_RenWu::FillOrRefreshPage(TaskPage& page) {
    // Events arrive for both pages, but only the one shown is filled or refreshed. The other
    // catches up when its tab is chosen, since OnchangTog calls UpdatePage.
    if (mPanelType != page.Kind)
        return;
    const RoleTaskManager::Map* tasks = PlayerRole::Instance().TaskManager().GetTaskArray();
    if (!tasks)
        return;
    // No rows means the page has not been filled, or has lost its last row; either way it is built
    // anew in sorted order.
    if (page.Rows.empty())
        FillPage(page, *tasks);
    else
        RefreshPage(page, *tasks);
    page.Grid->Get<Grid>()->ArrangeLater();
    PlayTween(page.Grid);
    SetTips(page.Kind);
}

// Finished tasks first, the latest of them on top, then the others in order.
void Logic_RenWu::FillPage(TaskPage& page, const RoleTaskManager::Map& tasks) {
    std::vector<const RoleTaskBase*> ordered;
    for (const auto& [id, task] : tasks) {
        // One map holds the tasks of both pages, so each page picks out those with its own sign.
        if (task->GetConfig().TaskTypeSign != page.Sign)
            continue;
        // Going in at the front turns the finished ones round: 1 finished, 2 open, 3 finished
        // gives 3, 1, 2.
        if (task->IsEventFinish())
            ordered.insert(ordered.begin(), task.get());
        else
            ordered.push_back(task.get());
    }
    for (const RoleTaskBase* task : ordered) {
        if (std::unique_ptr<TaskItem> row = InitTaskItem(task, page))
            AddRow(page, std::move(row), false);
    }
}

void Logic_RenWu::RefreshPage(TaskPage& page, const RoleTaskManager::Map& tasks) {
    // Tasks without a row are set aside, so their rows are added after the walk and finished ones
    // among them end above all the refreshed rows.
    std::vector<const RoleTaskBase*> added;
    for (const auto& [id, task] : tasks) {
        if (task->GetConfig().TaskTypeSign != page.Sign)
            continue;
        bool shown = false;
        for (std::size_t i = 0; i < page.Rows.size(); ++i) {
            if (page.Rows[i]->TaskID() != task->GetID())
                continue;
            RefreshRow(page, *page.Rows[i], *task);
            shown = true;
        }
        if (!shown)
            added.push_back(task.get());
    }
    for (const RoleTaskBase* task : added) {
        if (std::unique_ptr<TaskItem> row = InitTaskItem(task, page))
            AddRow(page, std::move(row), task->IsEventFinish());
    }
}

void Logic_RenWu::RefreshRow(TaskPage& page, TaskItem& row, const RoleTaskBase& task) {
    const tagTaskConfig& config = task.GetConfig();
    // If the texts are missing the row keeps its old ones, but its place and progress are still
    // brought up to date below.
    if (const tagTaskStrInfo* texts = Find(Tasks().m_TaskStr, config.TaskID)) {
        row.SetTaskDate(FishConfig::Instance().GetRewardOnceByID(config.RewardID), config.TaskID, texts->TaskDec,
                        texts->TaskName, texts->TaskIcon, StringTable::Fill(page.ActivenessKey, texts->Activeness));
    }
    // RefreshPage walks the map in order, so the last finished task moved ends on top, as in
    // FillPage.
    if (task.IsEventFinish())
        page.Grid->Get<Grid>()->MoveToFront(*row.m_BaseWndObject);
    row.UpdateTaskProgress(task.GetValue(), config.TaskEventInfo.FinishValue, task.IsEventFinish());
}

// None for a task of another page, or one that the configuration has no texts for.
std::unique_ptr<TaskItem> Logic_RenWu::InitTaskItem(const RoleTaskBase* value, TaskPage& page) {
    if (!value || value->GetConfig().TaskTypeSign != page.Sign)
        return nullptr;
    const tagTaskConfig& config = value->GetConfig();
    const tagTaskStrInfo* texts = Find(Tasks().m_TaskStr, config.TaskID);
    if (!texts)
        return nullptr;
    auto row = std::make_unique<TaskItem>();
    // Every row gets the same m_Claiming as the chests, so one claim on its way holds back the
    // others too.
    row->Init(*page.Template, page.Grid, false, m_Claiming);
    row->SetTaskDate(FishConfig::Instance().GetRewardOnceByID(config.RewardID), config.TaskID, texts->TaskDec,
                     texts->TaskName, texts->TaskIcon, StringTable::Fill(page.ActivenessKey, texts->Activeness));
    // The manager's own entry supplies the progress if there is one, otherwise the task passed in.
    // The local has to outlive "shown", which refers to what it holds.
    const auto live = PlayerRole::Instance().TaskManager().GetTask(config.TaskID);
    const RoleTaskBase& shown = live ? *live : *value;
    row->UpdateTaskProgress(shown.GetValue(), config.TaskEventInfo.FinishValue, shown.IsEventFinish());
    return row;
}

void Logic_RenWu::AddRow(TaskPage& page, std::unique_ptr<TaskItem> row, bool toTop) {
    const Ref<Grid> grid = page.Grid->Get<Grid>();
    row->m_BaseWndObject->SetScale(1);
    grid->AddChild(*row->m_BaseWndObject);
    // Only the grid's order changes; the row still goes to the end of page.Rows. An index in Rows
    // is therefore no place on the screen, and rows are looked up by task id.
    if (toTop)
        grid->MoveToFront(*row->m_BaseWndObject);
    page.Rows.push_back(std::move(row));
}

void Logic_RenWu::RemoveRow(TaskPage& page, std::size_t index) {
    TaskItem& row = *page.Rows[index];
    // The node leaves the grid first, while the row still exists to name it; the last step
    // destroys the row. The index must be a valid one.
    page.Grid->Get<Grid>()->RemoveChild(*row.m_BaseWndObject);
    row.ShutDown();
    Utility::ListRemoveAt(page.Rows, index);
}

// Walked by index: a refresh in the middle may add rows, and a claimed task's row goes.
void Logic_RenWu::UpdatePageProgress(TaskPage& page, u8 taskID) {
    if (mPanelType != page.Kind)
        return;
    RoleTaskManager& manager = PlayerRole::Instance().TaskManager();
    const RoleTaskManager::Map* tasks = manager.GetTaskArray();
    if (!tasks)
        return;
    // Fills an empty page first, so that the loop below has a row to find.
    if (page.Rows.empty() && tasks->contains(taskID))
        UpdatePage(page);
    for (std::size_t i = 0; i < page.Rows.size(); ++i) {
        if (page.Rows[i]->TaskID() == taskID) {
            // A task the manager no longer holds loses its row. Its reward is shown only if it was
            // claimed; one that went in any other way disappears without it.
            if (const auto task = manager.GetTask(taskID)) {
                page.Rows[i]->UpdateTaskProgress(task->GetValue(), task->GetConfig().TaskEventInfo.FinishValue,
                                                 task->IsEventFinish());
            } else {
                if (IsTaskClaimed(taskID))
                    ShowTaskReward(taskID);
                RemoveRow(page, i);
            }
            // After a removal the index points at the following row, so the walk must stop here.
            break;
        }
        // No row matched up to the last, yet the task exists, so the refresh may append one. With
        // two rows this happens at index 1, and the loop then goes on to the new row at index 2.
        if (i + 1 == page.Rows.size() && tasks->contains(taskID))
            UpdatePage(page);
    }
    // Runs even when no row matched, because the id may be a chest's: chests have no rows, and
    // this is where a chest just claimed shows its reward and opened lid.
    ShowActiv(page, taskID);
    SetTips(page.Kind);
    ShowBar(page);
}
