#pragma once

#include "config/config_element.h"
#include "config/fish_config.h"

// The readers of the game configuration's sections. Each finds its section below the document's root, adds it to
// `tables`, and throws a ConfigError at the first fault.
using SectionLoader = void(const ConfigElement& root, GameTables& tables);

// tasks.cpp
SectionLoader LoadRoleTaskConfig;
SectionLoader LoadRoleAchievementConfig;
SectionLoader LoadRoleActionConfig;

// items.cpp
SectionLoader LoadRoleItemConfig;
SectionLoader LoadRoleItemLimitConfig;
SectionLoader LoadItemGiveConfig;
SectionLoader LoadItemCompose;
SectionLoader LoadItemConvertConfig;
SectionLoader LoadFishPackageConfig;
SectionLoader LoadSuperCall;

// matches.cpp
SectionLoader LoadRoleMonstConfig;
SectionLoader LoadRoleBigMonst;
SectionLoader LoadRoleRankConfig;

// prizes.cpp
SectionLoader LoadRoleChestConfig;
SectionLoader LoadFishLotteryConfig;
SectionLoader LoadLuckyRoullete;
SectionLoader LoadFallDownFishConfig;

// shops.cpp
SectionLoader LoadRoleShopConfig;
SectionLoader LoadFishRechargeConfig;
SectionLoader LoadFishScriptConfig;

// rooms.cpp
SectionLoader LoadRoleTableConfig;
SectionLoader LoadStateEffect;

// guide.cpp
SectionLoader LoadGUIDConfig;

// rewards.cpp
SectionLoader LoadFishRewardConfig;
SectionLoader LoadRoleCheckConfig;
SectionLoader LoadOnlineRewardConfig;
SectionLoader LoadFishLevelReward;
SectionLoader LoadFishExChangeConfig;

// vip.cpp
SectionLoader LoadFishVipConfig;
SectionLoader LoadFishMonthCardConfig;

// mini_games.cpp
SectionLoader LoadMiNiGameConfig;
SectionLoader LoadSHZConfig;

// social.cpp
SectionLoader LoadRoleGiffConfig;
SectionLoader LoadRoleCharmConfig;
SectionLoader LoadRoleRelationConfig;
SectionLoader LoadMailConfig;
SectionLoader LoadRoleTitleConfig;
SectionLoader LoadBroadcasttime;
SectionLoader LoadShareConfig;
SectionLoader LoadShareInfoData;
SectionLoader LoadmExtemsFishConfig;

// system.cpp
SectionLoader LoadFishSystemConfig;
SectionLoader LoadFishUpdateConfig;
SectionLoader LoadRoleProtectConfig;
SectionLoader LoadTipsText;

// shipped_lists.cpp: these two read a text that ships with the app.
void LoadFishErrorStringFile(std::string_view lines, GameTables& tables);
void LoadLocationList(std::string_view xml, GameTables& tables);
