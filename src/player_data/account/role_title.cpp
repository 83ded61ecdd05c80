/*
 * Keeps the owned titles in step with the server's messages and asks to wear only a title among
 * them. Gains and losses raise the change event at once, a loaded list only when Receive gives
 * true.
 */
#include "player_data/account/role_title.h"

#include "net/protocol/make_command.h"
#include "player/events/player_events.h"
#include "player/managers/manager_set.h"

namespace {

const ManagerRegistration<RoleTitle> Registration;

}  // namespace

bool RoleTitle::SendChangeRoleTitleID(u8 titleId) {
    // A title not yet received from the server is refused like one that isn't owned.
    if (!TitleManager.Held().contains(titleId))
        return Refuse(UOM_Title_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleCurrTitle>(titleId));
}

bool RoleTitle::HandleCmd(const NetCmdBase& obj) {
    if (const auto* part = obj.TryAs<LC_Cmd_LoadRoleTitle>()) {
        if (TitleManager.Receive(*part, [&](u8 titleId) { Own(titleId); }))
            Raise<tagTitleChangeEvent>();
    } else if (const auto* gained = obj.TryAs<LC_Cmd_AddRoleTitle>()) {
        Own(gained->AddTitleID);
        Raise<tagTitleChangeEvent>();
    } else if (const auto* lost = obj.TryAs<LC_Cmd_DelRoleTitle>()) {
        TitleManager.Held().erase(lost->DelTitleID);
        Raise<tagTitleChangeEvent>();
    }
    return true;
}

// OnClear alone is silent; this also tells listeners.
void RoleTitle::ResetInfo() {
    OnClear();
    Raise<tagTitleChangeEvent>();
}
