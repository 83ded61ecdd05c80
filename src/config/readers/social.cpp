#include "base/text.h"
#include "config/readers/sections.h"

void LoadRoleGiffConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishGiff");
    tagGiffConfig& gifts = tables.m_GiffInfo;
    section.Require("LimitDay", gifts.LimitDay);
    section.Require("SendSumByDay", gifts.SendSumLimitByDay);
    section.Require("AcceptSumByDay", gifts.AcceptSubLimitByDay);
    section.Require("SendOnceUserLimitByDay", gifts.SendOnceUserLimitByDay);
    section.Require("MaxUserGiffSum", gifts.MaxUserGiffSum);
    section.Require("RewardID", gifts.RewardID);
}

void LoadRoleCharmConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishCharms");
    section.Require("MaxSum", tables.m_CharmInfo.CharmMaxItem);
    for (const auto& row : section.Children("Charm")) {
        tagCharmOnce gift;
        row.Require("Index", gift.Index);
        row.Require("LostGlobel", gift.UserGlobel);
        row.Require("LostMedal", gift.UserMedal);
        row.Require("LostCurrcey", gift.UserCurrcey);
        row.Require("ChangeCharmValue", gift.ChangeCharmValue);
        row.Require("ItemID", gift.ItemID);
        row.Require("ItemSum", gift.ItemSum);
        row.Require("PicName", gift.PicName);
        row.AddTo(tables.m_CharmInfo.CharmIndexMap, gift.Index, gift);
    }
}

void LoadRoleRelationConfig(const ConfigElement& root, GameTables& tables) {
    root.Child("FishRelations").Require("MaxSum", tables.m_RelationInfo.MaxRelationSum);
}

void LoadMailConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishMail");
    section.Require("LimitDay", tables.m_MailConfig.MailLimitDay);
    section.Require("UserMaxMailSum", tables.m_MailConfig.MaxUserMailSum);
    section.Require("ClientShowMailSum", tables.m_MailConfig.ClientShowMailSum);
}

void LoadRoleTitleConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishTitles").Children("Title")) {
        tagTitleConfig title;
        row.Require("ID", title.TitleID);
        row.Require("Name", title.TitleName);
        row.AddTo(tables.m_TitleInfo.m_TileMap, title.TitleID, title);
    }
}

void LoadBroadcasttime(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("Broadcasttime").Children()) {
        Broadcasttime timing;
        row.Require("normal", timing.normal);
        row.Require("fast", timing.fast);
        row.Require("maxnormal", timing.maxnormal);
        row.Require("lengthTime", timing.lengthTime);
        row.AddTo(tables.m_Time.m_NotiyTime, row.Require<u8>("ID"), timing);
    }
}

void LoadShareConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishShare").Children("ShareOnce"))
        tables.m_ShareConfig.PackageMap[row.Require<std::string>("PackageName")] = true;
}

void LoadShareInfoData(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("ShareInfo");
    tagShareInfo& share = tables.m_ShareInfo;
    section.Attribute("Title", share.Title);
    section.Attribute("Context", share.Context);
    section.Attribute("Webpage", share.Webpage);
    for (const auto& row : section.Children("PackageShare_Android")) {
        tagAgentPackageShareInfo& package = share.AgentInfo_Android.emplace_back();
        row.Attribute("MainID", package.MainID);
        row.Attribute("RandomSubID", package.RandomSubID);
        row.Attribute("Title", package.Title);
        row.Attribute("Context", package.Context);
        row.Attribute("Webpage", package.Webpage);
    }
}

void LoadmExtemsFishConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.TryChild("Extensionsystem");
    if (!section)
        return;
    ExtensionsystemInfo& promotion = tables.mExtemsFishConfig;
    section->Attribute("serviceTime", promotion.serviceTime);
    section->Attribute("PublicNumber", promotion.PublicNumber);
    section->Attribute("QQ", promotion.QQ);
    section->Attribute("minMoney", promotion.minMoney);
    section->Attribute("MaxMoney", promotion.MaxMoney);
    section->Attribute("levelAgent1", promotion.levelAgent1);
    section->Attribute("levelAgent2", promotion.levelAgent2);
    section->Attribute("levelAgent3", promotion.levelAgent3);
    promotion.url = UrlDecode(section->Attribute<std::string>("url"));
    promotion.ShoruUrl = UrlDecode(section->Attribute<std::string>("ShortUrl"));
}
