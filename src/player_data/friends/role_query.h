// Looks other players up by name or id, keeps the last result, and hands a detailed one to the window it was meant for.
#pragma once

#include <string_view>
#include <vector>

#include "base/hook.h"
#include "core/spend_guard.h"
#include "player/roles/query_role.h"

class RoleQuery {
public:
    // What a look-up by id is for. The server echoes it; any other value only raises tagQueryRoleEvent.
    static constexpr u8 ForSearch = 0;
    static constexpr u8 ForInformation = 1;
    static constexpr u8 ForNameCard = 2;

    static inline Hook<void(const tagQueryDetailRoleInfo& player)> FoundBySearch;
    static inline Hook<void(const tagQueryDetailRoleInfo& player)> ShowInformation;
    static inline Hook<void(const tagQueryDetailRoleInfo& player)> ShowNameCard;

    const std::vector<QueryRole>& GetQueryList() const { return m_QueryResultList; }

    // A query gives false when it was refused and nothing was sent.
    bool QueryUserListByNickName(const std::string& NickName, u8 Page, bool IsOnline) {
        return SendQueryRoleByNickName(NickName, Page, IsOnline);
    }
    bool QueryUserByGameID(u32 GameID, u8 type, bool isUserID) { return SendQueryRoleByGameID(GameID, type, isUserID); }
    bool QueryUserByUserID(u32 dwQueryUserID) { return SendQueryRoleByUserID(dwQueryUserID); }
    bool SendQueryRoleByNickName(const std::string& NickName, u8 Page, bool IsOnline);
    bool SendQueryRoleByGameID(u32 GameID, u8 type, bool isUserID);
    // This query has no command: user ids are looked up with QueryUserByGameID.
    bool SendQueryRoleByUserID(u32) { return false; }

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear() { m_QueryResultList.clear(); }

    // Held by a press that asks for a player's card until the card's answer (social/info/player_cards.h).
    SpendGuard& CardGuard() { return m_Cards; }

private:
    void HandleQueryRoleInfo(const LC_Cmd_QueryUserInfo& part);
    bool HandleQueryRoleInfoOnce(const LC_Cmd_QueryUserOnce& reply);
    void HandleQueryRoleInfoByGameID(const LC_Cmd_QueryUserInfoByGameID& reply);
    void HandleQueryUserInfoByIP(const LC_Cmd_QueryUserInfoByIP& part);

    std::vector<QueryRole> m_QueryResultList;
    SpendGuard m_Cards{"A player's card"};
};
