#include <limits>

#include "config/readers/sections.h"

void LoadFishSystemConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishSystem");
    tagFishSystem& system = tables.m_SystemConfig;
    system.MaxGobelSum =
        section.Has("MaxGobelSum") ? section.Require<i64>("MaxGobelSum") : std::numeric_limits<i64>::max();
    section.Require("MaxAchievementRankSum", system.AchievementRankSum);
    section.Require("AnnouncementSum", system.AnnouncementSum);
    section.Require("FirstBindPhoneRewardID", system.FirstBindPhoneRewardID);
    section.Require("ChangeNickNameNeedItemID", system.ChangeNickNameNeedItemID);
    section.Require("ChangeNickNameNeedItemSum", system.ChangeNickNameNeedItemSum);
    section.Require("ChangeGenderNeedItemID", system.ChangeGenderNeedItemID);
    section.Require("ChangeGenderNeedItemSum", system.ChangeGenderNeedItemSum);
    section.Require("SendMessageItemID", system.SendMessageItemID);
    section.Require("SendMessageItemSum", system.SendMessageItemSum);
    section.Require("BulletToFishCoin", system.BulletToFishCoin);
    section.Require("BulletItemID", system.BulletItemID);
    section.Require("ViceLauncher", system.ViceLauncher);
    section.Require("VIPLevelShow", system.VIPLevelShow);
    section.Require("ShareRewardID", system.ShareRewardID);
    section.Require("MiniGameLimitGold", system.MiniGameLimitGold);
    section.Require("VIPLevelOnlineRewardDouble", system.VIPLevelOnlineRewardDouble);
    section.Require("SignatureUselevel", system.SignatureUselevel);
    section.Attribute("Telephone", system.Telephone);
    section.Attribute("ServerState", system.ServerState);
    section.Attribute("TodaySum", system.TodaySum);
}

void LoadFishUpdateConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishServerUpdateTime");
    section.Require("UpdateHour", tables.m_FishUpdate.UpdateHour);
    section.Require("UpdateMin", tables.m_FishUpdate.UpdateMin);
}

void LoadRoleProtectConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRoleProtect");
    tagRoleProtect& relief = tables.m_RoleProtect;
    section.Require("ProtectSum", relief.ProtectSum);
    section.Require("ProtectTimeMin", relief.ProtectCDMin);
    section.Require("AddGlobel", relief.AddGlobel);
    section.Require("MaxGlobelSum", relief.MaxGlobelSum);
    section.Require("OpenProtectGlobelSum", relief.OpenProtectGlobelSum);
    for (const auto& row : section.Children("Table"))
        row.AddTo(relief.TableMap, row.Require<u8>("ID"), 0);
}

void LoadTipsText(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishLoadingTips").Children("Item"))
        tables.TipsText.push_back(row.Require<std::string>("text"));
}
