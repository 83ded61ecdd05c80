// A player found by a search or a query.
#pragma once

#include "net/protocol/commands/query.h"
#include "player/roles/other_role.h"

// Built either from a whole search record, by the inherited constructor, or from a detailed one,
// copied field by field. The designated initialisers must stay in the order in which
// tagQueryRoleInfoClient declares its fields. Balances are not overridden, so GetGlobel and its
// like give RoleBase's 0.
class QueryRole final : public OtherRole<tagQueryRoleInfoClient> {
public:
    using OtherRole::OtherRole;

    // Keeps only what a search result has too.
    explicit QueryRole(const tagQueryDetailRoleInfo& detail)
        : OtherRole({
              .dwUserID = detail.dwUserID,
              .NickName = detail.NickName,
              .wLevel = detail.wLevel,
              .dwFaceID = detail.dwFaceID,
              .bGender = detail.bGender,
              .bIsOnline = detail.bIsOnline,
              .dwAchievementPoint = detail.dwAchievementPoint,
              .TitleID = detail.TitleID,
              .CharmArray = detail.CharmArray,
              .IPAddress = detail.IPAddress,
              .VipLevel = detail.VipLevel,
              .IsInMonthCard = detail.IsInMonthCard,
              .GameID = detail.GameID,
          }) {}

    u32 GetUserID() const override { return RoleInfo.dwUserID; }
    void SetUserID(u32 value) override { RoleInfo.dwUserID = value; }
    std::string GetNickName() const override { return RoleInfo.NickName; }
    void SetNickName(const std::string& value) override { RoleInfo.NickName = value; }
    // A stored flag, unlike in RelationRole, which derives the answer from the days offline.
    bool IsOnline() const override { return RoleInfo.bIsOnline; }
    // Takes effect here, while the other views inherit the setter that does nothing.
    void SetIsOnline(bool value) override { RoleInfo.bIsOnline = value; }
};
