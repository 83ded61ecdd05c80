#include "config/readers/sections.h"

namespace {

void ReadAdvantages(const ConfigElement& row, tagVipEffer& added) {
    row.Require("LauncherReBoundNum", added.LauncherReBoundNum);
    row.Require("AddAlmsSum", added.AddAlmsSum);
    row.Require("AddUseMedalSum", added.AddUseMedalSum);
    row.Require("AddAlmsRate", added.AddAlmsRate);
    row.Require("AddMonthScoreRate", added.AddMonthScoreRate);
    row.Require("AddReChargeRate", added.AddReChargeRate);
    row.Require("AddCatchFishRate", added.AddCatchFishRate);
    row.Require("RewardID", added.RewardID);
    row.Attribute("SendBronzeBulletNum", added.BrozenBulletNum);
    row.Attribute("SendSilverBulletNum", added.SilverBulletNum);
    row.Attribute("SendGoldBulletNum", added.GoldBulletNum);
    if (row.Require<std::string>("AddLauncherID") != "255")
        added.CanUseLauncher[row.Require<u8>("AddLauncherID")] = 1;
    for (const auto& line : row.Children("VipDec"))
        added.VipDec.push_back(line.Require<std::string>("Des"));
}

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
    tagVipOnce level;
    row.Require("VipLevel", level.VipLevel);
    row.Require("UpperVipLevel", level.UpperVipLevel);
    row.Require("VipName", level.VipName);
    row.Require("VipTitle", level.VipTitle);
    row.Require("VipDec", level.VipDec);
    row.Require("RechargeRMBSum", level.NeedRechatgeRMBSum);
    row.Attribute("GoldTableDayMin", level.GoldTableDayMin);
    row.Attribute("SendItemNum", level.isCanGive);
    ReadAdvantages(row, level.CurrceyLevel);
    Accumulate(total, level.CurrceyLevel);
    level.TotalLevel = total;
    row.AddTo(vips.VipMap, level.VipLevel, level);
}

}  // namespace

void LoadFishVipConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishVips");
    tagRoleVipConfig& vips = tables.m_VipConfig;
    section.Require("DefaultLauncherReBoundNum", vips.DefaultLauncherReBoundNum);
    section.Require("DefaultAlmsSum", vips.DefaultAlmsSum);
    section.Require("DefaultUseMedalSum", vips.DefaultUseMedalSum);
    section.Require("MaxVipLevel", vips.MaxVipLevel);
    if (vips.MaxVipLevel == 0)
        section.Fail("VIP MaxVipLevel Value =0");

    tagVipEffer total;
    for (const auto& row : section.Children("Vip")) {
        if (vips.VipMap.size() < vips.MaxVipLevel)
            ReadLevel(row, total, vips);
    }
}

void LoadFishMonthCardConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishMonthCards").Children("MonthCard")) {
        tagMonthCard card;
        row.Require("ID", card.MonthCardID);
        row.Require("CardLastMin", card.UseLastMin);
        row.Require("OnceDayRewardID", card.OnceDayRewardID);
        row.Require("AddLotteryRate", card.AddLotteryRate);
        card.IsCanAutoFire = row.RequireSwitch("IsCanAutoFire");
        row.AddTo(tables.m_MonthCardConfig.MonthCardMap, card.MonthCardID, card);
    }
}
