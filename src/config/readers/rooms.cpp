/*
 * Fills the game tables with the rooms under FishTables and the state effects under
 * FishStateEffect. Plain attributes go through the declarations in rows.h, while a bound that may
 * be "-1" and a "True" or "False" word go through the helpers here. A room gets its join
 * conditions before it is added to the table map under its TableTypeID.
 */
#include "base/text.h"
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

u32 RequireBound(const ConfigElement& row, const char* name) {
    // The text is compared before a number is asked for, so "-1" gives NoLimit and "500" gives
    // 500.
    return row.Require<std::string>(name) == "-1" ? TableInfo::NoLimit : row.Require<u32>(name);
}

bool RequireTrueOrFalse(const ConfigElement& row, const char* name) {
    // Trimming and lower-casing come first, so " TRUE " is accepted as "true".
    const std::string word = ToLower(Trim(row.Require<std::string>(name)));
    if (word != "true" && word != "false")
        row.FailAttribute(name, "is neither \"True\" nor \"False\"");
    return word == "true";
}

void ReadJoinConditions(const ConfigElement& row, TableInfo& table) {
    table.MinGlobelSum = RequireBound(row, "MinGlobelSum");
    table.MaxGlobelSum = RequireBound(row, "MaxGlobelSum");
    table.MinCurreySum = RequireBound(row, "MinCurrey");
    table.MaxCurreySum = RequireBound(row, "MaxCurrey");
    table.MinLevel = RequireBound(row, "MinLevel");
    table.MaxLevel = RequireBound(row, "MaxLevel");
    TableLimitRows.Read(row, table);
    for (const auto& entry : row.Children("JoinItem")) {
        const TableEntryItem item = TableEntryItemRows.Read(entry);
        entry.AddTo(table.JoinItemMap, item.Key, item.Value);
    }
    for (const auto& hours : row.Children("DateOpen")) {
        table.DateOpen.push_back(TableHoursRows.Read(hours));
    }
}

}  // namespace

void LoadRoleTableConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishTables").Children("Table")) {
        TableInfo table = TableRows.Read(row);
        ReadJoinConditions(row, table);
        row.AddTo(tables.m_TableInfo.m_TableConfig, table.TableTypeID, table);
    }
}

void LoadStateEffect(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishStateEffect").Children("FishOnline")) {
        SceneFishEffectState& rule = tables.m_StateEffects.emplace_back(StateEffectRows.Read(row));
        rule.IsShock = RequireTrueOrFalse(row, "IsShock");
    }
}
