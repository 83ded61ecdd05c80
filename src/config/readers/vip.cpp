/*
 * Reads VIP levels and month cards. Each VIP level keeps two sets of advantages: what its own row
 * adds, and the running total of the rows up to and including it. The totals therefore depend on
 * the order of the rows in the document.
 */
#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

void ReadAdvantages(const ConfigElement& row, tagVipEffer& added) {
    VipAdvantageRows.Read(row, added);
    // A row with 255 unlocks no cannon. The number fits a u8, so without this check it would be
    // entered as a cannon.
    if (row.Require<std::string>("AddLauncherID") != "255")
        added.CanUseLauncher[row.Require<u8>("AddLauncherID")] = 1;
    for (const auto& line : row.Children("VipDec"))
        added.VipDec.push_back(VipLineRows.Read(line).Value);
}

// VipDec is not carried over, so a total has no description lines. A new additive field needs its
// own line here to reach the totals.
void Accumulate(tagVipEffer& total, const tagVipEffer& added) {
    total.LauncherReBoundNum += added.LauncherReBoundNum;
    total.AddAlmsSum += added.AddAlmsSum;
    total.AddUseMedalSum += added.AddUseMedalSum;
    total.AddAlmsRate += added.AddAlmsRate;
    total.AddMonthScoreRate += added.AddMonthScoreRate;
    total.AddReChargeRate += added.AddReChargeRate;
    total.AddCatchFishRate += added.AddCatchFishRate;
    for (const auto& [cannon, unlocked] : added.CanUseLauncher)
        total.CanUseLauncher[cannon] = unlocked;
}

void ReadLevel(const ConfigElement& row, tagVipEffer& total, tagRoleVipConfig& vips) {
    tagVipOnce level = VipLevelRows.Read(row);
    ReadAdvantages(row, level.CurrceyLevel);
    Accumulate(total, level.CurrceyLevel);
    // If AddAlmsSum is 100 in the first row and 50 in the second, the second level's total holds
    // 150.
    level.TotalLevel = total;
    row.AddTo(vips.VipMap, level.VipLevel, level);
}

}  // namespace

void LoadFishVipConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishVips");
    tagRoleVipConfig& vips = tables.m_VipConfig;
    VipSectionRows.Read(section, vips);
    // With 0 the size check below would skip every row.
    if (vips.MaxVipLevel == 0)
        section.Fail("VIP MaxVipLevel Value =0");

    tagVipEffer total;
    for (const auto& row : section.Children("Vip")) {
        // Rows beyond the maximum are skipped unread.
        if (vips.VipMap.size() < vips.MaxVipLevel)
            ReadLevel(row, total, vips);
    }
}

void LoadFishMonthCardConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishMonthCards").Children("MonthCard")) {
        const tagMonthCard card = MonthCardRows.Read(row);
        row.AddTo(tables.m_MonthCardConfig.MonthCardMap, card.MonthCardID, card);
    }
}
