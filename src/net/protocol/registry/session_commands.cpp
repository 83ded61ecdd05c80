// The commands of the logon, the table and chat.

#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/registry/command_registry.h"

// Binds command types to the registry for logging on, sitting at a table, playing and chatting. It
// does so in two ways: Add takes a list of types and is passed neither number nor direction, while
// InitCmdTypeInfo takes one type with both spelled out. The second way lets several numbers share
// one type, either NetCmd or a record that one of the lists here names as well. The type alone
// therefore does not tell which command is meant, which is why MakeSampleCommand creates a command
// from its type and then sets the number from the same entry.
void CommandRegistry::AddSessionCommands() {
    // NetCmd is shared by the heartbeat and seven numbers further down, so only the number passed
    // here tells these entries apart.
    InitCmdTypeInfo<NetCmd>(CMD_HEARTBEAT, CmdDirection::ToClient);

    // Each name is a template argument, so an undeclared type stops the build. A new record needs
    // its header included above as well as a place in a list.
    Add<CL_Cmd_AccountLogon, CL_Cmd_AccountRsg, LC_Cmd_AccountOnlyID, CL_Cmd_AccountOnlyID, LC_Cmd_AccountOnlyIDFailed,
        LC_Cmd_AccountOnlyIDSuccess, CL_Cmd_ResetLogonGameServer, LC_Cmd_ResetLogonGameServer,
        LC_Cmd_AccountLogonToScreen, LC_Cmd_ServerChangeSocket, CL_Cmd_ResetPassword, LC_Cmd_ResetPassword,
        CL_Cmd_AccountResetAccount, LC_Cmd_AccountResetAccount, LC_Cmd_LogonQueueWrite, CL_Cmd_GetNewAccount,
        LC_Cmd_GetNewAccount, LC_Cmd_CheckVersionError, LC_Cmd_AccountIsFreeze, CL_Cmd_ChannelLogon,
        LC_Cmd_ChannelLogon, CL_Cmd_PhoneLogon, LC_Cmd_PhoneLogon, CL_Cmd_PhoneLogonCheck, LC_Cmd_PhoneLogonCheck,
        LC_Cmd_SaveAccountInfo, CL_Cmd_PhoneSecPwd, CL_Cmd_NickLogon, CL_Cmd_PhoneResetSecPwd, LC_Cmd_PhoneResetSecPwd,
        CL_Cmd_WeiXinLogon, LC_Cmd_WeiXinLogon, CL_Cmd_QQLogon, LC_Cmd_QQLogon, LC_Cmd_RsgNewAccount,
        CL_Cmd_WiFiLogon>();

    // A request and its answer are separate types and each is listed for itself, as with
    // CL_CreateTable and LC_CreateTable. Naming one does not bring in the other.
    Add<CL_Cmd_JoinTable, LC_Cmd_JoinTableResult, CL_Cmd_LeaveTable, LC_Cmd_OtherUserInfo, LC_Cmd_OtherUserLeave,
        LC_Cmd_MeSeatID, LC_Cmd_TableChangeRoleLevel, LC_Cmd_TableChangeRoleGender, LC_Cmd_TableChangeRoleNickName,
        LC_Cmd_TableChangeRoleFaceID, LC_Cmd_TableChangeRoleGlobe, LC_Cmd_TableChangeRoleTitle,
        LC_Cmd_TableChangeRoleAchievementPoint, LC_Cmd_TableChangeRoleCharmValue, LC_Cmd_TableChangeRoleIpAddress,
        LC_Cmd_TableChangeRoleVipLevel, LC_Cmd_TableChangeRoleIsInMonthCard, LC_Cmd_TableChangeRoleCurrency,
        LC_Cmd_TableChangeRoleMedal, LC_Cmd_ResetOtherUserInfo, LC_Cmd_LeaveTableByServer,
        LC_Cmd_TableChangeRoleFishCoin, CL_Cmd_BigArea, CL_Cmd_SmallRoom, LC_Cmd_SmallRoom, CL_CreateTable,
        LC_CreateTable, CL_GetTableType, LC_CetTableType, LC_Cmd_BigMatchResult, LC_Cmd_TableChangeRoleBigMatchDayScore,
        LC_Cmd_TableChangeRoleBigMatchBulletCount, LC_Cmd_TableChangeRoleCrystal>();

    // Only the last three names start with CL_ or LC_, so for the others this list does not show
    // which end sends them.
    Add<NetCmdFastLogon, NetCmdNormalLogon, NetCmdRegisterLogon, NetCmdLogonResult, NetCmdLogonResultSimple,
        NetCmdLogonHall, NetCmdLogonHallResult, NetCmdJoinRoom, NetCmdJoinRoomResult, NetCmdBullet, NetCmdFish,
        NetCmdCatched, NetCmdPlayerJoin, NetCmdPlayerLeave, NetCmdChangeLauncher, NetCmdChangeLauncherType,
        NetCmdClientChangeRate, NetCmdChangeRate, NetCmdChangeRateType, NetCmdSyncFish, NetCmdRoomInfo,
        NetCmdSyncBullet, NetCmdReduction, NetCmdUseSkill, NetCmdLockFish, NetCmdSkillTornado, NetCmdSkillFreeze,
        NetCmdSkillLighting, NetCmdSkillLaser, NetCmdSkillLaserResponse, NetCmdSkillDisaster, NetCmdSkillLock,
        NetCmdSkillBossFish, NetCmdSkillFrozen, NetCmdSkillGoldBullet, NetCmdSkillSilverBullet, NetCmdSkillBronzeBullet,
        NetCmdSkillAccelerate, NetCmdSkillWhiteBullet, NetCmdBulletReduction, NetCmdUploadImgRequest,
        NetCmdUploadImgResponse, NetCmdUploadImgChunk, NetCmdUploadImgChunkResponse, NetCmdUploadImgComplete,
        NetCmdImgChange, NetCmdFishPackage, NetCmdCheckFishPos, NetCmdCheckBulletPos, NetCmdClearScene,
        NetCmdLaunchFailed, NetCmdSkillFailed, NetCmdSkillClarionBossFish, NetCmdCLSkillSwitchAccelerate,
        NetCmdLCSkillSwitchAccelerate, NetCmdClarionBossFish, LC_GetRandomFishBullet, CL_OpenRandomRateFinish,
        LC_GetDoubleDailFishBullet>();
    InitCmdTypeInfo<NetCmd>(CMD_PLAYER_READY, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_PING, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_SKILL_TORNADO_REQUEST, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_SKILL_FREEZE_REQUEST, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_SKILL_LIGHTING_REQUEST, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_SKILL_DISASTER_REQUEST, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_SKILL_LOCK_REQUEST, CmdDirection::ToClient);
    // This type is also in the list above and gets a further entry here. A change to its fields
    // changes the layout of both commands.
    InitCmdTypeInfo<NetCmdLCSkillSwitchAccelerate>(CMD_SKILL_ACCELERATE_RESPONSE, CmdDirection::ToClient);
    // This number and the next reuse a record from the list above, which makes three entries with
    // one layout.
    InitCmdTypeInfo<NetCmdSkillAccelerate>(CMD_SKILL_CHAIN_RESPONSE, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmdSkillAccelerate>(CMD_SKILL_REBOUND_RESPONSE, CmdDirection::ToClient);
    // The one entry spelled out here as Both: table chat uses the same record whichever end sends
    // it, so a change to its fields concerns both directions.
    InitCmdTypeInfo<LC_Cmd_SendCharInfo>(CMD_TABLE_CHAT, CmdDirection::Both);

    Add<CL_Cmd_LoadAllCharInfo, LC_Cmd_LoadAllCharInfo, CL_Cmd_LoadCharListByUserID, LC_Cmd_LoadCharListByUserID,
        CL_Cmd_SendCharInfo, LC_Cmd_SendCharInfo, CL_Cmd_SendFeedBack>();
}
