/*
 * Fills one GameTables by running a list of section loaders against the document's root. ReadNext
 * runs one loader per call, and Finish runs those that remain and hands over the result. The
 * loaders share m_Tables, which stays private to the reader until then.
 */
#include "config/game_config_reader.h"

#include "config/readers/sections.h"

namespace {

// Gives a loader that reads its own text the signature of a step. The step owns the text, since it
// may run many frames after the constructor returned, and it ignores the root.
auto FromText(void (*load)(std::string_view, GameTables&), std::string text) {
    return [load, text = std::move(text)](const ConfigElement&, GameTables& tables) { load(text, tables); };
}

}  // namespace

GameConfigReader::GameConfigReader(std::string_view document, std::string blockedWords, std::string locations)
    : m_Document(document, "FishConfig XML Load Error:") {
    m_Steps = {
        LoadRoleCheckConfig,
        LoadItemGiveConfig,
        LoadItemCompose,
        LoadRoleTaskConfig,
        LoadRoleAchievementConfig,
        LoadRoleMonstConfig,
        LoadRoleBigMonst,
        LoadRoleTitleConfig,
        LoadRoleItemConfig,
        LoadRoleItemLimitConfig,
        LoadRoleRankConfig,
        LoadRoleChestConfig,
        LoadRoleCharmConfig,
        LoadRoleShopConfig,
        LoadRoleGiffConfig,
        LoadRoleTableConfig,
        LoadRoleRelationConfig,
        LoadItemConvertConfig,
        LoadRoleActionConfig,
        LoadMailConfig,
        LoadOnlineRewardConfig,
        LoadFishRewardConfig,
        LoadFishSystemConfig,
        LoadFishUpdateConfig,
        LoadFishRechargeConfig,
        LoadFishScriptConfig,
        LoadFishLevelReward,
        LoadFishExChangeConfig,
        LoadRoleProtectConfig,
        LoadFishLotteryConfig,
        LoadFishMonthCardConfig,
        LoadFishVipConfig,
        LoadMiNiGameConfig,
        LoadShareConfig,
        LoadStateEffect,
        FromText(LoadFishErrorStringFile, std::move(blockedWords)),
        LoadTipsText,
        FromText(LoadLocationList, std::move(locations)),
        LoadShareInfoData,
        LoadLuckyRoullete,
        LoadSuperCall,
        LoadBroadcasttime,
        LoadSHZConfig,
        LoadGUIDConfig,
        LoadmExtemsFishConfig,
        LoadFallDownFishConfig,
    };
}

bool GameConfigReader::ReadNext() {
    // The index moves on before the loader runs, so a loader that throws is not run again by a
    // later call.
    if (m_NextStep < m_Steps.size())
        m_Steps[m_NextStep++](m_Document.Root(), m_Tables);
    // With three steps the calls return true, true, false: the last step already reports the end.
    return m_NextStep < m_Steps.size();
}

GameTables GameConfigReader::Finish() {
    while (ReadNext()) {
    }
    // Moves the tables out, so a reader can be finished only once.
    return std::move(m_Tables);
}
