// The panel and its tabs; logic_ren_wu_chests.cpp has the task pages' bars of activeness and their chests,
// logic_ren_wu_rows.cpp their rows, and logic_ren_wu_achievements.cpp the achievement page.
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

const tagTaskMap& Logic_RenWu::Tasks() {
    return FishConfig::Instance().m_TaskInfo;
}

bool Logic_RenWu::IsTaskClaimed(u8 taskId) {
    const int256* claimed = Me().GetTaskStates();
    return claimed && int256Function::GetBitStates(*claimed, taskId);
}

void Logic_RenWu::ShowTaskReward(u8 taskId) {
    if (const tagTaskConfig* task = Find(Tasks().m_TaskMap, taskId))
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{task->RewardID});
}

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

void Logic_RenWu::PlayTween(const Ref<Node>& grid) {
    if (const Ref<ScrollView> view = grid->Parent()->Get<ScrollView>())
        view->ResetPosition();
}
