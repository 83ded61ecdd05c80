#pragma once

#include <optional>

#include "base/singleton.h"
#include "config/error_string.h"
#include "config/global_effect_config.h"
#include "config/tables/guide.h"
#include "config/tables/items.h"
#include "config/tables/matches.h"
#include "config/tables/mini_games.h"
#include "config/tables/prizes.h"
#include "config/tables/ranks.h"
#include "config/tables/rewards.h"
#include "config/tables/rooms.h"
#include "config/tables/shops.h"
#include "config/tables/social.h"
#include "config/tables/system.h"
#include "config/tables/tasks.h"
#include "config/tables/vip.h"

// Everything that the operator's game configuration says, a table per section. Maps keep the document's order.
struct GameTables {
    RoleCheckConfig m_CheckInfo;
    tagTaskMap m_TaskInfo;
    tagMonthMap m_MatchInfo;
    tagAchievementMap m_AchievementInfo;
    tagTitleMap m_TitleInfo;
    tagItemMap m_ItemInfo;
    tagItemTypeLimitMap m_ItemTypeLimitInfo;
    tagRankMap m_RankInfo;
    tagChestMap m_ChestInfo;
    tagCharmConfig m_CharmInfo;
    tagShopConfigMap m_ShopInfo;
    tagActionMap m_ActionInfo;
    tagGiffConfig m_GiffInfo;
    tagTableConfig m_TableInfo;
    tagRoleRelation m_RelationInfo;
    tagItemConvertConfig m_ItemConvertInfo;
    tagMailConfig m_MailConfig;
    tagOnlineReward m_OnlineRewardConfig;
    tagRewardMap m_RewardConfig;
    tagFishSystem m_SystemConfig;
    FishUpdateInfo m_FishUpdate;
    tagFishRechargesMap m_FishRecharge;
    FishScriptMap m_FishScriptMap;
    ErrorString m_ErrorString;
    LevelRewardMap m_LevelRewardMap;
    tagExChangeMap m_ExChangeMap;
    tagRoleProtect m_RoleProtect;
    tagLottery m_LotteryConfig;
    tagRoleVipConfig m_VipConfig;
    tagMonthCardConfig m_MonthCardConfig;
    tagMiNiGameConfig m_MiNiGameConfig;
    tagShareConfig m_ShareConfig;
    tagFishItemGivesConfig m_FishItemGives;
    RoleLuackConfig m_LuackyConfig;
    OrderedMap<u32, tagComposeConfig> m_FishCompose;
    OrderedMap<std::string, std::vector<std::string>> LocationDic;  // Regions and their cities.
    tagFallDown DoubleFallDown;
    tagSuperCallPorpConfig m_SuperCallConfig;
    tagShareInfo m_ShareInfo;
    std::vector<std::string> TipsText;
    NotiyTime m_Time;
    tagSHZConfig m_SHZ;
    tagBigMonthConfig m_BigMonthConfig;
    GUIDConfig m_GUIDConfig;
    ExtensionsystemInfo mExtemsFishConfig;
    tagFishPckageMap m_FishPackageConfig;
    std::vector<SceneFishEffectState> m_StateEffects;  // Published as GlobalEffectConfig.
};

// The game configuration in force: empty until start-up has loaded it, constant afterwards. Ids come from the server
// and from the document itself, so look them up with Find and expect a miss.
class FishConfig : public GameTables, public Singleton<FishConfig> {
public:
    // Replaces every table at once.
    void Adopt(GameTables tables);

    // A copy that the caller may change.
    std::optional<tagRewardOnce> GetRewardOnceByID(u16 rewardId) const;
    // The item's settings, or null for an id that the tables do not know.
    const tagItemConfig* FindItem(u32 itemId) const;
    // The second of the day at which the game's day changes.
    u32 GetWriteSec() const;
    // `time` cut to the whole minute.
    static DateTime GetMinDateTime(DateTime time);
};
