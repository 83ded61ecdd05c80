// The commands of the three betting games.

#include "net/protocol/commands/car.h"
#include "net/protocol/commands/dial.h"
#include "net/protocol/commands/niuniu.h"
#include "net/protocol/registry/command_registry.h"

// The constructor calls this last, so a number that an earlier list has taken keeps its earlier
// entry. Records going either way are listed, because the encoder finds its layout here just as
// the decoder does: without an entry, NetCmdHelper::CmdToBytes refuses to send a record and
// ByteToCmd returns null for its number.
void CommandRegistry::AddBettingCommands() {
    // Add takes the number and direction from each record's UsualType and Direction, not from its
    // CL_ or LC_ prefix. As long as no number repeats, the order within a list shows only in
    // NetCmdMapping::All.
    Add<CL_Cmd_RoleJoinTable, LC_Cmd_RoleJoinTable, CL_Cmd_RoleLeaveTable, CL_Cmd_RoleBetGlobel, LC_Cmd_RoleBetGlobel,
        CL_Cmd_GetBankerList, LC_Cmd_GetBankerList, LC_Cmd_BankerListChange, LC_Cmd_BankerUserChange,
        LC_Cmd_TableJoinBegin, LC_Cmd_TableUpdate, LC_Cmd_TableJoinEnd, CL_Cmd_RoleJoinBankerList,
        LC_Cmd_RoleJoinBankerList, CL_Cmd_RoleGetBankerFirstSeat, LC_Cmd_RoleGetBankerFirstSeat,
        CL_Cmd_RoleLeaveBankerList, LC_Cmd_RoleLeaveBankerList, CL_Cmd_RoleCanelBankerSeat, LC_Cmd_RoleCanelBankerSeat,
        LC_Cmd_BankerUserGlobelChange, LC_Cmd_WriteBankerUserGlobelMsg, CL_Cmd_RoleJoinVipSeat, LC_Cmd_RoleJoinVipSeat,
        CL_Cmd_RoleLeaveVipSeat, LC_Cmd_RoleLeaveVipSeat, LC_Cmd_RoleBeLeaveVipSeat, CL_Cmd_GetNormalSeatInfo,
        LC_Cmd_GetNormalSeatInfo, LC_Cmd_VipSeatGlobelChange, LC_Cmd_TableStopUpdate, LC_Cmd_VipGlobelChange>();

    // The same set as above with Dial in the names, and at its end the RoleBetGlobelByLog pair,
    // which the first list does not have. The lists are independent, so a command meant for
    // several games needs an entry in each.
    Add<CL_Cmd_DialRoleJoinTable, LC_Cmd_DialRoleJoinTable, CL_Cmd_DialRoleLeaveTable, CL_Cmd_DialRoleBetGlobel,
        LC_Cmd_DialRoleBetGlobel, CL_Cmd_DialGetBankerList, LC_Cmd_DialGetBankerList, LC_Cmd_DialBankerListChange,
        LC_Cmd_DialBankerUserChange, LC_Cmd_DialTableJoinBegin, LC_Cmd_DialTableUpdate, LC_Cmd_DialTableJoinEnd,
        CL_Cmd_DialRoleJoinBankerList, LC_Cmd_DialRoleJoinBankerList, CL_Cmd_DialRoleGetBankerFirstSeat,
        LC_Cmd_DialRoleGetBankerFirstSeat, CL_Cmd_DialRoleLeaveBankerList, LC_Cmd_DialRoleLeaveBankerList,
        CL_Cmd_DialRoleCanelBankerSeat, LC_Cmd_DialRoleCanelBankerSeat, LC_Cmd_DialBankerUserGlobelChange,
        LC_Cmd_DialWriteBankerUserGlobelMsg, CL_Cmd_DialRoleJoinVipSeat, LC_Cmd_DialRoleJoinVipSeat,
        CL_Cmd_DialRoleLeaveVipSeat, LC_Cmd_DialRoleLeaveVipSeat, LC_Cmd_DialRoleBeLeaveVipSeat,
        CL_Cmd_DialGetNormalSeatInfo, LC_Cmd_DialGetNormalSeatInfo, LC_Cmd_DialVipSeatGlobelChange,
        LC_Cmd_DialTableStopUpdate, LC_Cmd_DialVipGlobelChange, CL_Cmd_DialRoleBetGlobelByLog,
        LC_Cmd_DialRoleBetGlobelByLog>();

    // Matches the Dial list name for name, the ByLog pair included, so the two can be compared
    // side by side when one changes.
    Add<CL_Cmd_CarRoleJoinTable, LC_Cmd_CarRoleJoinTable, CL_Cmd_CarRoleLeaveTable, CL_Cmd_CarRoleBetGlobel,
        LC_Cmd_CarRoleBetGlobel, CL_Cmd_CarGetBankerList, LC_Cmd_CarGetBankerList, LC_Cmd_CarBankerListChange,
        LC_Cmd_CarBankerUserChange, LC_Cmd_CarTableJoinBegin, LC_Cmd_CarTableUpdate, LC_Cmd_CarTableJoinEnd,
        CL_Cmd_CarRoleJoinBankerList, LC_Cmd_CarRoleJoinBankerList, CL_Cmd_CarRoleGetBankerFirstSeat,
        LC_Cmd_CarRoleGetBankerFirstSeat, CL_Cmd_CarRoleLeaveBankerList, LC_Cmd_CarRoleLeaveBankerList,
        CL_Cmd_CarRoleCanelBankerSeat, LC_Cmd_CarRoleCanelBankerSeat, LC_Cmd_CarBankerUserGlobelChange,
        LC_Cmd_CarWriteBankerUserGlobelMsg, CL_Cmd_CarRoleJoinVipSeat, LC_Cmd_CarRoleJoinVipSeat,
        CL_Cmd_CarRoleLeaveVipSeat, LC_Cmd_CarRoleLeaveVipSeat, LC_Cmd_CarRoleBeLeaveVipSeat,
        CL_Cmd_CarGetNormalSeatInfo, LC_Cmd_CarGetNormalSeatInfo, LC_Cmd_CarVipSeatGlobelChange,
        LC_Cmd_CarTableStopUpdate, LC_Cmd_CarVipGlobelChange, CL_Cmd_CarRoleBetGlobelByLog,
        LC_Cmd_CarRoleBetGlobelByLog>();
}
