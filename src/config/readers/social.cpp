/*
 * Reads the sections on gifts, charm, relations, mail, titles, broadcasts and sharing into their
 * tables. Plain fields go straight into the table's own record, and repeated rows are added one by
 * one to a map or list. Extensionsystem is the one section fetched with TryChild, so a document
 * may leave it out.
 */
#include "base/text.h"
#include "config/readers/rows.h"
#include "config/readers/sections.h"

void LoadRoleGiffConfig(const ConfigElement& root, GameTables& tables) {
    GiftRows.Read(root.Child("FishGiff"), tables.m_GiffInfo);
}

void LoadRoleCharmConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishCharms");
    CharmSectionRows.Read(section, tables.m_CharmInfo);
    for (const auto& row : section.Children("Charm")) {
        const tagCharmOnce gift = CharmRows.Read(row);
        row.AddTo(tables.m_CharmInfo.CharmIndexMap, gift.Index, gift);
    }
}

void LoadRoleRelationConfig(const ConfigElement& root, GameTables& tables) {
    RelationRows.Read(root.Child("FishRelations"), tables.m_RelationInfo);
}

void LoadMailConfig(const ConfigElement& root, GameTables& tables) {
    MailRows.Read(root.Child("FishMail"), tables.m_MailConfig);
}

void LoadRoleTitleConfig(const ConfigElement& root, GameTables& tables) {
    for (const auto& row : root.Child("FishTitles").Children("Title")) {
        const tagTitleConfig title = TitleRows.Read(row);
        row.AddTo(tables.m_TitleInfo.m_TileMap, title.TitleID, title);
    }
}

void LoadBroadcasttime(const ConfigElement& root, GameTables& tables) {
    // Children() gets no name here, so the rows are not picked by element name. The map's key
    // comes from the same row as the timing, through NoticeKindRows.
    for (const auto& row : root.Child("Broadcasttime").Children()) {
        const Broadcasttime timing = NoticeTimeRows.Read(row);
        row.AddTo(tables.m_Time.m_NotiyTime, NoticeKindRows.Read(row).Value, timing);
    }
}

void LoadShareConfig(const ConfigElement& root, GameTables& tables) {
    // This is a plain assignment, so a package listed twice ends up as one entry.
    for (const auto& row : root.Child("FishShare").Children("ShareOnce"))
        tables.m_ShareConfig.PackageMap[SharedPackageRows.Read(row).Value] = true;
}

void LoadShareInfoData(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("ShareInfo");
    tagShareInfo& share = tables.m_ShareInfo;
    ShareTextRows.Read(section, share);
    for (const auto& row : section.Children("PackageShare_Android"))
        share.AgentInfo_Android.push_back(AgentShareRows.Read(row));
}

void LoadmExtemsFishConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.TryChild("Extensionsystem");
    // Without the section the record keeps the values it already had.
    if (!section)
        return;
    ExtensionsystemInfo& promotion = tables.mExtemsFishConfig;
    PromotionRows.Read(*section, promotion);
    // The document holds both addresses URL-encoded, so "%3D" becomes "=" here. Decode them once
    // only: "%253D" has to end as "%3D", which a second pass would turn into "=".
    promotion.url = UrlDecode(promotion.url);
    promotion.ShoruUrl = UrlDecode(promotion.ShoruUrl);
}
