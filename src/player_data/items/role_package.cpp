/*
 * Passes the server's answer to opening a package on as one event and keeps nothing itself.
 */
#include "player_data/items/role_package.h"

#include "net/protocol/commands/package.h"
#include "player/events/item_events.h"
#include "player/managers/manager_set.h"

namespace {

const ManagerRegistration<RolePackage> Registration;

}  // namespace

bool RolePackage::HandleCmd(const NetCmdBase& obj) {
    // RewardID is read on success alone; a failure sends Tail<u16>() instead.
    if (const auto* opened = obj.TryAs<LC_Cmd_OpenPackage>())
        Raise<tagPackageResultEvent>(opened->Result, opened->Result ? opened->RewardID : Tail<u16>());
    return true;
}
