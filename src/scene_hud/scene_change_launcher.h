// The window in which a player at a table picks a cannon: a row for each cannon type, centred on the one in use. The
// rows wait for the operator's switches, which say which cannons this player may have.
#pragma once

#include <string>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class ChildCentering;
class Grid;
class UILauncherElement;
struct UserPropStateDomain;
enum class LaunchState : u8;

class SceneChangeLauncher final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/ChangeLauncher/ChangeLauncherWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<SceneChangeLauncher> Instance;
    static std::span<const WidgetField<SceneChangeLauncher>> DeclaredWidgets();
    // The last type, the match's own cannon, is never listed.
    static constexpr u8 ListedTypes = 14;

    // After a change of the player's cannon; nothing before the rows are there.
    void UpdateLaunchData();
    void OnCloseWnd();

    Ref<UILauncherElement> RowOf(u8 type) const;
    Ref<Node> SelectedRow() const { return selectedObj; }

    // Whether a type has a row: one granted by an item needs that item in the configuration.
    static bool IsListed(u8 type);
    static LaunchState StateOf(u8 type);

private:
    void OnCreate() override;
    void InitLauncherList(const UserPropStateDomain& state);
    void RefreshLauncher();
    void Fill(UILauncherElement& row, u8 type) const;
    void CenterOnCurrent();
    void OnCenterLauncher(Node& row);

    Ref<Node> m_BaseChild;
    Ref<Grid> content;
    Ref<ChildCentering> m_UIGrid;
    std::vector<Ref<UILauncherElement>> launcherList;
    Ref<Node> selectedObj;
    std::vector<std::string> propState, propStateTips, propStateVipLevels;
    // Until the server has changed the cannon: a second press meanwhile would ask for the change again.
    SpendGuard m_Changing{"A change of cannon"};
};
