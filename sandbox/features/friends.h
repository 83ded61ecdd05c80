// Friend lists and black lists. A newcomer starts with a few bots for friends.
#pragma once

#include "net/protocol/commands/relation.h"
#include "sandbox/feature.h"

namespace sandbox {

enum class Relation : u8 { None = 0, Friend = 1, BlackListed = 2 };

// Whether others see the player online. Bots always are.
inline bool SeemsOnline(const Account& account) {
    return account.isBot || account.IsOnline();
}

// Copies what every record about another player names alike.
template <class Card>
Card CardOf(const tagRoleInfo& role) {
    Card card;
    card.GameID = role.GameID;
    card.dwFaceID = role.dwFaceID;
    card.wLevel = role.wLevel;
    card.bGender = role.bGender;
    card.TitleID = role.TitleID;
    card.dwAchievementPoint = role.dwAchievementPoint;
    card.CharmArray = role.CharmArray;
    card.IPAddress = role.IPAddress;
    card.VipLevel = role.VipLevel;
    card.IsInMonthCard = role.MonthCardID != 0;
    return card;
}

class Friends final : public Feature {
public:
    explicit Friends(Sandbox& sandbox);

    void OnAccountCreated(Account& account) override;
    void OnLogon(Account& account) override { Announce(account, true); }
    void OnLogoff(Account& account) override { Announce(account, false); }

    // What the other player is to the owner.
    static Relation Between(Account& owner, u32 otherId);
    std::vector<Account*> Of(Account& owner) const;
    bool IsFull(Account& owner) const;

    // Puts each on the other's list, and tells both.
    void Befriend(Account& one, Account& other);
    // Sends a change of the player's card to everyone online who lists them.
    void TellListers(const Account& player, const NetCmdBase& change) const;

private:
    void SendLists(Account& account, const CL_Cmd_GetUserRelation&);
    void Add(Account& account, const CL_Cmd_AddUserRelation& request);
    void Remove(Account& account, const CL_Cmd_DelUserRelation& request);
    void Enter(Account& owner, const Account& other, Relation relation);
    void Announce(const Account& player, bool isOnline) const;
};

}  // namespace sandbox
