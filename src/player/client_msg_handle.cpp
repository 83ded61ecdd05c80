/*
 * Settles who gets a server command by its main type alone and leaves the concrete command to the
 * manager chosen. Handle filters first: a pack without a command counts as done, and a reply
 * accepted by OfferToGlobalLogon goes no further. What remains reaches Route, which maps the main
 * type to a manager type and has the player role's ManagerSet pass the command on. Nothing is kept
 * here between commands.
 */
#include "player/client_msg_handle.h"

#include "player/player_role.h"

namespace {

// The manager type is a template argument, so the mapping is fixed at compile time and a new main
// type needs a case of its own. Until it has one, its commands end in the default branch, which
// answers true without reaching a manager.
bool Route(ManagerSet& managers, const NetCmdBase& command) {
    using enum MainCmdType;
    switch (command.GetMainCmdType()) {
        case CMD_MAIN_Logon:
        case CMD_MAIN_Role:
        case CMD_Main_Luacky:
            return managers.HandleCmd<RoleInfo>(command);
        case CMD_MAIN_Table:
            return managers.HandleCmd<RoleTable>(command);
        case CMD_MAIN_Item:
            return managers.HandleCmd<RoleItem>(command);
        case CMD_MAIN_Relation:
            return managers.HandleCmd<RoleRelation>(command);
        case CMD_MAIN_Mail:
            return managers.HandleCmd<RoleMail>(command);
        case CMD_MAIN_Query:
            return managers.HandleCmd<RoleQuery>(command);
        case CMD_MAIN_Check:
            return managers.HandleCmd<RoleCheck>(command);
        case CMD_MAIN_Task:
            return managers.HandleCmd<RoleTaskManager>(command);
        case CMD_MAIN_Achievement:
            return managers.HandleCmd<RoleAchievementManager>(command);
        case CMD_MAIN_Title:
            return managers.HandleCmd<RoleTitle>(command);
        case CMD_MAIN_Month:
            return managers.HandleCmd<RoleMonth>(command);
        case CMD_MAIN_Rank:
            return managers.HandleCmd<RoleRank>(command);
        case CMD_MAIN_Chest:
            return managers.HandleCmd<RoleChest>(command);
        case CMD_MAIN_Charm:
            return managers.HandleCmd<RoleCharm>(command);
        case CMD_MAIN_Shop:
            return managers.HandleCmd<RoleShop>(command);
        case CMD_MAIN_Entity:
            return managers.HandleCmd<RoleEntity>(command);
        case CMD_MAIN_Action:
            return managers.HandleCmd<RoleActionManager>(command);
        case CMD_MAIN_Giff:
            return managers.HandleCmd<RoleGiff>(command);
        case CMD_MAIN_OnlineReward:
            return managers.HandleCmd<RoleOnlineReward>(command);
        case CMD_MAIN_GameData:
            return managers.HandleCmd<RoleGameData>(command);
        case CMD_MAIN_Package:
            return managers.HandleCmd<RolePackage>(command);
        case CMD_Main_Launcher:
            return managers.HandleCmd<RoleLauncher>(command);
        case CMD_Main_Message:
            return managers.HandleCmd<RoleMessage>(command);
        case CMD_Main_Recharge:
            return managers.HandleCmd<RoleRecharge>(command);
        case CMD_Main_Announcement:
            return managers.HandleCmd<RoleAnnouncement>(command);
        case CMD_Main_Operate:
            return managers.HandleCmd<RoleOperate>(command);
        case CMD_Main_RoleMessage:
            return managers.HandleCmd<RoleStatesMessage>(command);
        case CMD_Main_Exchange:
            return managers.HandleCmd<RoleExChange>(command);
        case CMD_Main_Lottery:
            return managers.HandleCmd<RoleLottery>(command);
        // These four main types end at the same manager, so there the main type alone no longer
        // tells what has arrived.
        case CMD_Main_MiniGame:
        case CMD_Main_NiuNiu:
        case CMD_Main_Char:
        case CMD_Main_Dial:
            return managers.HandleCmd<RoleChar>(command);
        case CMD_Main_RelationRequest:
            return managers.HandleCmd<RoleRelationRequest>(command);
        case CMD_Main_Forge:
            return managers.HandleCmd<RoleForge>(command);
        default:
            return true;
    }
}

}  // namespace

// The order of the tests matters. The null test comes first because Route is given the
// dereferenced command. The logon hook comes before Route because a true from it ends the chain,
// so a reply it has taken is not handed to a manager as well.
bool ClientMsgHandle::Handle(const NetCmdPack& cmd) {
    return !cmd.cmd || OfferToGlobalLogon(cmd) || Route(m_pPlayerRole->Managers(), *cmd.cmd);
}
