/*
 * Keeps a saved map from user id to relation for each account and tells clients when it changes.
 * The map is one-sided: Befriend writes both accounts' maps, while a client's Add writes the
 * requester's alone. Additions and changes go through Enter, which picks the message by comparing
 * the old value with the new; Remove erases directly. A map holds just ids and relations, so the
 * rest of an entry is read from the other account at the moment of sending.
 */
#include "sandbox/features/friends.h"

#include "net/protocol/make_command.h"
#include "sandbox/features/bots.h"

namespace sandbox {
namespace {

constexpr std::size_t FirstFriends = 3;
constexpr u8 OnlineNow = 255;

// An id that is absent means Relation::None. Friends and black-listed players share this one map,
// so both count towards the limit in IsFull.
struct Relations {
    static constexpr const char* Key = "relations";
    std::map<u32, Relation> byUserId;
    SAVED_FIELDS(byUserId)
};

std::map<u32, Relation>& ListOf(Account& owner) {
    return owner.State<Relations>().byUserId;
}

tagRoleRelationClient EntryFor(const Account& other, Relation relation) {
    auto entry = CardOf<tagRoleRelationClient>(other.role);
    entry.dwDestRoleID = other.Id();
    entry.DestNickName = other.role.NickName;
    entry.bRelationType = ToUnderlying(relation);
    // The field carries presence as well as days: 255 for a player who seems online, 0 for anyone
    // else, however long they have been away.
    entry.bDiffDay = SeemsOnline(other) ? OnlineNow : 0;
    entry.WeekGoldNum = other.role.WeekGlobeNum;
    entry.byUsingLauncher = other.role.byUsingLauncher;
    entry.GlodNum = other.role.dwGlobeNum;
    return entry;
}

}  // namespace

SANDBOX_FEATURE(Friends);

Friends::Friends(Sandbox& sandbox) : Feature(sandbox) {
    On(&Friends::SendLists);
    On(&Friends::Add);
    On(&Friends::Remove);
}

void Friends::OnAccountCreated(Account& account) {
    if (account.isBot)
        return;
    for (Account* bot : Get<Bots>().All()) {
        // The size is read anew for each bot because Befriend makes the list grow. With five bots
        // and an empty list, the first three are added and the last two skipped.
        if (ListOf(account).size() < FirstFriends)
            Befriend(account, *bot);
    }
}

Relation Friends::Between(Account& owner, u32 otherId) {
    const Relation* relation = Find(ListOf(owner), otherId);
    return relation ? *relation : Relation::None;
}

// Leaves out black-listed players, and ids for which no account is found, so the result can be
// shorter than the list.
std::vector<Account*> Friends::Of(Account& owner) const {
    std::vector<Account*> friends;
    for (const auto& [userId, relation] : ListOf(owner)) {
        if (Account* other = m_Sandbox.Accounts().Find(userId); other && relation == Relation::Friend)
            friends.push_back(other);
    }
    return friends;
}

bool Friends::IsFull(Account& owner) const {
    const u32 limit = m_Sandbox.Docs().Game().child("FishRelations").attribute("MaxSum").as_uint();
    // Bots are exempt, so any number of players can befriend them. An absent MaxSum reads as 0,
    // which makes every other list full.
    return !owner.isBot && ListOf(owner).size() >= limit;
}

void Friends::Befriend(Account& one, Account& other) {
    Enter(one, other, Relation::Friend);
    Enter(other, one, Relation::Friend);
}

void Friends::Enter(Account& owner, const Account& other, Relation relation) {
    // Indexing adds a missing id with the value 0, which is Relation::None, so the exchanged value
    // tells a new entry from a changed one. Entering the same relation again sends nothing.
    const Relation before = std::exchange(ListOf(owner)[other.Id()], relation);
    if (before == Relation::None)
        Send(owner, MakeCommand<LC_Cmd_AddUserRelation>(true, EntryFor(other, relation)));
    else if (before != relation)
        Send(owner, MakeCommand<LC_Cmd_ChangeUserRelation>(other.Id(), true, ToUnderlying(relation)));
}

void Friends::TellListers(const Account& player, const NetCmdBase& change) const {
    for (Account* lister : m_Sandbox.Accounts().Online()) {
        // Looks at the lister's map, not the player's, so someone who black-listed the player is
        // told too.
        if (Between(*lister, player.Id()) != Relation::None)
            Send(*lister, change);
    }
}

void Friends::Announce(const Account& player, bool isOnline) const {
    TellListers(player, MakeCommand<LC_Cmd_ChangeUserOnline>(player.Id(), isOnline));
}

void Friends::SendLists(Account& account, const CL_Cmd_GetUserRelation&) {
    Tail<tagRoleRelationClient> entries;
    for (const auto& [userId, relation] : ListOf(account)) {
        if (const Account* other = m_Sandbox.Accounts().Find(userId))
            entries.push_back(EntryFor(*other, relation));
    }
    m_Sandbox.SendList<LC_Cmd_GetUserRelation>(account, entries);
}

void Friends::Add(Account& account, const CL_Cmd_AddUserRelation& request) {
    const Account* other = m_Sandbox.Accounts().Find(request.dwDestRoleID);
    const auto wanted = static_cast<Relation>(request.bRelationType);
    const Relation now = Between(account, request.dwDestRoleID);
    // The relation comes from the client as a bare byte. This lets through just the two real
    // relations, and only when they differ from the present one.
    const bool isChange = wanted != now && (wanted == Relation::Friend || wanted == Relation::BlackListed);
    // The limit applies to new entries alone. With a full list, a friend can still be
    // black-listed, since that replaces an entry and adds none.
    if (other && other != &account && isChange && (now != Relation::None || !IsFull(account)))
        Enter(account, *other, wanted);
    else
        Send(account, LC_Cmd_AddUserRelation());
}

// A friendship ends for both.
void Friends::Remove(Account& account, const CL_Cmd_DelUserRelation& request) {
    const bool wasListed = ListOf(account).erase(request.dwDestRoleID) != 0;
    Send(account, MakeCommand<LC_Cmd_DelUserRelation>(request.dwDestRoleID, wasListed));
    Account* other = m_Sandbox.Accounts().Find(request.dwDestRoleID);
    // The other side's entry goes only if it is a friendship. If the other player has black-listed
    // this account, that entry stays.
    if (wasListed && other && Between(*other, account.Id()) == Relation::Friend) {
        ListOf(*other).erase(account.Id());
        Send(*other, MakeCommand<LC_Cmd_DelUserRelation>(account.Id(), true));
    }
}

}  // namespace sandbox
