// The cannon window's rows: which cannon types have one, in which state, and what each row is filled with.
#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "player/player_role.h"
#include "player_data/items/role_launcher.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_change_launcher.h"
#include "scene_hud/ui_launcher_element.h"
#include "ui/scrolling/grid.h"

bool SceneChangeLauncher::IsListed(u8 type) {
    const LauncherData* data = At(LauncherSetting::LauncherDataList, type);
    // Item 0 marks a cannon that needs no item. A type beyond the launcher table has no data and
    // so no row.
    return data && (data->nItemid == 0 || FishConfig::Instance().m_ItemInfo.m_ItemMap.contains(data->nItemid));
}

LaunchState SceneChangeLauncher::StateOf(u8 type) {
    // The right to use the cannon is asked first, so a cannon still mounted after that right has
    // ended reads as WithOutGet, not AlreadyEquip. Without a scene or a seat of one's own, a
    // usable cannon is AlreadyGet.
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
    // The selection belonged to the destroyed rows, and OnCenterLauncher would otherwise try to
    // restyle it.
    selectedObj.Reset();
    if (!content || !m_BaseChild)
        return;
    for (u8 type = 0; type < ListedTypes; ++type) {
        // A skipped type leaves no gap in launcherList, so an index there is not a type: without
        // type 3, type 4 stands at index 3. Look rows up through RowOf.
        if (!IsListed(type))
            continue;
        const Ref<UILauncherElement> row = UILauncherElement::Create(m_BaseChild, &content->GetNode(), m_Changing);
        if (!row)
            continue;
        row->GetNode().SetName(Format("Launcher{0}", type));
        row->GetNode().SetScale(1);
        // Fill gives the row its type. Until then LaunchType() is 0 and RowOf would take the row
        // for the first cannon.
        Fill(*row, type);
        launcherList.push_back(row);
        row->ShowLarge(false);
    }
    CenterOnCurrent();
}

void SceneChangeLauncher::RefreshLauncher() {
    // A refresh refills the rows in place and neither adds nor removes any, so the selection stays
    // valid.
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
