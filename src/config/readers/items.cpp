/*
 * Loads the item tables, a section per loader. Most loaders turn a row into a record through its
 * declaration and add it under the ID that the record carries. A fault throws before the row is
 * added.
 */
#include "config/readers/rows.h"
#include "config/readers/sections.h"

void LoadRoleItemConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItems").Children("Item")) {
        // Read starts from an empty record for each row, so an optional attribute that is missing
        // cannot keep the value of the row before.
        const tagItemConfig item = ItemRows.Read(row);
        row.AddTo(tables.m_ItemInfo.m_ItemMap, item.ItemID, item);
    }
}

void LoadRoleItemLimitConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItemTypes").Children("Item")) {
        // The key here is the type of item, not a single item.
        const tagItemTypeLimit limit = ItemTypeRows.Read(row);
        row.AddTo(tables.m_ItemTypeLimitInfo.m_TypesLimitMap, limit.ItemTypeID, limit);
    }
}

void LoadItemGiveConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishItemGives").Children("Item")) {
        const tagFishItemGives rule = ItemGiftRows.Read(row);
        row.AddTo(tables.m_FishItemGives.GivesConfig, rule.ItemID, rule);
    }
}

void LoadItemCompose(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("Composes").Children("Item")) {
        const tagComposeConfig recipe = ComposeRows.Read(row);
        row.AddTo(tables.m_FishCompose, recipe.ItemID, recipe);
    }
}

void LoadItemConvertConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishConvertItems").Children("FishItem")) {
        const tagItemConvert value = ItemValueRows.Read(row);
        row.AddTo(tables.m_ItemConvertInfo.m_ConvertMap, value.ItemID, value);
    }
}

// Not among the loading steps: no document has to hold this section.
void LoadFishPackageConfig(const ConfigElement& root, GameTables& tables) {
    // The map serves as a set: the value is true for each entry, so only the presence of an ItemID
    // tells anything.
    for (const auto& row : root.Child("FishPackages").Children("FishPackage"))
        row.AddTo(tables.m_FishPackageConfig.m_PackageMap, row.Require<u32>("ItemID"), true);
}

void LoadSuperCall(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("Clarion");
    // The section is itself the one row, so its attributes go straight into the table without a
    // key.
    HornRows.Read(section, tables.m_SuperCallConfig);
}
