/*
 * Reads the system, update-time, role-protection and loading-tip sections, the first two as single
 * records and the others with repeated rows.
 */
#include "config/readers/rows.h"
#include "config/readers/sections.h"

void LoadFishSystemConfig(const ConfigElement& root, GameTables& tables) {
    SystemRows.Read(root.Child("FishSystem"), tables.m_SystemConfig);
}

void LoadFishUpdateConfig(const ConfigElement& root, GameTables& tables) {
    UpdateTimeRows.Read(root.Child("FishServerUpdateTime"), tables.m_FishUpdate);
}

void LoadRoleProtectConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishRoleProtect");
    tagRoleProtect& relief = tables.m_RoleProtect;
    ReliefRows.Read(section, relief);
    // Only the key carries information; the value is 0 for every table.
    for (const auto& row : section.Children("Table"))
        row.AddTo(relief.TableMap, ReliefTableRows.Read(row).Value, 0);
}

void LoadTipsText(const ConfigElement& root, GameTables& tables) {
    // Tips are appended in document order, repeats included.
    for (const auto& row : root.Child("FishLoadingTips").Children("Item"))
        tables.TipsText.push_back(TipRows.Read(row).Value);
}
