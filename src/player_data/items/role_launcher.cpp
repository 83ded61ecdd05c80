/*
 * Keeps the server's mask of usable launchers and answers which ones the player may use, for how
 * long, and from which VIP level. Each new mask replaces the old one and is announced by an event.
 * End times join two sources: the mask says whether a launcher is usable, and RoleItem says how
 * long the items behind it last.
 */
#include "player_data/items/role_launcher.h"

#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "net/protocol/commands/launcher.h"
#include "player/events/item_events.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"

namespace {

const ManagerRegistration<RoleLauncher> Registration;

constexpr u8 ListedTypes = 13;
constexpr u8 TypesInMask = 31;

}  // namespace

bool RoleLauncher::IsCanUseLauncher(u8 LauncherType) const {
    // Type n sits at bit n + 1, so a mask of 10, with bits 1 and 3 set, allows types 0 and 2. The
    // bound keeps the shift at 31 or less.
    return LauncherType < TypesInMask && (m_LauncherData >> (LauncherType + 1) & 1) != 0;
}

std::vector<u8> RoleLauncher::GetCanUseLauncher() const {
    std::vector<u8> owned;
    for (u8 type = 0; type < ListedTypes; ++type) {
        if (IsCanUseLauncher(type))
            owned.push_back(type);
    }
    return owned;
}

u8 RoleLauncher::LauncherIsVipUse(u8 LauncherType) const {
    // The first level in the map's order that allows the launcher wins; 0 means that none does.
    for (const auto& [level, vip] : FishConfig::Instance().m_VipConfig.VipMap) {
        if (vip.TotalLevel.CanUseLauncher.contains(LauncherType))
            return vip.VipLevel;
    }
    return 0;
}

bool RoleLauncher::GetLauncherEndTime(u8 LauncherType, u32& EndTime) const {
    EndTime = 0;
    const LauncherData* cannon = At(LauncherSetting::LauncherDataList, LauncherType);
    if (!cannon || !IsCanUseLauncher(LauncherType))
        return false;
    // A launcher with no item behind it has no end, so EndTime stays 0.
    if (cannon->nItemid == 0 || cannon->nItemcount == 0)
        return true;
    return PlayerRole::Instance().ItemManager().GetItemEndTime(cannon->nItemid, cannon->nItemcount, EndTime);
}

bool RoleLauncher::IsCanUseLauncherByAllTime(u8 Launcher) const {
    u32 secondsLeft = 0;
    // Both tests are needed, as the seconds are also 0 for a launcher that cannot be used. A stack
    // past its end reports 60 seconds and so does not pass as lasting for ever.
    return GetLauncherEndTime(Launcher, secondsLeft) && secondsLeft == 0;
}

bool RoleLauncher::HandleCmd(const NetCmdBase& obj) {
    if (const auto* owned = obj.TryAs<LC_Cmd_LauncherData>()) {
        m_LauncherData = owned->LauncherData;
        Raise<tagLauncherDataChangeEvent>(m_LauncherData);
    } else if (const auto* inUse = obj.TryAs<LC_Cmd_LauncherType>()) {
        Raise<tagLauncherTypeChangeEvent>(inUse->LauncherType);
    }
    return true;
}
