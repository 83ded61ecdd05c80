// The commands of matches, rewards, shops and the smaller services.

#include "net/protocol/commands/action.h"
#include "net/protocol/commands/announcement.h"
#include "net/protocol/commands/charm.h"
#include "net/protocol/commands/chest.h"
#include "net/protocol/commands/entity.h"
#include "net/protocol/commands/exchange.h"
#include "net/protocol/commands/forge.h"
#include "net/protocol/commands/game_data.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/launcher.h"
#include "net/protocol/commands/lottery.h"
#include "net/protocol/commands/lucky.h"
#include "net/protocol/commands/message.h"
#include "net/protocol/commands/month.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/commands/operate.h"
#include "net/protocol/commands/package.h"
#include "net/protocol/commands/rank.h"
#include "net/protocol/commands/recharge.h"
#include "net/protocol/commands/relation_request.h"
#include "net/protocol/commands/role_message.h"
#include "net/protocol/commands/shop.h"
#include "net/protocol/commands/shz.h"
#include "net/protocol/registry/command_registry.h"

// The split into one Add per feature is for the reader: a single Add naming the same records in
// the same order would fill the tables alike. Add reads constants from each record, so the header
// that defines it must be included above.
void CommandRegistry::AddServiceCommands() {
    // Success and failure are commands of their own here, LC_Cmd_SignUpMonthSucess and
    // LC_Cmd_SignUpMonthFiled, and likewise for joining, so a handler awaiting the outcome has to
    // watch both numbers. LC_ChangeLauncherType lacks the usual Cmd in its name, which changes
    // nothing, as Insert goes by number and class.
    Add<CL_Cmd_SignUpMonth, LC_Cmd_SignUpMonthSucess, LC_Cmd_SignUpMonthFiled, CL_Cmd_JoinMonth, LC_Cmd_JoinMonthSucess,
        LC_Cmd_JoinMonthFiled, CL_Cmd_ChangeUserAddMonthGlobelNum, LC_Cmd_ChangeUserAddMonthGlobelNum,
        LC_Cmd_UserChangeIndex, LC_Cmd_UserMonthEnd, CL_Cmd_LoadRoleSignUpInfo, LC_Cmd_LoadRoleSignUpInfo,
        LC_Cmd_GetMonthRoleSum, CL_Cmd_ResetMonthInfo, LC_Cmd_ResetMonthInfo, LC_Cmd_SetRoleMonthInfo,
        LC_Cmd_ResetRoleMonthInfo, LC_Cmd_MonthList, LC_ChangeLauncherType>();

    Add<CL_Cmd_GetRankReward, LC_Cmd_GetRankReward, CL_Cmd_GetRankInfo, LC_Cmd_GetWeekRankInfo>();

    // Only GetChestReward comes as a pair; the other four records have no partner of the same
    // name.
    Add<LC_Cmd_ActionChest, LC_Cmd_ChestEnd, CL_Cmd_GetChestReward, LC_Cmd_GetChestReward, CL_Cmd_CloseChest,
        LC_Cmd_ResetChest>();

    Add<CL_Cmd_ChangeOtherUserCharm, LC_Cmd_ChangeRoleCharmResult, LC_Cmd_TableRoleCharmInfo>();

    Add<CL_Cmd_ShopItem, LC_Cmd_ShopItemResult, CL_Cmd_ExchangeShopItemStock, LC_Cmd_ExchangeShopItemStock>();

    // Search with care before changing one of these: CL_Cmd_ChagneRoleEntityItemUsePhone and
    // LC_Cmd_CHangeRoleEntityItemUseName are spelled unlike their partners. Spelling does not
    // affect the wire, since a frame carries only the number.
    Add<CL_Cmd_LoadUserEntity, LC_Cmd_LoadUserEntity, LC_Cmd_ChangeRoleName, LC_Cmd_ChangeRolePhone,
        LC_Cmd_ChangeRoleEmail, LC_Cmd_ChangeRoleEntityID, CL_Cmd_ChangeRoleEntityItemUseName,
        LC_Cmd_CHangeRoleEntityItemUseName, CL_Cmd_ChagneRoleEntityItemUsePhone, LC_Cmd_ChangeRoleEntityItemUsePhone,
        CL_Cmd_ChangeRoleEntityItemUseAddress, LC_Cmd_ChangeRoleEntityItemUseAddress, CL_Cmd_LoadRoleExchangeEntity,
        LC_Cmd_LoadRoleExchangeEntity, CL_Cmd_LoadRoleExchangeItem, LC_Cmd_LoadRoleExchangeItem,
        CL_Cmd_ChangeEntityInfo, CL_Cmd_ViewRoleExchange, LC_Cmd_ViewRoleExchange>();

    // Follows the names of the achievement list in AddPlayerCommands, though without an
    // AllEventFinish record.
    Add<CL_Cmd_GetRoleActionInfo, LC_Cmd_GetRoleActionInfo, CL_Cmd_GetActionReward, LC_Cmd_GetActionReward,
        CL_Cmd_GetOnceActionInfo, LC_Cmd_GetOnceActionInfo, LC_Cmd_JoinAction, LC_Cmd_DelAction>();

    Add<CL_Cmd_GetRoleGiff, LC_Cmd_GetRoleGiff, CL_Cmd_GetRoleGiffReward, LC_Cmd_GetRoleGiffReward,
        CL_Cmd_GetAllRoleGiffReward, LC_Cmd_GetAllRoleGiffReward, CL_Cmd_GetRoleNowDaySendGiff,
        LC_Cmd_GetRoleNowDaySendGiff, LC_Cmd_DelRoleGiff, CL_Cmd_AddRoleGiff, LC_Cmd_AddRoleGiffResult,
        LC_Cmd_AddBeRoleGiff>();

    // CL_Cmd_NoticeOnlineRewardComplete is the one record here without an LC_ partner.
    Add<CL_Cmd_GetOnlineReward, LC_Cmd_GetOnlineReward, CL_Cmd_GetAllOnlineReward, LC_Cmd_GetAllOnlineReward,
        CL_Cmd_NoticeOnlineRewardComplete, CL_Cmd_GetOnlineSec, LC_Cmd_GetOnlineSec>();

    Add<CL_Cmd_GetGameData, LC_Cmd_GendGameData, LC_Cmd_ChangeRoleMiniGameGold>();

    // A list of one works as well; the fold in Add then expands to a single call.
    Add<LC_Cmd_OpenPackage>();

    Add<LC_Cmd_LauncherData, LC_Cmd_LauncherType>();

    // LC_Cmd_SendMessage and CL_Cmd_SendMessage are two records with an entry each.
    // CmdDirection::Both is for the other case, one record that travels both ways under the same
    // number.
    Add<LC_Cmd_SendMessage, CL_Cmd_SendMessage, LC_OpenRandomRateFinish_Broad>();

    Add<CL_Cmd_Recharge, LC_Cmd_Recharge, LC_Cmd_GetOrderID, CL_Cmd_IOSRecharge>();

    Add<CL_Cmd_GetAllAnnouncement, LC_Cmd_GetAllAnnouncement, LC_Cmd_SendNewAnnouncementOnce>();

    Add<CL_Cmd_RealNameVerification, LC_Cmd_RealNameVerification, CL_Cmd_GetPhoneVerificationNum,
        LC_Cmd_GetPhoneVerificationNum, CL_Cmd_BindPhone, LC_Cmd_BindPhone, CL_Cmd_UnBindPhone, LC_Cmd_UnBindPhone,
        LC_Cmd_BuyEntityItem, CL_Cmd_BindEmail, LC_Cmd_BindEmail, LC_Cmd_PhonePay, LC_Cmd_AddNormalOrderID,
        CL_Cmd_ChangePlatformSendPass>();

    Add<LC_Cmd_RoleMessageChange>();

    Add<CL_Cmd_RoleUseExChangeCode, LC_Cmd_RoleUseExChangeCode>();

    Add<CL_Cmd_GetLotteryReward, LC_Cmd_GetLotteryReward, CL_Cmd_LotteryUIStates, LC_Cmd_LotteryUIStates>();

    Add<CL_Cmd_LoadRelationRequest, LC_Cmd_LoadRelationRequest, CL_Cmd_SendRelationRequest, LC_Cmd_SendRelationRequest,
        LC_Cmd_BeAddRelationRequest, CL_Cmd_HandleRelationRequest, LC_Cmd_HandleRelationRequest,
        LC_Cmd_DelRelationRequest>();

    // Strict pairs, each CL_ record followed by its LC_ one, as in the two lists below.
    Add<CL_Cmd_ForgeChangeRateValue, LC_Cmd_ForgeChangeRateValue, CL_Cmd_DeCompose, LC_Cmd_DeCompose, CL_Cmd_Compose,
        LC_Cmd_Compose, CL_Cmd_ToFishCoin, LC_Cmd_ToFishCoin, CL_Cmd_ToGoldBullet, LC_Cmd_ToGoldBullet>();

    Add<CL_Cmd_HallLucky, LC_Cmd_HallLucky, CL_Cmd_LoadLuckyDailRecord, LC_Cmd_LoadLuckyDailRecord>();

    // These come last before the betting games in NetCmdMapping::All. The prefixes CL_CMD_,
    // CL_Cmd_ and CL_SHZ_ are all in use, so a search for one finds only part of the list.
    Add<CL_CMD_SHZStart, LC_CMD_SHZStart, CL_Cmd_BonusStart, LC_Cmd_BonusStart, CL_SHZ_Connect, LC_SHZ_Connect>();
}
