/*
 * Turns the player's task list into what the panel shows, and carries a finished task through to
 * its flying reward. UpdateTaskDate walks the list, redraws only what has changed and starts
 * Finish for a completed task. Finish plays the stamp and claims the reward. NextTask then clears
 * the stamp and sends the cards off, either plainly or inside Celebrate. IsToShowEF and
 * IsPlayTaskEF keep a second stamp or celebration from starting while one is running.
 */
#include "scene_hud/bars/task_panel.h"

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "player/conditions/role_task.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/guide/guid.h"
#include "scene_hud/scene_logic_ui.h"
#include "ui/controls/slider.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr u8 UnlockRateEvent = 18;
constexpr u32 MostCards = 11;
constexpr u32 MostCardsOfTheGuide = 6;

// Returns a copy, because the reward it reads from is a temporary and a reference into it would
// dangle. An unknown id falls back to a default reward.
std::vector<tagItemOnce> RewardItems(u16 rewardId) {
    return FishConfig::Instance().GetRewardOnceByID(rewardId).value_or(tagRewardOnce{}).RewardItemVec;
}

}  // namespace

std::span<const WidgetField<TaskRewardCell>> TaskRewardCell::DeclaredWidgets() {
    static constexpr WidgetField<TaskRewardCell> widgets[]{
        WidgetAt<&TaskRewardCell::m_Icon>("icon"),
        WidgetAt<&TaskRewardCell::m_Count>("label"),
    };
    return widgets;
}

std::span<const WidgetField<TaskPanel>> TaskPanel::DeclaredWidgets() {
    static constexpr WidgetField<TaskPanel> widgets[]{
        WidgetAt<&TaskPanel::m_Progress>("Task/progress"),
        WidgetAt<&TaskPanel::m_Stamp>("Task/Finished"),
        WidgetAt<&TaskPanel::m_ProgressLabel>("Task/progress/label"),
        WidgetAt<&TaskPanel::m_Icon>("Task/icon"),
        WidgetAt<&TaskPanel::m_Name>("Task/taskname"),
    };
    return widgets;
}

void TaskPanel::Init(Ref<Node> panel) {
    m_Panel = panel;
    BindWidgets(*this, *panel);
    // A newly bound panel has nothing written on it yet. Were the old key kept, an unchanged task
    // would compare equal and never be drawn.
    m_Shown.reset();
}

// Only ever hides; it is UpdateTaskDate that shows the panel again. The answer is also false when
// there is no table, so a caller that needs one must check for it separately.
bool TaskPanel::HideWhereUnused() {
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    if (!scene)
        return false;
    const GroupRoomType group = scene->GetGroupRoomType();
    const bool unused = group == GroupRoomType::EG_FISHCOIN_TABLE_GROUP ||
                        group == GroupRoomType::EG_BIGMATCH_TABLE_GROUP || MatchJudge::IsMatch();
    if (unused)
        m_Panel->SetActive(false);
    return unused;
}

bool TaskPanel::UpdateTaskDate() {
    if (!SceneRuntime::SceneLogic() || HideWhereUnused())
        return false;
    const RoleTaskManager::Map* tasks = PlayerRole::Instance().TaskManager().GetTaskArray();
    if (!tasks)
        return false;

    // Reset only once there is a list to read. The early returns above leave the last answer of
    // IsHaveTask standing.
    m_HaveTask = false;
    for (const auto& [id, task] : *tasks) {
        const tagTaskConfig& config = task->GetConfig();
        if (config.TaskTypeSign != TaskType::NewGUIDTask)
            continue;
        m_HaveTask = true;
        // The unlocked rate is part of the key because an unlock-rate task prints a bet taken from
        // it, which can change while the task's own value does not.
        const Shown shown{config.TaskID, task->GetValue(), PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex()};
        if (m_Shown != shown) {
            ShowTask(config, task->GetValue());
            m_Shown = shown;
        }
        // The first unfinished task ends the walk and keeps the panel. A finished one lets the
        // walk go on, so a later guide task may take its place.
        if (!task->IsEventFinish())
            break;
        if (!IsToShowEF)
            Routines::Start(this, Finish(id));
    }
    m_Panel->SetActive(m_HaveTask);
    return true;
}

