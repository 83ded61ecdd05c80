// The activities window's pages: each made with its button on the left when its activity is first there, and taken
// away again once its activity has ended.
#include "base/containers.h"
#include "base/format.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "rewards/activities/hall_login_ui_activitywnd.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

RoleActionManager& Manager() {
    return PlayerRole::Instance().ActionManager();
}

}  // namespace

// The paths start at the button's own node, since MakeButton binds a new ActivityButton to the
// clone it has just made.
std::span<const WidgetField<HallLoginUI_Activitywnd::ActivityButton>>
HallLoginUI_Activitywnd::ActivityButton::DeclaredWidgets() {
    static constexpr WidgetField<ActivityButton> widgets[]{
        WidgetAt<&ActivityButton::Name>("0/Label"),
        WidgetAt<&ActivityButton::ChosenName>("1/Label"),
        WidgetAt<&ActivityButton::Icon>("icon"),
        WidgetAt<&ActivityButton::RedDot>("red"),
    };
    return widgets;
}

// Adds a page and a button for each activity that has a record but no page yet. Until the loop
// ends AllActivityindex holds just the new ids, so a size of 1 marks the first new page, which is
// opened. With pages 3 and 7 in place and 5 arriving, the list goes from 5 to 5, 3, 7 and is
// sorted to 3, 5, 7, and page 5 is opened.
void HallLoginUI_Activitywnd::InitActivity() {
    AllActivityindex.clear();
    for (u8 id = 1; id < IdOf(ActivityType::ActivityMax_Num); ++id) {
        const auto action = Manager().GetAction(id);
        if (!action || m_ActivityPayWnd.contains(id))
            continue;
        AllActivityindex.push_back(id);
        std::unique_ptr<ActivityPayWnd> page = MakePage(id);
        const Ref<Node> button = MakeButton(id, action->GetConfig(), *page);
        page->SetDescription(action->GetConfig().ActivityDec);
        // Stored before the click below, because OnClickLeft finds the page to show in this map.
        m_ActivityPayWnd[id] = std::move(page);
        if (AllActivityindex.size() == 1) {
            m_ActivityType = id;
            OnClickLeft(*button);
        }
    }
    // A window that was built before: the earlier pages stay, and keep the order of their ids.
    for (const auto& [id, page] : m_ActivityPayWnd) {
        if (!Has(AllActivityindex, id))
            AllActivityindex.push_back(id);
    }
    std::ranges::sort(AllActivityindex);
    m_ButtonGrid->Get<Grid>()->ArrangeLater();
}

std::unique_ptr<ActivityPayWnd> HallLoginUI_Activitywnd::MakePage(u8 id) {
    const Ref<Node> object = cloneWnd->Clone(m_Pages);
    object->SetPosition({});
    object->SetScale(1);
    // Stays hidden until OnClickLeft chooses it.
    object->SetActive(false);
    auto page = std::make_unique<ActivityPayWnd>();
    page->Init(object, id, m_Claim);
    IsFistInit = false;
    return page;
}

Ref<Node> HallLoginUI_Activitywnd::MakeButton(u8 id, const tagActionConfig& config, ActivityPayWnd& page) {
    const Ref<Node> button = gridBtn->Clone(m_ButtonGrid);
    ActivityButton parts;
    BindWidgets(parts, *button);
    parts.Name->SetText(config.GroupName);
    parts.ChosenName->SetText(config.GroupName);
    button->SetActive(true);
    m_ButtonGrid->Get<Grid>()->AddChild(*button);
    button->SetScale(1);
    // The page keeps its button and red dot, and through it IsPayReward and RemoveEnded reach
    // them.
    page.Btns = button;
    page.RedDot = parts.RedDot;
    OnClick(button, [this](Node& clicked) { OnClickLeft(clicked); });
    // OnClickLeft parses this name back into the id, so it must stay a plain number, such as "5".
    button->SetName(Format("{0}", id));
    parts.Icon->SetSprite(Format("atlas_{0}", id));
    return button;
}

void HallLoginUI_Activitywnd::RemoveEnded() {
    // The queue is emptied before the work starts, so an activity that ends meanwhile waits for
    // the next late update and does not alter the list being walked.
    const std::vector<u8> ended = std::exchange(m_Ended, {});
    for (const u8 type : ended) {
        // The activity may have a record again since the event, and then its page stays.
        if (Manager().GetAction(type))
            continue;
        // The level activity's page is a member and not in the map, so it is hidden and cleared,
        // and its button is put aside under m_ButtonList, not destroyed.
        if (type == m_ActivityLevelWnd.ActivityID()) {
            m_ActivityLevelWnd.Show(false);
            m_ActivityLevelWnd.ClearMessage();
            if (m_ActivityLevelWnd.Btns) {
                m_ActivityLevelWnd.Btns->SetActive(false);
                m_ActivityLevelWnd.Btns->SetParent(m_ButtonList);
            }
            ChooseFirstPage();
            continue;
        }
        auto page = m_ActivityPayWnd.find(type);
        if (page == m_ActivityPayWnd.end())
            continue;
        if (page->second->Btns) {
            // Otherwise mLastButton would go on referring to a destroyed button.
            if (mLastButton == page->second->Btns)
                mLastButton = {};
            page->second->Btns->Destroy();
        }
        page->second->ClearMessage();
        page->second->CloseWindow();
        // Erased before the next page is chosen, or ChooseFirstPage could pick the one being
        // removed. With pages 3, 5 and 7 and both 3 and 5 ended, page 5 is chosen for a moment,
        // and then 7.
        m_ActivityPayWnd.erase(page);
        std::erase(AllActivityindex, type);
        ChooseFirstPage();
    }
    m_ButtonGrid->Get<Grid>()->ArrangeLater();
}

// The map is ordered by id, so the page with the lowest id that has a button wins, and the level
// activity comes last. If that button is already the chosen one, OnClickLeft returns at once.
void HallLoginUI_Activitywnd::ChooseFirstPage() {
    for (const auto& [id, page] : m_ActivityPayWnd) {
        if (page->Btns)
            return OnClickLeft(*page->Btns);
    }
    if (m_ActivityLevelWnd.Btns)
        OnClickLeft(*m_ActivityLevelWnd.Btns);
}
