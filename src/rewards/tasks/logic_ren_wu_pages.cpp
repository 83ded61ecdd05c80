// What the daily and the weekly task page hold, bound from the panel's layout, and how a tab shows its page.
#include "base/containers.h"
#include "rewards/tasks/logic_ren_wu.h"
#include "ui/controls/slider.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// The paths start at the node given to BindPage, so both pages need the same layout beneath it;
// one table serves the two.
std::span<const WidgetField<Logic_RenWu::TaskPage>> Logic_RenWu::TaskPage::DeclaredWidgets() {
    static constexpr WidgetField<TaskPage> widgets[]{
        WidgetAt<&TaskPage::Grid>("Scroll View/UIGrid"),
        WidgetAt<&TaskPage::Template>("Scroll View/Clone"),
        WidgetAt<&TaskPage::Bar>("Progress"),
        WidgetAt<&TaskPage::ProgressLabel>("Progress/ProgressLabel"),
        WidgetAt<&TaskPage::BoxTemplate>("Progress/BoxClone"),
    };
    return widgets;
}

std::span<const WidgetField<Logic_RenWu::ChestBox>> Logic_RenWu::ChestBox::DeclaredWidgets() {
    // The empty path is the cloned box itself. Button and Lid are the same "close" node, bound
    // once as a node and once as its sprite.
    static constexpr WidgetField<ChestBox> widgets[]{
        WidgetAt<&ChestBox::Box>(""),        WidgetAt<&ChestBox::Button>("close"),
        WidgetAt<&ChestBox::Lid>("close"),   WidgetAt<&ChestBox::Glow>("close/Effect"),
        WidgetAt<&ChestBox::Value>("Label"),
    };
    return widgets;
}

void Logic_RenWu::BindPage(TaskPage& page, const Node& content) {
    BindWidgets(page, content);
    // The page keeps its own copy of the chests; a type with none configured leaves an empty list
    // and so a bar without boxes.
    const auto* chests = Find(Tasks().m_TaskType, page.Chests);
    page.ChestList = chests ? *chests : std::vector<tagTaskConfig>{};
}

// Null for the achievement page, which has no TaskPage, so callers have to check.
Logic_RenWu::TaskPage* Logic_RenWu::PageOf(PanelType type) {
    if (type == PanelType::DayTask)
        return &m_Day;
    return type == PanelType::WeekTask ? &m_Week : nullptr;
}

void Logic_RenWu::ShowContent(PanelType type) {
    m_DailyContent->SetActive(type == PanelType::DayTask);
    m_WeeklyContent->SetActive(type == PanelType::WeekTask);
    m_AchievementContent->SetActive(type == PanelType::Achivement);
}

void Logic_RenWu::OnchangTog(TaskPage& page, bool on) {
    if (!on)
        return;
    // The tip is not part of a page and would stay up over the next one. The page kind is set
    // before UpdatePage, which does nothing for a page that is not current.
    HideTip();
    mPanelType = page.Kind;
    ShowContent(page.Kind);
    ShowActiv(page, 0);
    UpdatePage(page);
    ShowBar(page);
    SetTips(page.Kind);
}

void Logic_RenWu::PlayTween(const Ref<Node>& grid) {
    // A grid whose parent has no scroll view is simply left where it is.
    if (const Ref<ScrollView> view = grid->Parent()->Get<ScrollView>())
        view->ResetPosition();
}
