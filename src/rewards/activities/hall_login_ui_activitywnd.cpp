/*
 * Drives the activities window: it subscribes to the activity events, builds the pages on the
 * first frame, and then passes an event on to the page it concerns. OnClickLeft switches pages,
 * for a press as well as for the window's own choice, and m_ActivityType remembers the id chosen.
 * An ended activity is put in m_Ended, and OnLateUpdate has it removed.
 */
#include "rewards/activities/hall_login_ui_activitywnd.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"
#include "ui/controls/toggle.h"

REGISTER_WINDOW(HallLoginUI_Activitywnd);

namespace {

RoleActionManager& Manager() {
    return PlayerRole::Instance().ActionManager();
}

}  // namespace

void HallLoginUI_Activitywnd::OnCreate() {
    Instance = this;
    UIRegistrationEvent(UIEvent::UpdateActiviRed, [this](ActivityType type) { OnActivityEnded(type); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { UpdateActivityData(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8 id) { UpdateSingleActivityData(id); });
}

void HallLoginUI_Activitywnd::OnClose() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

std::span<const WidgetField<HallLoginUI_Activitywnd>> HallLoginUI_Activitywnd::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Activitywnd> widgets[]{
        WidgetAt<&HallLoginUI_Activitywnd::cloneWnd>("Panel/1"),
        WidgetAt<&HallLoginUI_Activitywnd::gridBtn>("Scroll View/Clone"),
        WidgetAt<&HallLoginUI_Activitywnd::m_Pages>("Panel"),
        WidgetAt<&HallLoginUI_Activitywnd::m_ButtonList>("Scroll View"),
        WidgetAt<&HallLoginUI_Activitywnd::m_ButtonGrid>("Scroll View/Grid"),
        ClickAt<&HallLoginUI_Activitywnd::OnClose>("Close"),
    };
    return widgets;
}

void HallLoginUI_Activitywnd::OnFirstFrame() {
    // InitActivity clones the templates bound here, so the binding comes first. The red dots come
    // last, as they are reached through the pages that InitActivity makes.
    BindWidgets(*this);
    Manager().GetActionArray();
    InitActivity();
    IsPayReward();
}

void HallLoginUI_Activitywnd::OnClickLeft(Node& button) {
    // Choosing the same button again must not scroll its page back and replay its tweens.
    if (mLastButton.Get() == &button)
        return;
    mLastButton = button;
    if (const Ref<Toggle> toggle = button.Get<Toggle>())
        toggle->SetOn(true);
    if (const std::optional<u8> id = Parse<u8>(button.Name())) {
        m_ActivityType = *id;
        m_ActivityLevelWnd.Show(*id == m_ActivityLevelWnd.ActivityID());
        // Pages that were not chosen are told so too, which hides the one shown before.
        for (const auto& [pageId, page] : m_ActivityPayWnd) {
            page->Show(pageId == *id);
            if (pageId == *id)
                page->PlayTween();
        }
    }
    IsPayReward();
}

// Sets the red dots from the player's record. An activity without a record has its dot put out.
void HallLoginUI_Activitywnd::IsPayReward() {
    for (const u8 id : AllActivityindex) {
        const auto* found = Find(m_ActivityPayWnd, id);
        ActivityPayWnd* page = found ? found->get() : nullptr;
        const auto action = Manager().GetAction(id);
        if (!action) {
            if (page && page->RedDot)
                page->RedDot->SetActive(false);
            continue;
        }
        if (!page)
            continue;
        for (const auto& [stepId, step] : action->GetConfig().EventMap) {
            if (IsStepClaimed(action->GetInfo().ActionStates, stepId))
                continue;
            const bool reached = action->GetValue() >= step.FinishValue;
            if (page->RedDot)
                page->RedDot->SetActive(reached);
            // A later step that is not reached would put the dot out again. With a value of 50 and
            // unclaimed steps at 30 and then 100, the dot is lit at 30 and the loop ends there.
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
    // The flag stays true until MakePage makes a page, so a window opened with no activity running
    // tries again at the next update.
    if (IsFistInit)
        InitActivity();
}

void HallLoginUI_Activitywnd::UpdateSingleActivityData(u8 id) {
    if (id == m_ActivityLevelWnd.ActivityID()) {
        m_ActivityLevelWnd.UpdateActivityLevelData();
    } else if (const auto* page = Find(m_ActivityPayWnd, id); page && (*page)->ActivityID() == id) {
        (*page)->UpdatePayActivityData();
    }
    // The dots are worked out again even when the id has no page here.
    IsPayReward();
}

// A page asks for this from inside its own refresh, so it is taken away after the event, not in the middle of it.
void HallLoginUI_Activitywnd::OnActivityEnded(ActivityType kind) {
    const u8 type = IdOf(kind);
    // An activity that still has its record has not ended, and the one-coin offer's id lies beyond
    // those that get a page here.
    if (Manager().GetAction(type) || kind == ActivityType::OneHaoLi)
        return;
    // The event can come again before the next late update, and one entry is enough.
    if (!Has(m_Ended, type))
        m_Ended.push_back(type);
}

void HallLoginUI_Activitywnd::OnLateUpdate(f32 /*delta*/) {
    if (!m_Ended.empty())
        RemoveEnded();
}
