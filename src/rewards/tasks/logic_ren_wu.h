// The hall's task and achievement panel: a daily and a weekly page of tasks, each under a bar of activeness that
// carries chests, and a page of achievements in progress or claimed. Closing it only hides it, so it keeps its page
// and rows; the role events refresh it while it exists, hidden or not.
#pragma once

#include <memory>
#include <vector>

#include "config/tables/tasks.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "player/conditions/role_achievement.h"
#include "player/conditions/role_task.h"
#include "rewards/tasks/task_rows.h"

class Label;
class ScaleTween;
class Slider;
class Sprite;
class Toggle;

class Logic_RenWu final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/RenWu/PanelTask";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<Logic_RenWu> Instance;
    // How long a chest's reward stays up after a press.
    static constexpr f32 TipSeconds = 3;

    enum class PanelType { DayTask, WeekTask, Achivement };
    enum class Achieve_State { Achieve_UnFinish, Achieve_Finsih };

    void UpdateTaskDate() { UpdatePage(m_Day); }
    void UpdateTaskWeekDate() { UpdatePage(m_Week); }
    void UpdateTaskProgress(u8 taskID) { UpdatePageProgress(m_Day, taskID); }
    void UpdateWeekTaskProgress(u8 taskID) { UpdatePageProgress(m_Week, taskID); }
    void ISHong() {}

    void UpdateAchievementDate();
    void UpdateMyAchievemetnData();
    void UpdateOnlyAchievementDate(u8 achieveID);

    // The claims of the rows and the chests. While one is on its way a second press of the panel's, as of a double
    // click, claims nothing: neither the same again nor what a row that has moved up brings under the pointer.

    static std::span<const WidgetField<Logic_RenWu>> DeclaredWidgets();

    // A chest on a task page's bar, made from the bar's box template and named by its chest's task id.
    struct ChestBox {
        static std::span<const WidgetField<ChestBox>> DeclaredWidgets();

        Ref<Node> Box;
        Ref<Node> Button;  // Shows the chest's reward while held, and claims it at a tap.
        Ref<Sprite> Lid;   // Closed, ready or opened.
        Ref<Node> Glow;    // A ready chest's.
        Ref<Label> Value;  // The activeness that opens it.
    };

    // What the daily and the weekly page differ in, and what each holds.
    struct TaskPage {
        // Under the page's node in "Contents".
        static std::span<const WidgetField<TaskPage>> DeclaredWidgets();

        PanelType Kind;
        TaskType Sign;
        TaskType Chests;
        std::string_view ActivenessKey;
        std::string_view EmptyKey;
        std::string_view ClosedBox, ReadyBox, OpenedBox;

        Ref<Node> Grid;
        Ref<Node> Template;
        Ref<Slider> Bar;
        Ref<Label> ProgressLabel;
        Ref<Node> BoxTemplate;
        std::vector<tagTaskConfig> ChestList;  // In the configuration's order; empty when none is configured.
        std::vector<ChestBox> Boxes;           // One for each chest, in that order.
        i32 TotalActive = 0;                   // The largest chest value: the bar's full length.
        std::vector<std::unique_ptr<TaskItem>> Rows;
    };

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void OnDestroy() override;
    void Init();
    void CloseAsBack();

    void BindPage(TaskPage& page, const Node& content);
    void OnchangTog(TaskPage& page, bool on);
    void ShowContent(PanelType type);
    void Data(TaskPage& page);
    void ShowActiv(TaskPage& page, u8 taskID);
    void ShowBar(TaskPage& page);
    void MakeBox(TaskPage& page, const tagTaskConfig& chest, f32 x, u8 activeness);
    static const tagTaskMap& Tasks();
    static bool IsTaskClaimed(u8 taskId);
    static void ShowTaskReward(u8 taskId);
    static u8 Activeness(const TaskPage& page);
    bool IsFinshTask(u8 taskID) const;
    void OnFinishTask(Node& clicked);
    void SelectGoods(Node& pressed);
    void HideTip();

    void UpdatePage(TaskPage& page);
    void FillOrRefreshPage(TaskPage& page);
    void UpdatePageProgress(TaskPage& page, u8 taskID);
    void FillPage(TaskPage& page, const RoleTaskManager::Map& tasks);
    void RefreshPage(TaskPage& page, const RoleTaskManager::Map& tasks);
    void RefreshRow(TaskPage& page, TaskItem& row, const RoleTaskBase& task);
    std::unique_ptr<TaskItem> InitTaskItem(const RoleTaskBase* value, TaskPage& page);
    void AddRow(TaskPage& page, std::unique_ptr<TaskItem> row, bool toTop);
    void RemoveRow(TaskPage& page, std::size_t index);
    TaskPage* PageOf(PanelType type);
    void SetTips(PanelType type);
    static void PlayTween(const Ref<Node>& grid);

    // The achievement page.
    void OnchangTogAchucemet(bool on);
    void OnNoFinshAchivement(Node& clicked);
    void OnFinshAchivement(Node& clicked);
    void ChooseSubTab(Node& clicked, Achieve_State state);
    void UpdateFinishAchievementDate();
    std::unique_ptr<AchieveItem> InitAchieveItem(const RoleAchievementBase* Value);
    bool ShowAchievementRow(AchieveItem& row, const tagAchievementConfig& config, const tagRewardOnce& reward,
                            i32 extraStars);
    void ClearGrid();
    void ArrangeAchievements();
    std::vector<RoleAchievementManager::Ptr> SortItemState(const RoleAchievementManager::Map& achievements);

    TaskPage m_Day{PanelType::DayTask, TaskType::Daily, TaskType::DailyActive, "TaskText11",
                   "TaskText7",        "atlas_rph-1",   "atlas_rph-2",         "atlas_rph-3"};
    TaskPage m_Week{PanelType::WeekTask, TaskType::WeekDaily, TaskType::WeekDailyActive,
                    "TaskText13",        "TaskText8",         "atlas_bx-1",
                    "atlas_bx-2",        "atlas_bx-3"};
    PanelType mPanelType = PanelType::DayTask;

    Ref<Node> BaseTranF;
    Ref<Node> m_Tip;  // A chest's reward, "Contents/SelectGoods".
    Ref<ScaleTween> m_TipTween;
    Ref<Sprite> m_TipIcon;
    Ref<Label> m_TipLabel;
    Ref<Node> m_DailyContent, m_WeeklyContent, m_AchievementContent;
    Ref<Node> m_DailyDot, m_WeeklyDot, m_AchievementDot;
    Ref<Node> m_EmptyNote;  // The panel's tip of an empty page.
    Ref<Label> m_EmptyNoteLabel;
    f32 timeCount = 0;
    std::vector<Ref<Node>> RedDot;
    Ref<Toggle> TabDaily, TabWeekly, TabAchucemet;

    Ref<Node> m_UIGrid;
    Ref<Node> m_UIScrollView;
    Ref<Node> m_BaseItem;
    Achieve_State m_AchieveSate = Achieve_State::Achieve_UnFinish;
    std::vector<std::unique_ptr<AchieveItem>> m_AchieveList;
    Ref<Node> mNoSprite;
    Ref<Node> mSprite;
    Ref<Label> m_UnfinishedLabel, m_FinishedLabel;
    Ref<Sprite> m_UnfinishedPlate, m_FinishedPlate;
    Ref<Label> m_PointsLabel, m_RankLabel;
    Ref<Node> m_NoAchievementMark;
    Ref<Node> mLastButton;

    SpendGuard m_Claiming{"A claim in the task panel"};
};
