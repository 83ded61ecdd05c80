// Finding players by name or id. Everyone here shares one address, so every stranger is nearby.

#include "base/text.h"
#include "net/protocol/commands/query.h"
#include "sandbox/features/friends.h"

namespace sandbox {
namespace {

constexpr std::size_t PageSize = 10;

// Works for any card type that has these three fields. CardOf starts from the role alone, while
// the id and the online state come from the account and have to be added here.
template <class Card>
Card Describe(const Account& player) {
    auto card = CardOf<Card>(player.role);
    card.dwUserID = player.Id();
    card.NickName = player.role.NickName;
    card.bIsOnline = SeemsOnline(player);
    return card;
}

// Leaves MaxRateIndex unset, because that takes the settings document, which a free function
// cannot reach. ById fills it in afterwards.
tagQueryDetailRoleInfo DescribeInDetail(const Account& player) {
    const tagRoleInfo& role = player.role;
    auto card = Describe<tagQueryDetailRoleInfo>(player);
    card.IsShowIpAddress = role.IsShowIPAddress;
    card.dwCashpoint = role.dwCashpoint;
    card.byUsingLauncher = role.byUsingLauncher;
    card.dwCurrencyNum = role.dwCurrencyNum;
    card.dwGlobeNum = role.dwGlobeNum;
    card.MedalNum = role.dwMedalNum;
    card.Signature = role.Signature;
    return card;
}

class PlayerSearch final : public Feature {
public:
    explicit PlayerSearch(Sandbox& sandbox) : Feature(sandbox) {
        On(&PlayerSearch::ByName);
        On(&PlayerSearch::Nearby);
        On(&PlayerSearch::ById);
    }

private:
    // Pages count from 0.
    template <class Reply, class Request, class Matches>
    void SendPage(const Account& asker, const Request& request, Matches matches) {
        Tail<tagQueryRoleInfoClient> found;
        std::size_t position = 0;
        for (const Account& player : m_Sandbox.Accounts().All()) {
            // The asker is recognised by address, so it has to be the store's own account.
            // IsOnline only narrows the search: when it is not set, players who are offline are
            // found as well.
            if (&player == &asker || (request.IsOnline && !SeemsOnline(player)) || !matches(player))
                continue;
            // Every match counts, also those on other pages. The match at position 23 gives 23 /
            // 10 = 2 and lands on page 2, the third one. A page past the last match comes back
            // empty, but it is still answered.
            if (position++ / PageSize == request.Page)
                found.push_back(Describe<tagQueryRoleInfoClient>(player));
        }
        Reply reply;
        reply.Page = request.Page;
        m_Sandbox.SendList(asker, found, reply);
    }

    // The highest bet the player has unlocked, among those the settings have.
    u8 HighestRate(const tagRoleInfo& role) const {
        // Also the result when no rate is unlocked, so 0 does not prove that rate 0 is.
        u8 highest = 0;
        for (const pugi::xml_node rate : m_Sandbox.Docs().Settings().child("Rate").children()) {
            const u32 index = rate.attribute("id").as_uint();
            // The range is checked before the cast, since an id of 256 would turn into 0 and test
            // the wrong bit. The rows may stand in any order, as the largest index wins.
            if (index <= UINT8_MAX && int256Function::GetBitStates(role.RateValue, static_cast<u8>(index)))
                highest = std::max(highest, static_cast<u8>(index));
        }
        return highest;
    }

    void ByName(Account& account, const CL_Cmd_QueryUserByNickName& request) {
        // The wanted name is lowered once, when the lambda is made, and each nickname as it is
        // compared, so case plays no part.
        SendPage<LC_Cmd_QueryUserInfo>(account, request, [wanted = ToLower(request.NickName)](const Account& player) {
            return Contains(ToLower(player.role.NickName), wanted);
        });
    }

    void Nearby(Account& account, const CL_Cmd_QueryUserByIP& request) {
        // Leaves out everyone to whom the asker already has a relation of some kind.
        SendPage<LC_Cmd_QueryUserInfoByIP>(account, request, [&](const Account& player) {
            return Friends::Between(account, player.Id()) == Relation::None;
        });
    }

    void ById(Account& account, const CL_Cmd_QueryUserByGameID& request) {
        AccountStore& accounts = m_Sandbox.Accounts();
        LC_Cmd_QueryUserOnce reply;
        reply.type = request.Type;
        // GameID holds either an account id or a game id, and IsUserID tells which. If nobody is
        // found, the reply still goes out with its RoleInfo as constructed.
        if (Account* player =
                request.IsUserID ? accounts.Find(request.GameID) : accounts.FindByGameId(request.GameID)) {
            reply.RoleInfo = DescribeInDetail(*player);
            reply.RoleInfo.MaxRateIndex = HighestRate(player->role);
        }
        Send(account, reply);
    }
};

SANDBOX_FEATURE(PlayerSearch);

}  // namespace
}  // namespace sandbox
