// The friend list and the black list, kept current card by card, and the players found near the player's own address.
#pragma once

#include "base/ordered_map.h"
#include "net/protocol/commands/query.h"
#include "player/managers/lazy_list.h"
#include "player/roles/relation_role.h"

class RoleRelation {
public:
    using Roles = OrderedMap<u32, RelationRole>;  // By user id.
    using NearPlayers = OrderedMap<u32, tagQueryRoleInfoClient>;

    // The relation types.
    static constexpr u8 Friend = 1;
    static constexpr u8 BlackListed = 2;

    // A row of the friends' weekly ranking.
    struct RankRelationRole {
        explicit RankRelationRole(const RoleBase& role)
            : WeekGold(role.GetWeekGlod()), FaceID(role.GetFaceID()), UserID(role.GetUserID()) {}

        // Whether this row stands above the other.
        bool operator<(const RankRelationRole& other) const { return WeekGold > other.WeekGold; }

        i64 WeekGold;
        u32 FaceID;
        u32 UserID;
    };

    // Null or false until both lists have arrived; the first call asks for them.
    const Roles* GetFriendMap();
    const Roles* GetBlackMap();
    bool IsExitesRelation(u32 dwUserID);

    // From either list; asks for nothing. The pointer is good until the next command is handled.
    const RelationRole* QueryRelationRole(u32 dwDestUserID) const;
    // The friends and the player, by this week's gold.
    const std::vector<RankRelationRole>& SortFriendListByGold();

    // These outlast a log-off: they belong to the address, not to the account.
    NearPlayers& GetNearFriendMap() { return NearFriendMap; }
    // False for a player who is known already.
    bool AddNearFriend(const tagQueryRoleInfoClient& player);

    // A request gives false when it was refused and nothing was sent.
    bool AddOtherRoleRelation(u32 dwDestUserID, u8 RelationType) {
        return SendAddUserRelation(dwDestUserID, RelationType);
    }
    bool DelRelation(u32 dwDestUserID) { return SendDelUserRelation(dwDestUserID); }
    bool RequestFriendByIP(u8 page) { return SendRequestFriendByIP(page); }

    bool HandleCmd(const NetCmdBase& obj);
    void UpdateByDay();
    void OnClear() { m_Lists.Clear(); }
    void ResetInfo();

private:
    struct Lists {
        Roles FriendMap;
        Roles BlackListMap;

        // Null for an unknown relation type.
        Roles* OfType(u8 type);
    };

    bool SendAddUserRelation(u32 userId, u8 type);
    bool SendDelUserRelation(u32 userId);
    bool SendRequestFriendByIP(u8 page);

    bool Load(const LC_Cmd_GetUserRelation& part);
    bool Add(const LC_Cmd_AddUserRelation& reply);
    bool Remove(const LC_Cmd_DelUserRelation& reply);
    bool ChangeType(const LC_Cmd_ChangeUserRelation& reply);
    bool ChangeOnline(const LC_Cmd_ChangeUserOnline& change);
    template <class Change, class Field, class Value>
    bool ChangeCard(const NetCmdBase& command, Field Change::*field, void (RoleBase::*set)(Value));
    template <class Edit>
    bool EditCard(u32 userId, Edit edit);
    template <class Change>
    bool ChangeGold(const NetCmdBase& command, i64 Change::*field, void (RoleBase::*set)(i64));

    LazyList<Lists, CL_Cmd_GetUserRelation> m_Lists;
    NearPlayers NearFriendMap;
    std::vector<RankRelationRole> FriendList;
};
