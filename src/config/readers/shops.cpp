#include "config/readers/sections.h"

namespace {

void ReadArticle(const ConfigElement& row, tagShopConfig& shop) {
    tagShopItemConfig article;
    row.Require("ID", article.ItemInde);
    row.Require("ItemID", article.ItemInfo.ItemID);
    row.Require("ItemSum", article.ItemInfo.ItemSum);
    row.Require("LastMin", article.ItemInfo.LastMin);
    row.Require("PriceGlobel", article.PriceGlobel);
    row.Require("PriceMabel", article.PriceMabel);
    row.Require("PriceCurrey", article.PriceCurrey);
    row.Attribute("ShopType", article.ShopType);
    article.IsCanPile = !row.Has("IsCanPile") || row.RequireSwitch("IsCanPile");
    for (const auto& period : row.Children("Time"))
        article.TimeVec.push_back(
            {period.RequireBeginTime(period.Require<i32>("BeginMin")), period.Require<u16>("LastHour")});
    row.AddTo(shop.ShopItemMap, article.ItemInde, article);

    tagShopItemStr& texts = shop.ShopItemStrMap[article.ItemInde];
    texts.ItemIndex = article.ItemInde;
    row.Require("ItemName", texts.ItemName);
    row.Require("ItemIcon", texts.ItemIcon);
    row.Require("ItemDec", texts.ItemDec);
}

}  // namespace

void LoadRoleShopConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishShops").Children("Shop")) {
        tagShopConfig shop;
        row.Require("ID", shop.ShopID);
        for (const auto& article : row.Children("Item"))
            ReadArticle(article, shop);
        row.AddTo(tables.m_ShopInfo.ShopMap, shop.ShopID, shop);
    }
}

void LoadFishRechargeConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishRecharges").Children("FishRecharge")) {
        tagFishRechargeInfo offer;
        row.Require("ID", offer.ID);
        row.Require("DisCountPrice", offer.dDisCountPrice);
        row.Require("PreDisCountPrice", offer.dPreDisCountPrice);
        row.Require("AddMoney", offer.AddMoney);
        row.Require("RechargeType", offer.RechargeType);
        row.Require("AddRewardID", offer.RewardID);
        row.Require("Icon", offer.Icon);
        row.Require("Name", offer.Name);
        row.Require("DisCountPicName", offer.sDisCountPicName);
        row.Attribute("AppStoreID", offer.AppStoreID);
        row.AddTo(tables.m_FishRecharge.m_FishRechargeMap, offer.ID, offer);
    }
}

void LoadFishScriptConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishScript");
    FishScriptMap& script = tables.m_FishScriptMap;
    for (const auto& row : section.Children("LauncherToShop")) {
        FishLauncherToShop cannon;
        row.Require("LauncherType", cannon.LauncherType);
        row.Require("ShopID", cannon.ShopID);
        row.Require("ShopOnlyID", cannon.ShopOnlyID);
        row.AddTo(script.m_LauncherToShopMap, cannon.LauncherType, cannon);
    }
    for (const auto& row : section.Children("TableConvert")) {
        FishTableGroup group;
        row.Require("GroupID", group.GroupID);
        for (const auto& table : row.Children("Table"))
            group.TableList.push_back(table.Require<u8>("TableID"));
        row.AddTo(script.m_TableGroup, group.GroupID, group);
    }
    for (const auto& row : section.Children("SkillToShop")) {
        FishSkillToShop skill;
        row.Require("SkillTypeID", skill.SkillType);
        row.Require("RateType", skill.RateType);
        row.Require("ShopID", skill.ShopID);
        row.Require("ShopOnlyID", skill.ShopOnlyID);
        skill.ID = skill.GetID();
        row.AddTo(script.m_SkillToShopMap, skill.ID, skill);
    }
}
