#include "config/readers/sections.h"

void LoadRoleItemConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItems").Children("Item")) {
        tagItemConfig item;
        row.Require("ID", item.ItemID);
        row.Require("TypeID", item.ItemTypeID);
        row.Require("Name", item.ItemName);
        row.Require("ItemIcon", item.ItemIcon);
        row.Require("ItemDec", item.ItemDec);
        row.Attribute("ItemParam", item.ItemParam);
        row.AddTo(tables.m_ItemInfo.m_ItemMap, item.ItemID, item);
    }
}

void LoadRoleItemLimitConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItemTypes").Children("Item")) {
        tagItemTypeLimit limit;
        row.Require("TypeID", limit.ItemTypeID);
        row.Require("CanSend", limit.CanSend);
        row.Require("ItemNum", limit.NumLimit);
        row.AddTo(tables.m_ItemTypeLimitInfo.m_TypesLimitMap, limit.ItemTypeID, limit);
    }
}

void LoadItemGiveConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItemGives").Children("Item")) {
        tagFishItemGives rule;
        row.Attribute("ItemID", rule.ItemID);
        row.Attribute("GiveMin", rule.GiveMin);
        row.Attribute("GiveOnce", rule.GiveOnce);
        row.Attribute("MaxBuyNum", rule.MaxBuyNum);
        row.Attribute("MaxGiveNum", rule.MaxGiveNum);
        row.Attribute("SurplusNumber", rule.SurplusNumber);
        row.AddTo(tables.m_FishItemGives.GivesConfig, rule.ItemID, rule);
    }
}

void LoadItemCompose(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("Composes").Children("Item")) {
        tagComposeConfig recipe;
        row.Attribute("ItemID", recipe.ItemID);
        row.Attribute("ItemParam", recipe.ItemParam);
        row.Attribute("ComposeID", recipe.ComposeID);
        row.Attribute("ItemDec", recipe.ItemDec);
        row.AddTo(tables.m_FishCompose, recipe.ItemID, recipe);
    }
}

void LoadItemConvertConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishConvertItems").Children("FishItem")) {
        tagItemConvert value;
        row.Require("ItemID", value.ItemID);
        row.Require("Globel", value.Globel);
        row.Require("Medal", value.Medal);
        row.Require("Currey", value.Currey);
        row.AddTo(tables.m_ItemConvertInfo.m_ConvertMap, value.ItemID, value);
    }
}

// Not among the loading steps: no document has to hold this section.
void LoadFishPackageConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishPackages").Children("FishPackage"))
        row.AddTo(tables.m_FishPackageConfig.m_PackageMap, row.Require<u32>("ItemID"), true);
}

void LoadSuperCall(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("Clarion");
    tagSuperCallPorpConfig& horn = tables.m_SuperCallConfig;
    section.Attribute("MaxExistsNum", horn.MaxExistsNum);
    section.Attribute("MinDiamonds", horn.MinDiamonds);
    section.Attribute("UseTableMinVip", horn.UseTableMinVip);
    section.Attribute("BuyVIPLevel", horn.BuyVIPLevel);
    section.Attribute("UseMinVip", horn.UseMinVip);
    section.Attribute("SendMinVip", horn.SendMinVip);
    section.Attribute("RecvMinVip", horn.RecvMinVip);
}
