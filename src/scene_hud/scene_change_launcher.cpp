/*
 * Builds the cannon window and keeps one of its rows highlighted. On creation it binds the
 * widgets, listens to the centring grid and asks the web service for the operator's switches. The
 * reply is split into three lists indexed by cannon type, and only then are the rows made, so a
 * refresh before that does nothing. Later refreshes refill the rows and centre the cannon in use.
 */
#include "scene_hud/scene_change_launcher.h"

#include "core/windows/windows_manager.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/ui_launcher_element.h"
#include "scene_hud/user_prop_state.h"
#include "ui/scrolling/child_centering.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(SceneChangeLauncher);

namespace {

// A row that the grid centres is one of the window's rows.
UILauncherElement& RowIn(Node& row) {
    return *row.Get<UILauncherElement>();
}

// The three lists need their brackets; without them the reply says nothing of the cannons.
bool HasCannonLists(const UserPropStateDomain& state) {
    // Two characters are the bare brackets. "[]" passes and yields no entries, so the rows are
    // still made, but as switched off.
    return state.cannons.size() >= 2 && state.cannonstitle.size() >= 2 && state.cannonvips.size() >= 2;
}

}  // namespace

std::span<const WidgetField<SceneChangeLauncher>> SceneChangeLauncher::DeclaredWidgets() {
    static constexpr WidgetField<SceneChangeLauncher> widgets[]{
        WidgetAt<&SceneChangeLauncher::m_BaseChild>("DaPaoWnd/BaseItem"),
        WidgetAt<&SceneChangeLauncher::content>("DaPaoWnd/Grid"),
        WidgetAt<&SceneChangeLauncher::m_UIGrid>("DaPaoWnd/Grid"),
        ClickAt<&SceneChangeLauncher::OnCloseWnd>("mask"),
    };
    return widgets;
}

void SceneChangeLauncher::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    if (m_UIGrid)
        m_UIGrid->Centered.Add(this, [this](Node& row) { OnCenterLauncher(row); });
    UserPropStateDomain::Request(this, [this](const UserPropStateDomain& state) {
        if (!HasCannonLists(state))
            return;
        // The lists must be filled before InitLauncherList, because Fill reads them by type.
        propState = UserPropStateDomain::Entries(state.cannons);
        propStateTips = UserPropStateDomain::Entries(state.cannonstitle);
        propStateVipLevels = UserPropStateDomain::Entries(state.cannonvips);
        InitLauncherList(state);
    });
}

void SceneChangeLauncher::OnCloseWnd() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void SceneChangeLauncher::UpdateLaunchData() {
    if (!launcherList.empty())
        RefreshLauncher();
}

void SceneChangeLauncher::CenterOnCurrent() {
    if (content)
        content->Arrange();
    const ScenePlayer* me = SceneRuntime::SceneLogic() ? SceneRuntime::PlayerMgr().MySelf() : nullptr;
    // A player holding a type without a row, such as the match's own cannon, leaves the grid where
    // it is.
    const Ref<UILauncherElement> current = me ? RowOf(me->Launcher.LauncherType()) : Ref<UILauncherElement>();
    if (current && m_UIGrid)
        m_UIGrid->CenterOn(current->GetNode());
}

void SceneChangeLauncher::OnCenterLauncher(Node& row) {
    RowIn(row).ShowLarge(true);
    // When the selected row is centred again, its plate is already right and must not be dimmed as
    // the old row's.
    if (selectedObj.Get() == &row)
        return;
    if (selectedObj) {
        RowIn(*selectedObj).ShowLarge(false);
        RowIn(*selectedObj).ShowNamePlate(false);
    }
    RowIn(row).ShowNamePlate(true);
    selectedObj = &row;
}
