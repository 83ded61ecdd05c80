/*
 * Fills the tables of shops, recharge offers and the script's links to the shop. The row tables
 * turn an element's fields into a record, and the code here adds what needs more than one element
 * or a computed value: nested rows, a default, a derived key. A record is filled completely before
 * AddTo files it under its own id.
 */
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

void ReadArticle(const ConfigElement& row, tagShopConfig& shop) {
    tagShopItemConfig article = ShopArticleRows.Read(row);
    ShopArticleItemRows.Read(row, article.ItemInfo);
    // A row without the attribute counts as true; only a row that has it can switch this off.
    article.IsCanPile = !row.Has("IsCanPile") || row.RequireSwitch("IsCanPile");
    for (const auto& period : row.Children("Time"))
        article.TimeVec.push_back(
            {period.RequireBeginTime(period.Require<i32>("BeginMin")), period.Require<u16>("LastHour")});
    row.AddTo(shop.ShopItemMap, article.ItemInde, article);

    // The texts live in a second map of the same shop under the same key, so ItemInde joins the
    // two.
    tagShopItemStr& texts = shop.ShopItemStrMap[article.ItemInde];
    texts.ItemIndex = article.ItemInde;
    ShopArticleTextRows.Read(row, texts);
}

}  // namespace

void LoadRoleShopConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishShops").Children("Shop")) {
        tagShopConfig shop = ShopRows.Read(row);
        // ReadArticle fills this local shop, so the shop is added to the table only after its last
        // article.
        for (const auto& article : row.Children("Item"))
            ReadArticle(article, shop);
        row.AddTo(tables.m_ShopInfo.ShopMap, shop.ShopID, shop);
    }
}

void LoadFishRechargeConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishRecharges").Children("FishRecharge")) {
        const tagFishRechargeInfo offer = RechargeRows.Read(row);
        row.AddTo(tables.m_FishRecharge.m_FishRechargeMap, offer.ID, offer);
    }
}

void LoadFishScriptConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishScript");
    FishScriptMap& script = tables.m_FishScriptMap;
    for (const auto& row : section.Children("LauncherToShop")) {
        const FishLauncherToShop cannon = CannonShopRows.Read(row);
        row.AddTo(script.m_LauncherToShopMap, cannon.LauncherType, cannon);
    }
    for (const auto& row : section.Children("TableConvert")) {
        FishTableGroup group = TableGroupRows.Read(row);
        for (const auto& table : row.Children("Table"))
            group.TableList.push_back(TableGroupTableRows.Read(table).Value);
        row.AddTo(script.m_TableGroup, group.GroupID, group);
    }
    for (const auto& row : section.Children("SkillToShop")) {
        FishSkillToShop skill = SkillShopRows.Read(row);
        // GetID() supplies the key, so it has to run after the fields are read and before AddTo
        // uses it.
        skill.ID = skill.GetID();
        row.AddTo(script.m_SkillToShopMap, skill.ID, skill);
    }
}
