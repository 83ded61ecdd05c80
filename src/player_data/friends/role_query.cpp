/*
 * Sends look-ups of players and sorts the answers by kind. Name and id look-ups share
 * m_QueryResultList, which is emptied on sending and refilled by the reply, before listeners are
 * told. Players found nearby bypass that list and are kept by RoleRelation.
 */
#include "player_data/friends/role_query.h"

#include "net/protocol/make_command.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/friends/role_relation.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleQuery> Registration;

}  // namespace

bool RoleQuery::SendQueryRoleByNickName(const std::string& NickName, u8 Page, bool IsOnline) {
    // Checked before the list is cleared, so a refused query leaves the last result in place.
    if (!IsAllowedText(NickName, 0, FishDataInfo::NickNameLength))
        return Refuse(UOM_Query_QueryName_Failed_1);
    m_QueryResultList.clear();
    return SendRequest(MakeCommand<CL_Cmd_QueryUserByNickName>(NickName, Page, IsOnline));
}

bool RoleQuery::SendQueryRoleByGameID(u32 GameID, u8 type, bool isUserID) {
    // With isUserID set, GameID carries a user id, which must not be compared with the player's
    // own game id.
    if (!isUserID && GameID == Me().GetGameID())
        return Refuse(UOM_Query_QueryID_Failed_1);
    m_QueryResultList.clear();
    return SendRequest(MakeCommand<CL_Cmd_QueryUserByGameID>(GameID, type, isUserID), {"ohtertext80", "ohtertext81"});
}

bool RoleQuery::HandleCmd(const NetCmdBase& obj) {
    CloseWaitBox();
    if (const auto* reply = obj.TryAs<LC_Cmd_QueryUserOnce>())
        return HandleQueryRoleInfoOnce(*reply);
    if (const auto* part = obj.TryAs<LC_Cmd_QueryUserInfo>())
        HandleQueryRoleInfo(*part);
    else if (const auto* found = obj.TryAs<LC_Cmd_QueryUserInfoByGameID>())
        HandleQueryRoleInfoByGameID(*found);
    else if (const auto* nearby = obj.TryAs<LC_Cmd_QueryUserInfoByIP>())
        HandleQueryUserInfoByIP(*nearby);
    return true;
}

void RoleQuery::HandleQueryRoleInfo(const LC_Cmd_QueryUserInfo& part) {
    // Cleared again although sending did so: if two name queries go out in a row, the first answer
    // has filled the list by the time the second begins.
    if (part.IsFirstPart())
        m_QueryResultList.clear();
    for (const tagQueryRoleInfoClient& player : RecordsOf(part))
        m_QueryResultList.emplace_back(player);
    // A long answer comes in parts, and listeners are told once, when the list is whole.
    if (part.IsLastPart()) {
        Raise<tagQueryChangeEvent>();
        Report(UOM_Query_QueryName_Sucess);
    }
}

bool RoleQuery::HandleQueryRoleInfoOnce(const LC_Cmd_QueryUserOnce& reply) {
    // User id 0 means that nobody was found. The list is not touched, and no window is called.
    if (reply.RoleInfo.dwUserID == 0)
        return RefuseWithTip("ohtertext145", 2);
    const QueryRole role(reply.RoleInfo);
    // Stored before the switch, so that a window called from it already finds this player in
    // GetQueryList.
    m_QueryResultList.assign(1, role);
    switch (reply.type) {
        case ForSearch:
            FoundBySearch(reply.RoleInfo);
            Raise<tagQueryChangeEvent>();
            break;
        case ForInformation:
            ShowInformation(reply.RoleInfo);
            break;
        case ForNameCard:
            ShowNameCard(reply.RoleInfo);
            break;
        default:
            Raise<tagQueryRoleEvent>(role);
    }
    Report(UOM_Query_QueryID_Sucess);
    return true;
}

void RoleQuery::HandleQueryRoleInfoByGameID(const LC_Cmd_QueryUserInfoByGameID& reply) {
    if (reply.Success != 0)  // It is an error number.
        return Report(UOM_Query_QueryID_Failed);
    m_QueryResultList.assign(1, QueryRole(reply.ClientInfo));
    Raise<tagQueryChangeEvent>();
}

void RoleQuery::HandleQueryUserInfoByIP(const LC_Cmd_QueryUserInfoByIP& part) {
    std::vector<tagQueryRoleInfoClient> added;
    for (const tagQueryRoleInfoClient& player : part.Array) {
        // AddNearFriend both stores the player and tells whether it is new, so the event carries
        // newcomers only and is not raised when there are none.
        if (PlayerRole::Instance().RelationManager().AddNearFriend(player))
            added.push_back(player);
    }
    if (!added.empty())
        Raise<tagQueryByIPEvent>(added);
}
