// The panel and its two task pages; logic_ren_wu_achievements.cpp has the achievement page.
#include "rewards/tasks/logic_ren_wu.h"

#include "base/callback.h"
#include "base/containers.h"
#include "base/numbers.h"
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/input.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/int256.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(Logic_RenWu);

using namespace GameTools;

namespace {

constexpr f32 SmallLabel = 0.7f;
constexpr Vec3 TipUnderBox{0, -56, 0};

const tagTaskMap& Tasks() {
    return FishConfig::Instance().m_TaskInfo;
}

bool IsClaimed(u8 taskId) {
    const int256* claimed = Me().GetTaskStates();
    return claimed && int256Function::GetBitStates(*claimed, taskId);
}

void ShowRewardOf(u8 taskId) {
    if (const tagTaskConfig* task = Find(Tasks().m_TaskMap, taskId))
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{task->RewardID});
}

// A box's name is its chest's task id.
std::optional<u8> IdOfBox(const Node* box) {
    return box ? Parse<u8>(box->Name()) : std::nullopt;
}

}  // namespace

void Logic_RenWu::OnCreate() {
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    Instance = this;
    Init();
}

std::span<const WidgetField<Logic_RenWu>> Logic_RenWu::DeclaredWidgets() {
    static constexpr WidgetField<Logic_RenWu> widgets[]{
        WidgetAt<&Logic_RenWu::m_Tip>("Contents/SelectGoods"),
        WidgetAt<&Logic_RenWu::m_UIScrollView>("Contents/ContenAchivement/Scroll View"),
        WidgetAt<&Logic_RenWu::m_UIGrid>("Contents/ContenAchivement/Scroll View/UIGrid"),
        WidgetAt<&Logic_RenWu::m_BaseItem>("Contents/ContenAchivement/Scroll View/Clone"),
        WidgetAt<&Logic_RenWu::mNoSprite>("Contents/ContenAchivement/NoFinsh"),
        WidgetAt<&Logic_RenWu::mSprite>("Contents/ContenAchivement/Finsh"),
        WidgetAt<&Logic_RenWu::m_UnfinishedLabel>("Contents/ContenAchivement/NoFinsh/Label"),
        WidgetAt<&Logic_RenWu::m_FinishedLabel>("Contents/ContenAchivement/Finsh/Label"),
        WidgetAt<&Logic_RenWu::TabDaily>("Tabs/TabDaily"),
        WidgetAt<&Logic_RenWu::TabWeekly>("Tabs/TabWeekly"),
        WidgetAt<&Logic_RenWu::TabAchucemet>("Tabs/TabAchivement"),
    };
    return widgets;
}

std::span<const WidgetField<Logic_RenWu::TaskPage>> Logic_RenWu::TaskPage::DeclaredWidgets() {
    static constexpr WidgetField<TaskPage> widgets[]{
        WidgetAt<&TaskPage::Grid>("Scroll View/UIGrid"),
        WidgetAt<&TaskPage::Template>("Scroll View/Clone"),
        WidgetAt<&TaskPage::Bar>("Progress"),
        WidgetAt<&TaskPage::BoxTemplate>("Progress/BoxClone"),
    };
    return widgets;
}

void Logic_RenWu::Init() {
    mPanelType = PanelType::DayTask;
    BaseTranF = GetNode();
    BindPage(m_Day);
    BindPage(m_Week);
    BindWidgets(*this);
    m_TipTween = m_Tip->Get<ScaleTween>();
    for (int tab = 0; tab < 3; ++tab)
        RedDot.push_back(BaseTranF->Find(Format("Tabs/RedDot{0}", tab)));

    OnClick("Contents/ContenAchivement/NoFinsh", [this](Node& clicked) { OnNoFinshAchivement(clicked); });
    OnClick("Contents/ContenAchivement/Finsh", [this](Node& clicked) { OnFinshAchivement(clicked); });

    TabDaily->Changed.Add(this, [this](bool on) { OnchangTog(m_Day, on); });
    TabWeekly->Changed.Add(this, [this](bool on) { OnchangTog(m_Week, on); });
    TabAchucemet->Changed.Add(this, [this](bool on) { OnchangTogAchucemet(on); });
    // As the hall's back button, which also puts back the page below.
    OnClick("Close", [] { HallLoginUI_Btns::CloseLikeBack(WindowPath); });

    Data(m_Day);
    Data(m_Week);
}

void Logic_RenWu::BindPage(TaskPage& page) {
    const Ref<Node> content = BaseTranF->Find(Format("Contents/{0}", page.Content));
    BindWidgets(page, *content);
    const auto* chests = Find(Tasks().m_TaskType, page.Chests);
    page.ChestList = chests ? *chests : std::vector<tagTaskConfig>{};
}

void Logic_RenWu::OnDestroy() {
    for (TaskPage* page : {&m_Day, &m_Week})
        page->Rows.clear();
    m_AchieveList.clear();
    View::OnDestroy();
}

