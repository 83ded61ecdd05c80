#include "base/text.h"
#include "config/readers/sections.h"

namespace {

u32 RequireBound(const ConfigElement& row, const char* name) {
    return row.Require<std::string>(name) == "-1" ? TableInfo::NoLimit : row.Require<u32>(name);
}

bool RequireTrueOrFalse(const ConfigElement& row, const char* name) {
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
    row.Attribute("MinVipLevel", table.MinVipLevel);
    for (const auto& item : row.Children("JoinItem"))
        item.AddTo(table.JoinItemMap, item.Require<u32>("ItemID"), item.Require<u32>("ItemSum"));
    for (const auto& hours : row.Children("DateOpen")) {
        tagDateOpenInfo& period = table.DateOpen.emplace_back();
        hours.Require("WeekDay", period.WeekDay);
        hours.Require("BeginHour", period.BeginHour);
        hours.Require("EndHour", period.EndHour);
    }
}

}  // namespace

void LoadRoleTableConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishTables").Children("Table")) {
        TableInfo table;
        row.Require("ID", table.TableTypeID);
        row.Require("TableName", table.TableName);
        row.Require("MapName", table.cMapName);
        row.Require("ConditionDesc", table.ConditionDesc);
        row.Require("IslandBossDesc", table.IslandBossDesc);
        row.Require("MaxPlayerSum", table.wMaxPlayerSum);
        row.Require("MinRate", table.MinRate);
        row.Require("MaxRate", table.MaxRate);
        row.Require("ChatMinRate", table.ChatMinRate);
        row.Attribute("SelectTable", table.SelectTable);
        row.Attribute("SetPassword", table.SetPassword);
        row.Attribute("GruopType", table.GroupType);
        row.Attribute("Group", table.Group);
        row.Attribute("ConsumeDiamonds", table.ConsumeDiamonds);
        row.Attribute("IsSuperCall", table.IsSuperCall);
        ReadJoinConditions(row, table);
        row.AddTo(tables.m_TableInfo.m_TableConfig, table.TableTypeID, table);
    }
}

void LoadStateEffect(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishStateEffect").Children("FishOnline")) {
        SceneFishEffectState& rule = tables.m_StateEffects.emplace_back();
        row.Require("MinRate", rule.MinRate);
        row.Require("MaxRate", rule.MaxRate);
        row.Require("EffectType", rule.EffectType);
        rule.IsShock = RequireTrueOrFalse(row, "IsShock");
    }
}
