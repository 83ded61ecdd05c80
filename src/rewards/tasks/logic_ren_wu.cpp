// The panel and its tabs; logic_ren_wu_pages.cpp has what the task pages hold and how a tab shows one,
// logic_ren_wu_chests.cpp their bars of activeness and chests, logic_ren_wu_rows.cpp their rows, and
// logic_ren_wu_achievements.cpp and logic_ren_wu_achievement_rows.cpp the achievement page.
#include "rewards/tasks/logic_ren_wu.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/task.h"
#include "net/protocol/int256.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/controls/toggle.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(Logic_RenWu);

const tagTaskMap& Logic_RenWu::Tasks() {
    return FishConfig::Instance().m_TaskInfo;
}

// The states hold one bit for each task ID, and 256 bits cover every value a u8 can take. Without
// states the task counts as not claimed.
bool Logic_RenWu::IsTaskClaimed(u8 taskId) {
    const int256* claimed = Me().GetTaskStates();
    return claimed && int256Function::GetBitStates(*claimed, taskId);
}

// Only shows the reward window and claims nothing itself. A task ID that the configuration lacks
// shows nothing; the single reward ID is wrapped in a list because that is what the window call is
// given.
void Logic_RenWu::ShowTaskReward(u8 taskId) {
    if (const tagTaskConfig* task = Find(Tasks().m_TaskMap, taskId))
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{task->RewardID});
}

void Logic_RenWu::OnCreate() {
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    // Set before Init, so that whatever Init runs can already reach the panel through Instance.
    Instance = this;
    Init();
}

std::span<const WidgetField<Logic_RenWu>> Logic_RenWu::DeclaredWidgets() {
    // The paths must match the layout's node names letter for letter, odd spellings such as
    // "ContenAchivement" and "NoFinsh" included; a name changed here has to change in the layout
    // too.
    static constexpr WidgetField<Logic_RenWu> widgets[]{
        WidgetAt<&Logic_RenWu::m_DailyContent>("Contents/ContentDaily"),
        WidgetAt<&Logic_RenWu::m_WeeklyContent>("Contents/ContentWeekly"),
        WidgetAt<&Logic_RenWu::m_AchievementContent>("Contents/ContenAchivement"),
        WidgetAt<&Logic_RenWu::m_Tip>("Contents/SelectGoods"),
        WidgetAt<&Logic_RenWu::m_TipIcon>("Contents/SelectGoods/icon"),
        WidgetAt<&Logic_RenWu::m_TipLabel>("Contents/SelectGoods/Label"),
        WidgetAt<&Logic_RenWu::m_EmptyNote>("tips"),
        WidgetAt<&Logic_RenWu::m_EmptyNoteLabel>("tips/Label"),
        WidgetAt<&Logic_RenWu::m_UIScrollView>("Contents/ContenAchivement/Scroll View"),
        WidgetAt<&Logic_RenWu::m_UIGrid>("Contents/ContenAchivement/Scroll View/UIGrid"),
        WidgetAt<&Logic_RenWu::m_BaseItem>("Contents/ContenAchivement/Scroll View/Clone"),
        WidgetAt<&Logic_RenWu::mNoSprite>("Contents/ContenAchivement/NoFinsh"),
        WidgetAt<&Logic_RenWu::mSprite>("Contents/ContenAchivement/Finsh"),
        WidgetAt<&Logic_RenWu::m_UnfinishedLabel>("Contents/ContenAchivement/NoFinsh/Label"),
        WidgetAt<&Logic_RenWu::m_FinishedLabel>("Contents/ContenAchivement/Finsh/Label"),
        WidgetAt<&Logic_RenWu::m_UnfinishedPlate>("Contents/ContenAchivement/NoFinsh/Sprite"),
        WidgetAt<&Logic_RenWu::m_FinishedPlate>("Contents/ContenAchivement/Finsh/Sprite"),
        WidgetAt<&Logic_RenWu::m_PointsLabel>("Contents/ContenAchivement/AchivementLabel"),
        WidgetAt<&Logic_RenWu::m_RankLabel>("Contents/ContenAchivement/AchivementRank"),
        WidgetAt<&Logic_RenWu::m_NoAchievementMark>("Contents/ContenAchivement/tips"),
        WidgetAt<&Logic_RenWu::TabDaily>("Tabs/TabDaily"),
        WidgetAt<&Logic_RenWu::TabWeekly>("Tabs/TabWeekly"),
        WidgetAt<&Logic_RenWu::TabAchucemet>("Tabs/TabAchivement"),
        WidgetAt<&Logic_RenWu::m_DailyDot>("Tabs/RedDot0"),
        WidgetAt<&Logic_RenWu::m_WeeklyDot>("Tabs/RedDot1"),
        WidgetAt<&Logic_RenWu::m_AchievementDot>("Tabs/RedDot2"),
        ClickAt<&Logic_RenWu::OnNoFinshAchivement>("Contents/ContenAchivement/NoFinsh"),
        ClickAt<&Logic_RenWu::OnFinshAchivement>("Contents/ContenAchivement/Finsh"),
        ClickAt<&Logic_RenWu::CloseAsBack>("Close"),
    };
    return widgets;
}

// The order matters: BindWidgets fills the fields that all the later steps read. The pages are
// bound to their content nodes, the tween is taken from the tip's node and the dots are copied
// into RedDot, none of which works on unbound fields.
void Logic_RenWu::Init() {
    mPanelType = PanelType::DayTask;
    BaseTranF = GetNode();
    BindWidgets(*this);
    BindPage(m_Day, *m_DailyContent);
    BindPage(m_Week, *m_WeeklyContent);
    m_TipTween = m_Tip->Get<ScaleTween>();
    // The dots stand in the order of the tabs, daily, weekly and achievements, which is also how
    // the layout numbers them from RedDot0 to RedDot2.
    RedDot = {m_DailyDot, m_WeeklyDot, m_AchievementDot};

    // The handlers are given the toggle's new state, off as well as on. The daily and weekly tabs
    // share one handler and differ only in the page they pass; achievements have a handler of
    // their own.
    TabDaily->Changed.Add(this, [this](bool on) { OnchangTog(m_Day, on); });
    TabWeekly->Changed.Add(this, [this](bool on) { OnchangTog(m_Week, on); });
    TabAchucemet->Changed.Add(this, [this](bool on) { OnchangTogAchucemet(on); });

    // Data runs for both task pages whichever tab is showing, and after their widgets are bound.
    // The achievement page gets no such call here.
    Data(m_Day);
    Data(m_Week);
}

// As the hall's back button, which also puts back the page below.
void Logic_RenWu::CloseAsBack() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

void Logic_RenWu::OnDestroy() {
    // The loop goes over pointers so that it empties the panel's own pages; a list of the pages by
    // value would clear copies. The rows of all three tabs are let go before the base class does
    // its part.
    for (TaskPage* page : {&m_Day, &m_Week})
        page->Rows.clear();
    m_AchieveList.clear();
    View::OnDestroy();
}

// Hides the tip when its time is up. A positive timeCount is the seconds left, and 0 means that
// nothing is running, so an idle panel returns at once. From 1.0 with frames of 0.4 it goes to
// 0.6, 0.2 and -0.2, and the third frame hides the tip.
void Logic_RenWu::OnUpdate(f32 delta) {
    if (timeCount <= 0)
        return;
    timeCount -= delta;
    if (timeCount <= 0) {
        // Back to exactly 0, the idle value, so that no negative remainder stays behind for code
        // that reads or adds to it.
        timeCount = 0;
        m_Tip->SetActive(false);
    }
}
