#include "rewards/activities/hall_login_ui_activitywnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(HallLoginUI_Activitywnd);

using namespace GameTools;

namespace {

RoleActionManager& Manager() {
    return PlayerRole::Instance().ActionManager();
}

// The kinds whose page the list's refresh brings up to date; the others change only by their own event.
bool RefreshesWithTheList(u8 type) {
    using enum ActivityType;
    return Has(
        std::initializer_list<ActivityType>{RangeReturnDouble, YiWPJ, LevelActivity, PayActivity, Zhongqiu, QiRenJie},
        static_cast<ActivityType>(type));
}

}  // namespace

void HallLoginUI_Activitywnd::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateActiviRed, [this](ActivityType type) { OnActivityEnded(type); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { UpdateActivityData(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 id) { UpdateSingleActivityData(id); });
    OnClick("Close", [] { HallLoginUI_Btns::CloseLikeBack(WindowPath); });
}

std::span<const WidgetField<HallLoginUI_Activitywnd>> HallLoginUI_Activitywnd::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Activitywnd> widgets[]{
        WidgetAt<&HallLoginUI_Activitywnd::cloneWnd>("Panel/1"),
        WidgetAt<&HallLoginUI_Activitywnd::gridBtn>("Scroll View/Clone"),
        WidgetAt<&HallLoginUI_Activitywnd::m_Pages>("Panel"),
        WidgetAt<&HallLoginUI_Activitywnd::m_ButtonList>("Scroll View"),
        WidgetAt<&HallLoginUI_Activitywnd::m_ButtonGrid>("Scroll View/Grid"),
    };
    return widgets;
}

void HallLoginUI_Activitywnd::OnFirstFrame() {
    BindWidgets(*this);
    Manager().GetActionArray();
    InitActivity();
    IsPayReward();
}

void HallLoginUI_Activitywnd::InitActivity() {
    AllActivityindex.clear();
    for (u8 id = 1; id < IdOf(ActivityType::ActivityMax_Num); ++id) {
        const auto action = Manager().GetAction(id);
        if (!action || m_ActivityPayWnd.contains(id))
            continue;
        AllActivityindex.push_back(id);
        const Ref<Node> object = cloneWnd->Clone(m_Pages);
        object->SetPosition({});
        object->SetScale(1);
        object->SetActive(false);
        auto page = std::make_unique<ActivityPayWnd>();
        page->Init(object, id);
        IsFistInit = false;

        const Ref<Node> button = gridBtn->Clone(m_ButtonGrid);
        SetLabelText(button, "0/Label", action->GetConfig().GroupName);
        SetLabelText(button, "1/Label", action->GetConfig().GroupName);
        button->SetActive(true);
        m_ButtonGrid->Get<Grid>()->AddChild(*button);
        button->SetScale(1);
        page->Btns = button;
        OnClick(button, [this](Node& clicked) { OnClickLeft(clicked); });
        button->SetName(Format("{0}", id));
        SetSpriteName(button, "icon", Format("atlas_{0}", id));
        SetLabelText(object, "Title1", action->GetConfig().ActivityDec);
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

void HallLoginUI_Activitywnd::OnClickLeft(Node& button) {
    if (mLastButton.Get() == &button)
        return;
    mLastButton = button;
    if (const Ref<Toggle> toggle = button.Get<Toggle>())
        toggle->SetOn(true);
    if (const std::optional<u8> id = Parse<u8>(button.Name())) {
        m_ActivityType = *id;
        m_ActivityLevelWnd.Show(*id == m_ActivityLevelWnd.ActivityID());
        for (const auto& [pageId, page] : m_ActivityPayWnd) {
            page->Show(pageId == *id);
            if (pageId == *id)
                page->PlayTween();
        }
    }
    IsPayReward();
}

void HallLoginUI_Activitywnd::IsPayReward() {
    for (const u8 id : AllActivityindex) {
        const auto* found = Find(m_ActivityPayWnd, id);
        ActivityPayWnd* page = found ? found->get() : nullptr;
        const auto action = Manager().GetAction(id);
        if (!action) {
            if (page)
                SetActive(page->Btns, "red", false);
            continue;
        }
        if (!page)
            continue;
        for (const auto& [stepId, step] : action->GetConfig().EventMap) {
            if (IsStepClaimed(action->GetInfo().ActionStates, stepId))
                continue;
            const bool reached = action->GetValue() >= step.FinishValue;
            SetActive(page->Btns, "red", reached);
            if (reached)
                break;
        }
    }
}

void HallLoginUI_Activitywnd::UpdateWndUIData(u8 statue) {
    if (!RefreshesWithTheList(statue))
        return;
    if (const auto* page = Find(m_ActivityPayWnd, statue))
        (*page)->UpdatePayActivityData();
}

void HallLoginUI_Activitywnd::UpdateActivityData() {
    UpdateWndUIData(m_ActivityType);
    if (IsFistInit)
        InitActivity();
}

void HallLoginUI_Activitywnd::UpdateSingleActivityData(u8 id) {
    if (id == m_ActivityLevelWnd.ActivityID()) {
        m_ActivityLevelWnd.UpdateActivityLevelData();
    } else if (const auto* page = Find(m_ActivityPayWnd, id); page && (*page)->ActivityID() == id) {
        (*page)->UpdatePayActivityData();
    }
    IsPayReward();
}

// A page asks for this from inside its own refresh, so it is taken away after the event, not in the middle of it.
void HallLoginUI_Activitywnd::OnActivityEnded(ActivityType kind) {
    const u8 type = IdOf(kind);
    if (Manager().GetAction(type) || kind == ActivityType::OneHaoLi)
        return;
    if (!Has(m_Ended, type))
        m_Ended.push_back(type);
}

void HallLoginUI_Activitywnd::OnLateUpdate(f32 /*delta*/) {
    if (!m_Ended.empty())
        RemoveEnded();
}

void HallLoginUI_Activitywnd::RemoveEnded() {
    const std::vector<u8> ended = std::exchange(m_Ended, {});
    for (const u8 type : ended) {
        if (Manager().GetAction(type))
            continue;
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
            if (mLastButton == page->second->Btns)
                mLastButton = {};
            page->second->Btns->Destroy();
        }
        page->second->ClearMessage();
        page->second->CloseWindow();
        m_ActivityPayWnd.erase(page);
        std::erase(AllActivityindex, type);
        ChooseFirstPage();
    }
    m_ButtonGrid->Get<Grid>()->ArrangeLater();
}

void HallLoginUI_Activitywnd::ChooseFirstPage() {
    for (const auto& [id, page] : m_ActivityPayWnd) {
        if (page->Btns)
            return OnClickLeft(*page->Btns);
    }
    if (m_ActivityLevelWnd.Btns)
        OnClickLeft(*m_ActivityLevelWnd.Btns);
}
