// The commands of the player's record, belongings and progress.

#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/check.h"
#include "net/protocol/commands/item.h"
#include "net/protocol/commands/mail.h"
#include "net/protocol/commands/query.h"
#include "net/protocol/commands/relation.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/commands/task.h"
#include "net/protocol/commands/title.h"
#include "net/protocol/registry/command_registry.h"

void CommandRegistry::AddPlayerCommands() {
    // Not every LC_ record has a CL_ partner: LC_Cmd_AddUserItem, LC_Cmd_DelUserItem and
    // LC_Cmd_ChangeUserItem stand alone.
    Add<CL_Cmd_GetUserItem, LC_Cmd_GetUserItem, LC_Cmd_AddUserItem, LC_Cmd_DelUserItem, LC_Cmd_ChangeUserItem,
        CL_Cmd_OnUseItem, LC_Cmd_OnUseItem, CL_Cmd_OnAcceptItem, LC_Cmd_OnAcceptItem, CL_Cmd_LoadUserSendItem,
        LC_Cmd_LoadUserSendItem>();

    // The LC_Cmd_ChangeRelation records have an entry each. A handler has to ask NetCmdBase::As
    // for the record listed under its number; asking for a sibling throws.
    Add<CL_Cmd_GetUserRelation, LC_Cmd_GetUserRelation, CL_Cmd_AddUserRelation, LC_Cmd_AddUserRelation,
        CL_Cmd_DelUserRelation, LC_Cmd_DelUserRelation, LC_Cmd_ChangeUserRelation, LC_Cmd_ChangeUserOnline,
        LC_Cmd_ChangeRelationLevel, LC_Cmd_ChangeRelationFaceID, LC_Cmd_ChangeRelationNickName,
        LC_Cmd_ChangeRelationGender, LC_Cmd_ChangeRelationTitle, LC_Cmd_ChangeRelationAchievementPoint,
        LC_Cmd_ChangeRelationCharmValue, LC_Cmd_ChangeRelationIP, LC_Cmd_ChangeRelationVipLevel,
        LC_Cmd_ChangeRelationIsInMonthCard, LC_Cmd_ChangeRelationWeekGlobal, LC_Cmd_ChangeRelationGlobal>();

    // Normal and system mail have separate records: LC_Cmd_NormalMail and LC_Cmd_SystemMail, and
    // likewise for Get and Add. Code that is to serve both kinds has to handle both sets of
    // numbers.
    Add<CL_Cmd_GetUserMail, LC_Cmd_SystemMail, LC_Cmd_NormalMail, CL_Cmd_DelMail, LC_Cmd_DelMail, CL_Cmd_GetMailItem,
        LC_Cmd_GetMailItem, CL_Cmd_GetMailContext, LC_Cmd_GetNormalMail, LC_Cmd_GetSystemMail, LC_Cmd_GetMailError,
        LC_Cmd_AddNormalMail, LC_Cmd_AddSystemMail, CL_Cmd_SendUserMail, LC_Cmd_SendUserMailResult,
        CL_Cmd_GetAllMailItem, LC_Cmd_GetAllMailItem>();

    // LC_Cmd_ChangeRoleExChangeStates and LC_Cmd_ChangeRoleTotalRecharge get their entries here.
    // Insert turns their repeat below away before it touches m_Layouts, m_Entries or m_Places, so
    // NetCmdMapping::GetMapCount counts each once.
    Add<LC_Cmd_ChangRoleExp, LC_Cmd_ChangeRoleLevel, LC_Cmd_ChangeRoleGender, LC_Cmd_ChangeRoleNickName,
        LC_Cmd_ChangeRoleFaceID, LC_Cmd_ChangeRoleGlobe, LC_Cmd_ChangeRoleMedal, LC_Cmd_ChangeRoleCurrency,
        LC_Cmd_ChangeRoleTitle, LC_Cmd_ChangeRoleAchievementPoint, LC_Cmd_ChangeRoleCharmValue,
        LC_Cmd_ChangeRoleSendGiffSum, LC_Cmd_ChangeRoleAcceptGiffSum, LC_Cmd_ChangeRoleTaskStates,
        LC_Cmd_ChangeRoleAchievementStates, LC_Cmd_ChangeRoleActionStates, LC_Cmd_ChangeRoleCashpoint,
        CL_Cmd_ChangeRoleGender, CL_Cmd_ChangeRoleNickName, CL_Cmd_ChangeRoleNormalFaceID, LC_Cmd_DayChange,
        LC_Cmd_ChangeRoleAchievementIndex, LC_Cmd_ResetRoleGlobel, CL_Cmd_ResetRoleInfo, LC_Cmd_ResetRoleInfo,
        LC_Cmd_ChangeRoleCheckData, CL_Cmd_ChangeRoleIsShowIpAddress, LC_Cmd_ChangeRoleIsShowIpAddress, LC_Cmd_NewDay,
        LC_Cmd_ChangeRoleExChangeStates, LC_Cmd_ChangeRoleTotalRecharge, LC_Cmd_RoleProtect,
        LC_Cmd_ChangeRoleIsFirstPayGlobel, LC_Cmd_ChangeRoleIsFirstPayCurrcey, LC_Cmd_ChangeRoleMonthCardInfo,
        LC_Cmd_ChangeRoleRateValue, CL_Cmd_ChangeRoleRateValue, CL_Cmd_GetMonthCardReward, LC_Cmd_GetMonthCardReward,
        LC_Cmd_ChangeRoleVipLevel, LC_Cmd_ChangeRoleCashSum, CL_Cmd_RoleProtect, LC_Cmd_ChangeRoleParticularStates,
        LC_Cmd_SetSecondPassword, CL_Cmd_ChangeSecondPassword, LC_Cmd_ChangeSecondPassword,
        CL_Cmd_ChangeRoleShareStates, LC_Cmd_ChangeRoleShareStates, LC_Cmd_OpenShareUI, CL_Cmd_UpdateAccount,
        LC_Cmd_ChangeRoleNobilityPoint, LC_Cmd_ChangeRoleAddupCheckNum, LC_Cmd_ChangeRoleDayTaskActiviness,
        LC_Cmd_ChangeRoleWeekTaskActiviness, LC_Cmd_ChangeRoleWeekGlobeNum, LC_Cmd_ChangeRoleOnlineRewardStates,
        LC_Cmd_ChangeRoleTotalTaskStates, CL_Cmd_ChangeRoleGuideStep, LC_Cmd_ChangeRoleSendGoldBulletNum,
        LC_Cmd_ChangeRoleSendSilverBulletNum, LC_Cmd_ChangeRoleSendBronzeBulletNum, LC_Cmd_ChangeRoleFishCoin,
        LC_Cmd_ChangRoleBuySuperCallTime, LC_Cmd_ChangRoleGoldTableDayTime, LC_Cmd_BigMatchChalleng,
        LC_Cmd_ChangeBigMatchWeekIntegral, LC_Cmd_ChangeBigMatchToDayIntegral, LC_Cmd_BigMatchChangeBulletCount,
        CL_Cmd_ChangeRoleGroupGuideStep, CL_Cmd_GetRoleGroupGuideStep, LC_Cmd_GetRoleGroupGuideStep,
        CL_Cmd_ChangeSignature, LC_Cmd_ChangeRoleSignature, CL_Cmd_GetGuideTaskReward, LC_Cmd_GetGuideTaskReward,
        LC_Cmd_ChangeRoleIsFirstPayCurrcey_Zhuanshi, LC_Cmd_ChangeRoleCrystal>();
    // Listed a second time, to no effect but on what NetCmdMapping::GlobalInit answers.
    Add<LC_Cmd_ChangeRoleExChangeStates, LC_Cmd_ChangeRoleTotalRecharge>();

    // The registry does not pair a request with its answer. CL_Cmd_QueryUserByNickName and
    // CL_Cmd_QueryUserByUserID, for instance, have no LC_ record with a matching name.
    Add<CL_Cmd_QueryUserByNickName, CL_Cmd_QueryUserByUserID, CL_Cmd_QueryUserByGameID, CL_Cmd_QueryUserByIP,
        LC_Cmd_QueryUserInfo, LC_Cmd_QueryUserOnce, LC_Cmd_QueryUserInfoByGameID, LC_Cmd_QueryUserInfoByIP>();

    Add<CL_Cmd_CheckNowDay, LC_Cmd_CheckNowDay, CL_Cmd_CheckOtherDay, LC_Cmd_CheckOtherDay>();

    // LC_Cmd_ClearTask has a record of its own, while the two Clear commands registered after this
    // list are bare headers.
    Add<CL_Cmd_GetRoleTaskInfo, LC_Cmd_GetRoleTaskInfo, LC_Cmd_TaskAllEventFinish, CL_Cmd_GetTaskReward,
        LC_Cmd_GetTaskReward, CL_Cmd_GetOnceTaskInfo, LC_Cmd_GetOnceTaskInfo, LC_Cmd_JoinTask, LC_Cmd_ClearTask,
        LC_Cmd_DelTask>();
    // NetCmd has no UsualType or Direction, so Add would not compile for it and both are given by
    // hand. Its StructSize is 4, the header alone. The two numbers share NetCmd's one layout, so
    // after decoding only GetCmdType tells them apart.
    InitCmdTypeInfo<NetCmd>(CMD_LC_ClearDayTask, CmdDirection::ToClient);
    InitCmdTypeInfo<NetCmd>(CMD_LC_ClearWeekTask, CmdDirection::ToClient);

    // Named on the pattern of the task list, but without Clear commands.
    Add<CL_Cmd_GetRoleAchievementInfo, LC_Cmd_GetRoleAchievementInfo, LC_Cmd_AchievementAllEventFinish,
        CL_Cmd_GetAchievementReward, LC_Cmd_GetAchievementReward, CL_Cmd_GetOnceAchievementInfo,
        LC_Cmd_GetOnceAchievementInfo, LC_Cmd_JoinAchievement, LC_Cmd_DelAchievement>();

    // CL_Cmd_ChangeRoleCurrTitle has no LC_ record beside it; LC_Cmd_ChangeRoleTitle is listed
    // among the role commands above.
    Add<CL_Cmd_LoadRoleTitle, LC_Cmd_LoadRoleTitle, LC_Cmd_AddRoleTitle, LC_Cmd_DelRoleTitle,
        CL_Cmd_ChangeRoleCurrTitle>();
}
