#include "scene_hud/scene_change_launcher.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player_data/items/role_launcher.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/ui_launcher_element.h"
#include "scene_hud/user_prop_state.h"
#include "ui/scrolling/child_centering.h"
#include "ui/scrolling/grid.h"

REGISTER_WINDOW(SceneChangeLauncher);

namespace {

constexpr Vec3 Large{1, 1, 1};
constexpr Vec3 Normal{0.9f, 0.9f, 1};
constexpr Vec3 NormalPlace{0, -50, 0};

void SetSize(Node& row, bool large) {
    GameTools::SetLocalScale(&row, "container", large ? Large : Normal);
    GameTools::SetGameObjectPosition(&row, "container", large ? Vec3(0) : NormalPlace);
}

// The three lists need their brackets; without them the reply says nothing of the cannons.
bool HasCannonLists(const UserPropStateDomain& state) {
    return state.cannons.size() >= 2 && state.cannonstitle.size() >= 2 && state.cannonvips.size() >= 2;
}

}  // namespace

std::span<const WidgetField<SceneChangeLauncher>> SceneChangeLauncher::DeclaredWidgets() {
    static constexpr WidgetField<SceneChangeLauncher> widgets[]{
        WidgetAt<&SceneChangeLauncher::m_BaseChild>("DaPaoWnd/BaseItem"),
        WidgetAt<&SceneChangeLauncher::content>("DaPaoWnd/Grid"),
        WidgetAt<&SceneChangeLauncher::m_UIGrid>("DaPaoWnd/Grid"),
    };
    return widgets;
}

void SceneChangeLauncher::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    if (m_UIGrid)
        m_UIGrid->Centered.Add(this, [this](Node& row) { OnCenterLauncher(row); });
    OnClick("mask", [this] { OnCloseWnd(); });
    UserPropStateDomain::Request(this, [this](const UserPropStateDomain& state) {
        if (!HasCannonLists(state))
            return;
        propState = UserPropStateDomain::Entries(state.cannons);
        propStateTips = UserPropStateDomain::Entries(state.cannonstitle);
        propStateVipLevels = UserPropStateDomain::Entries(state.cannonvips);
        InitLauncherList(state);
    });
}

void SceneChangeLauncher::OnCloseWnd() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

bool SceneChangeLauncher::IsListed(u8 type) {
    const LauncherData* data = At(LauncherSetting::LauncherDataList, type);
    return data && (data->nItemid == 0 || FishConfig::Instance().m_ItemInfo.m_ItemMap.contains(data->nItemid));
}

LaunchState SceneChangeLauncher::StateOf(u8 type) {
    if (!PlayerRole::Instance().RoleLauncher().IsCanUseLauncher(type))
        return LaunchState::WithOutGet;
    const ScenePlayer* me = SceneRuntime::SceneLogic() ? SceneRuntime::PlayerMgr().MySelf() : nullptr;
    return me && me->Launcher.LauncherType() == type ? LaunchState::AlreadyEquip : LaunchState::AlreadyGet;
}

void SceneChangeLauncher::InitLauncherList(const UserPropStateDomain& /*state*/) {
    for (const Ref<UILauncherElement>& row : launcherList)
        if (row)
            row->GetNode().Destroy();
    launcherList.clear();
    selectedObj.Reset();
    if (!content || !m_BaseChild)
        return;
    for (u8 type = 0; type < ListedTypes; ++type) {
        if (!IsListed(type))
            continue;
        const Ref<UILauncherElement> row = UILauncherElement::Create(m_BaseChild, &content->GetNode());
        if (!row)
            continue;
        row->GetNode().SetName(Format("Launcher{0}", type));
        row->GetNode().SetScale(1);
        Fill(*row, type);
        launcherList.push_back(row);
        SetSize(row->GetNode(), false);
    }
    CenterOnCurrent();
}

void SceneChangeLauncher::UpdateLaunchData() {
    if (!launcherList.empty())
        RefreshLauncher();
}

void SceneChangeLauncher::RefreshLauncher() {
    for (const Ref<UILauncherElement>& row : launcherList)
        if (row)
            Fill(*row, row->LaunchType());
    CenterOnCurrent();
}

Ref<UILauncherElement> SceneChangeLauncher::RowOf(u8 type) const {
    for (const Ref<UILauncherElement>& row : launcherList)
        if (row && row->LaunchType() == type)
            return row;
    return {};
}

// A list shorter than the types reads as empty text: the cannon counts as switched off.
void SceneChangeLauncher::Fill(UILauncherElement& row, u8 type) const {
    const LauncherData* data = At(LauncherSetting::LauncherDataList, type);
    row.ShowLaunchInfo(StateOf(type), type, data ? data->nItemid : 0, AtOr(propState, type), AtOr(propStateTips, type),
                       AtOr(propStateVipLevels, type));
}

void SceneChangeLauncher::CenterOnCurrent() {
    if (content)
        content->Arrange();
    const ScenePlayer* me = SceneRuntime::SceneLogic() ? SceneRuntime::PlayerMgr().MySelf() : nullptr;
    const Ref<UILauncherElement> current = me ? RowOf(me->Launcher.LauncherType()) : Ref<UILauncherElement>();
    if (current && m_UIGrid)
        m_UIGrid->CenterOn(current->GetNode());
}

void SceneChangeLauncher::OnCenterLauncher(Node& row) {
    SetSize(row, true);
    if (selectedObj.Get() == &row)
        return;
    if (selectedObj) {
        SetSize(*selectedObj, false);
        GameTools::SetSpriteName(selectedObj, "container/name/Sprite", "atlas_tittle_bg1");
    }
    GameTools::SetSpriteName(&row, "container/name/Sprite", "atlas_tittle_bg2");
    selectedObj = &row;
}