void Logic_RenWu::OnUpdate(f32 delta) {
    if (timeCount <= 0)
        return;
    timeCount -= delta;
    if (timeCount <= 0) {
        timeCount = 0;
        m_Tip->SetActive(false);
    }
}

u8 Logic_RenWu::Activeness(const TaskPage& page) {
    return page.Kind == PanelType::WeekTask ? Me().GetWeekDaily() : Me().GetDaily();
}

Logic_RenWu::TaskPage* Logic_RenWu::PageOf(PanelType type) {
    if (type == PanelType::DayTask)
        return &m_Day;
    return type == PanelType::WeekTask ? &m_Week : nullptr;
}

void Logic_RenWu::ShowContent(PanelType type) {
    SetActive(BaseTranF, "Contents/ContentDaily", type == PanelType::DayTask);
    SetActive(BaseTranF, "Contents/ContentWeekly", type == PanelType::WeekTask);
    SetActive(BaseTranF, "Contents/ContenAchivement", type == PanelType::Achivement);
}

// The chests of one bar. Each bar is as long as its own largest chest, so its fill lines up with its boxes.
void Logic_RenWu::Data(TaskPage& page) {
    for (const tagTaskConfig& chest : page.ChestList)
        page.TotalActive = std::max(page.TotalActive, chest.TaskEventInfo.FinishValue);
    const i32 width = static_cast<i32>(page.Bar->Foreground->Width());
    const i32 half = width / 2;
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        const i32 value = chest.TaskEventInfo.FinishValue;
        const Ref<Node> box = page.BoxTemplate->Clone(page.Bar->GetNode());
        box->SetScale(1);
        const f32 x = i + 1 == page.ChestList.size()
                          ? static_cast<f32>(width - half)
                          : static_cast<f32>(-half) + ProgressFill(value, page.TotalActive) * static_cast<f32>(width);
        box->SetPosition({x, 0, 0});
        box->SetName(Format("{0}", chest.TaskID));
        box->SetActive(true);
        page.Boxes.push_back(box);
        OnClick(box, "close", [this](Node& clicked) { OnFinishTask(clicked); });
        RegisterPressButton(box, "close", this, [this](Node& pressed, bool) { SelectGoods(pressed); });
        SetLabelText(box, "Label", value);
        SetLocalScale(box, "Label", Vec3(activeness > value ? 1.0f : SmallLabel));
    }
    ShowActiv(page, 0);
}

void Logic_RenWu::ShowActiv(TaskPage& page, u8 taskID) {
    const u8 activeness = Activeness(page);
    for (std::size_t i = 0; i < page.ChestList.size(); ++i) {
        const tagTaskConfig& chest = page.ChestList[i];
        const bool claimed = IsClaimed(chest.TaskID);
        if (taskID != 0 && taskID == chest.TaskID && claimed)
            ShowRewardOf(chest.TaskID);
        const Ref<Node>* box = At(page.Boxes, i);
        if (!box)
            continue;
        const bool ready = !claimed && activeness >= chest.TaskEventInfo.FinishValue;
        const std::string_view sprite = claimed ? page.OpenedBox : ready ? page.ReadyBox : page.ClosedBox;
        SetSpriteName(*box, "close", sprite);
        SetActive(*box, "close/Effect", ready);
    }
}

void Logic_RenWu::ShowBar(TaskPage& page) {
    const u8 activeness = Activeness(page);
    page.Bar->SetValue(ProgressFill(activeness, page.TotalActive));
    SetLabelText(page.Bar->GetNode(), "ProgressLabel", activeness);
}

void Logic_RenWu::HideTip() {
    timeCount = 0;
    m_Tip->SetActive(false);
}

void Logic_RenWu::OnchangTog(TaskPage& page, bool on) {
    if (!on)
        return;
    HideTip();
    mPanelType = page.Kind;
    ShowContent(page.Kind);
    ShowActiv(page, 0);
    UpdatePage(page);
    ShowBar(page);
    SetTips(page.Kind);
}

bool Logic_RenWu::IsFinshTask(u8 taskID) const {
    const TaskPage* page = mPanelType == PanelType::DayTask    ? &m_Day
                           : mPanelType == PanelType::WeekTask ? &m_Week
                                                               : nullptr;
    if (!page)
        return false;
    const u8 activeness = Activeness(*page);
    return FindIf(page->ChestList, [&](const tagTaskConfig& chest) {
               return chest.TaskID == taskID && chest.TaskEventInfo.FinishValue <= activeness;
           }) != nullptr;
}

void Logic_RenWu::OnFinishTask(Node& clicked) {
    const std::optional<u8> id = IdOfBox(clicked.Parent());
    if (id && IsFinshTask(*id))
        PlayerRole::Instance().TaskManager().GetTaskReward(*id);
}