void TaskPanel::ShowTask(const tagTaskConfig& task, i32 value) {
    const i32 goal = task.TaskEventInfo.FinishValue;
    // Below its goal, an unlock-rate task shows bets instead of indices. With 5 rates unlocked and
    // a goal of 8 it compares BulletRate[4] with BulletRate[8]; were these 50 and 100, the label
    // would read 50/100. If either lookup fails, the previous progress stays. Once the goal is
    // reached, the plain numbers are shown.
    if (task.TaskEventInfo.EventID != UnlockRateEvent || value >= goal) {
        ShowProgress(value, goal);
    } else {
        // The goal is an index; the player thinks in bets.
        const u16* highest =
            At(BulletSetting::BulletRate, PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex() - 1);
        if (const u16* wanted = At(BulletSetting::BulletRate, goal); highest && wanted)
            ShowProgress(*highest, *wanted);
    }

    if (const tagTaskStrInfo* texts = Find(FishConfig::Instance().m_TaskInfo.m_TaskStr, task.TaskID)) {
        // "icon_zh" is the documents' name for the picture of the call skill.
        m_Icon->SetSprite(texts->TaskIcon == "icon_zh" ? "skill_6" : texts->TaskIcon);
        m_Name->SetText(texts->TaskName);
    }
    ShowReward(task.RewardID);
}

void TaskPanel::ShowProgress(i32 value, i32 goal) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. A goal of
    // zero gives an empty bar instead of a division by zero.
    m_Progress->SetValue(goal != 0 ? static_cast<f32>(value) / static_cast<f32>(goal) : 0);
    m_ProgressLabel->SetText(Format("{0}/{1}", value, goal));
}

void TaskPanel::ShowReward(u16 rewardId) {
    const std::vector<tagItemOnce> items = RewardItems(rewardId);
    if (items.empty())
        return;
    // The panel has two cells: a single item hides the second, and a third item is not displayed
    // here.
    for (size_t i = 0; i < 2; ++i) {
        const Ref<Node> cell = m_Panel->Find(Format("Task/Reward/{0}", i));
        cell->SetActive(i < items.size());
        if (i < items.size()) {
            TaskRewardCell parts;
            BindWidgets(parts, *cell);
            parts.m_Icon->SetSprite(ToText(items[i].ItemID));
            parts.m_Count->SetText(Format("X{0}", items[i].ItemSum));
        }
    }
}

// The id is passed by value, since the task may leave the map while the routine waits.
Routine TaskPanel::Finish(u8 taskId) {
    IsToShowEF = true;
    const Ref<ScaleTween> stamp = m_Stamp;
    stamp->GetNode().SetActive(true);
    stamp->Restart();
    // The claim waits for the whole stamp and 0.2 seconds more: a tween of 0.5 seconds makes it
    // 0.7.
    co_await Seconds(stamp->Duration + 0.2f);
    IsToShowEF = false;
    // The guide claims its own task at once, so it may be gone by now; a second claim would be refused aloud.
    RoleTaskManager& tasks = PlayerRole::Instance().TaskManager();
    if (const RoleTaskManager::Map* held = tasks.GetTaskArray(); held && Find(*held, taskId))
        tasks.GetTaskReward(taskId);
}

void TaskPanel::NextTask(u8 taskId) {
    const tagTaskConfig* task = Find(FishConfig::Instance().m_TaskInfo.m_TaskMap, taskId);
    if (!task || task->TaskTypeSign != TaskType::NewGUIDTask)
        return;
    m_Stamp->GetNode().SetActive(false);

    // The guide's last task also moves the guide on to its finished state, and its cards fly
    // without Celebrate.
    if (taskId == FishConfig::Instance().m_GUIDConfig.GUIDFinishedTask) {
        GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, GUID::FinishedGUID);
        GetShowGoods(task->RewardID, MostCardsOfTheGuide);
    } else if (IsPlayTaskEF) {
        // A celebration is already running, so only the cards are added. A second routine would
        // have its flags cleared early by the end of the first.
        GetShowGoods(task->RewardID, MostCards);
    } else {
        Routines::Start(this, Celebrate(task->RewardID));
    }
}

Routine TaskPanel::Celebrate(u16 rewardId) {
    SceneRuntime::HandleClickEvent = IsPlayTaskEF = true;
    m_Panel->Get<AlphaTween>()->Restart();
    GetShowGoods(rewardId, MostCards);
    co_await Seconds(1);
    SceneRuntime::HandleClickEvent = IsPlayTaskEF = false;
}

void TaskPanel::GetShowGoods(u16 rewardId, u32 mostCards) {
    const Ref<SceneLogicUI> ui = SceneLogicUI::Instance;
    if (!ui)
        return;
    const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf();
    // Without a player of our own the cards aim at the origin.
    const Vec3 cannon(me ? me->Launcher.LauncherPos() : Vec2(0), 0);
    for (const tagItemOnce& item : RewardItems(rewardId))
        for (u32 i = 0; i < std::min(item.ItemSum, mostCards); ++i)
            ui->MoveCard(m_Panel->WorldPosition(), cannon, item.ItemID, false);
}