void Logic_RenWu::SelectGoods(Node& pressed) {
    const Node* box = pressed.Parent();
    const std::optional<u8> id = IdOfBox(box);
    if (!id)
        return;
    const tagTaskConfig* chest = Find(Tasks().m_TaskMap, *id);
    const auto reward = chest ? FishConfig::Instance().GetRewardOnceByID(chest->RewardID) : std::nullopt;
    const tagItemOnce* first = reward ? At(reward->RewardItemVec, 0) : nullptr;
    if (!first)
        return;
    SetSpriteName(m_Tip, "icon", first->ItemID);
    SetLabelText(m_Tip, "Label", GetUnitNumber(first->ItemSum));
    m_Tip->SetPosition(m_Tip->Parent()->ToLocal(box->WorldPosition()) + TipUnderBox);
    m_Tip->SetActive(true);
    if (Input::IsPointerHeld()) {
        m_TipTween->Restart();
        timeCount = TipSeconds;
    }
}

// A fault while the weekly page refreshes ends that refresh only, and is logged: the event that asked for it still
// reaches the other goals and the rest of the panel.
void Logic_RenWu::UpdatePage(TaskPage& page) {
    if (page.Kind == PanelType::WeekTask)
        Guarded("Error", [&] { FillOrRefreshPage(page); });
    else
        FillOrRefreshPage(page);
}

void Logic_RenWu::FillOrRefreshPage(TaskPage& page) {
    if (mPanelType != page.Kind)
        return;
    const RoleTaskManager::Map* tasks = PlayerRole::Instance().TaskManager().GetTaskArray();
    if (!tasks)
        return;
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
        if (task->GetConfig().TaskTypeSign != page.Sign)
            continue;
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
    if (const tagTaskStrInfo* texts = Find(Tasks().m_TaskStr, config.TaskID)) {
        row.SetTaskDate(FishConfig::Instance().GetRewardOnceByID(config.RewardID), config.TaskID, texts->TaskDec,
                        texts->TaskName, texts->TaskIcon, StringTable::Fill(page.ActivenessKey, texts->Activeness));
    }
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
    row->Init(*page.Template, page.Grid, false);
    row->SetTaskDate(FishConfig::Instance().GetRewardOnceByID(config.RewardID), config.TaskID, texts->TaskDec,
                     texts->TaskName, texts->TaskIcon, StringTable::Fill(page.ActivenessKey, texts->Activeness));
    const auto live = PlayerRole::Instance().TaskManager().GetTask(config.TaskID);
    const RoleTaskBase& shown = live ? *live : *value;
    row->UpdateTaskProgress(shown.GetValue(), config.TaskEventInfo.FinishValue, shown.IsEventFinish());
    return row;
}

void Logic_RenWu::AddRow(TaskPage& page, std::unique_ptr<TaskItem> row, bool toTop) {
    const Ref<Grid> grid = page.Grid->Get<Grid>();
    row->m_BaseWndObject->SetScale(1);
    grid->AddChild(*row->m_BaseWndObject);
    if (toTop)
        grid->MoveToFront(*row->m_BaseWndObject);
    page.Rows.push_back(std::move(row));
}

void Logic_RenWu::RemoveRow(TaskPage& page, std::size_t index) {
    TaskItem& row = *page.Rows[index];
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
    if (page.Rows.empty() && tasks->contains(taskID))
        UpdatePage(page);
    for (std::size_t i = 0; i < page.Rows.size(); ++i) {
        if (page.Rows[i]->TaskID() == taskID) {
            if (const auto task = manager.GetTask(taskID)) {
                page.Rows[i]->UpdateTaskProgress(task->GetValue(), task->GetConfig().TaskEventInfo.FinishValue,
                                                 task->IsEventFinish());
            } else {
                if (IsClaimed(taskID))
                    ShowRewardOf(taskID);
                RemoveRow(page, i);
            }
            break;
        }
        if (i + 1 == page.Rows.size() && tasks->contains(taskID))
            UpdatePage(page);
    }
    ShowActiv(page, taskID);
    SetTips(page.Kind);
    ShowBar(page);
}

void Logic_RenWu::SetTips(PanelType type) {
    const TaskPage* page = PageOf(type);
    if (!page) {
        if (type != PanelType::Achivement)
            return SetActive(BaseTranF, "tips", false);
        const bool empty = m_AchieveList.empty();
        SetActive(BaseTranF, "tips", empty);
        if (empty) {
            const bool claimed = m_AchieveSate == Achieve_State::Achieve_Finsih;
            SetLabelText(BaseTranF, "tips/Label", StringTable::GetString(claimed ? "AchivementText6" : "TaskText9"));
        }
        return;
    }
    SetActive(BaseTranF, "tips", page->Rows.empty());
    if (page->Rows.empty())
        SetLabelText(BaseTranF, "tips/Label", StringTable::GetString(page->EmptyKey));
}

void Logic_RenWu::PlayTween(const Ref<Node>& grid) {
    if (const Ref<ScrollView> view = grid->Parent()->Get<ScrollView>())
        view->ResetPosition();
}
