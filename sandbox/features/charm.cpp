// Charm gifts, paid for with their item or else with money.

#include "net/protocol/commands/charm.h"

#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/friends.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// The largest ItemSum that one request may give.
constexpr u32 MostAtOnce = 9999;

// Each currency with the attribute of the charm's row that holds its price for one gift. Pay
// demands all of them together, and a missing attribute counts as 0.
constexpr std::pair<Money, const char*> Prices[] = {
    {Money::Gold, "LostGlobel"},
    {Money::Medals, "LostMedal"},
    {Money::Diamonds, "LostCurrcey"},
};

class Charm final : public Feature {
public:
    explicit Charm(Sandbox& sandbox) : Feature(sandbox) { On(&Charm::Give); }

private:
    pugi::xml_node Kind(u32 index) const {
        return Documents::Row(m_Sandbox.Docs().Game().child("FishCharms"), "Index", index);
    }

    i32 ValueOf(const CharmCounts& counts) const {
        // A charm may be worth less than nothing, so the sum runs in u32, where wrapping is
        // defined, and is turned back at the end. Three charms of -2 give 0xFFFFFFFA, which is -6.
        u32 value = 0;
        for (u32 index = 0; index < counts.size(); ++index)
            value += counts[index] * static_cast<u32>(Kind(index).attribute("ChangeCharmValue").as_int());
        return static_cast<i32>(value);
    }

    bool Pay(Account& account, pugi::xml_node kind, u32 count) {
        Inventory& inventory = Get<Inventory>();
        if (inventory.Take(account, kind.attribute("ItemID").as_uint(), kind.attribute("ItemSum").as_uint() * count))
            return true;
        // Every balance is checked before any is charged. If one gift costs 100 gold and 2
        // diamonds, three need 300 and 6; a player with only 5 diamonds is refused and keeps the
        // gold.
        for (const auto& [money, price] : Prices) {
            if (Inventory::Balance(account, money) < kind.attribute(price).as_llong() * count)
                return false;
        }
        for (const auto& [money, price] : Prices)
            inventory.Add(account, money, -kind.attribute(price).as_llong() * count);
        return true;
    }

    void Give(Account& account, const CL_Cmd_ChangeOtherUserCharm& request) {
        Account* receiver = m_Sandbox.Accounts().Find(request.dwDestUserID);
        const pugi::xml_node kind = Kind(request.CharmIndex);
        // Stays null for an unknown receiver and for the giver, so nobody can raise their own
        // charm.
        u32* received = receiver && receiver != &account ? At(receiver->role.CharmArray, request.CharmIndex) : nullptr;
        // Pay must remain the last test, since it takes the item or the money; a request refused
        // by an earlier one costs nothing.
        if (!received || !kind || request.ItemSum == 0 || request.ItemSum > MostAtOnce ||
            !Pay(account, kind, request.ItemSum))
            return Send(account, MakeCommand<LC_Cmd_ChangeRoleCharmResult>(false, request.dwDestUserID, 0));

        *received += request.ItemSum;
        // A reference to the counts as already raised, so the messages below carry the new totals.
        const CharmCounts& counts = receiver->role.CharmArray;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleCharmResult>(true, receiver->Id(), ValueOf(counts)));
        Send(*receiver, MakeCommand<LC_Cmd_ChangeRoleCharmValue>(counts));
        Get<Friends>().TellListers(*receiver, MakeCommand<LC_Cmd_ChangeRelationCharmValue>(receiver->Id(), counts));
        Table* table = Get<Tables>().TableOf(*receiver);
        if (table)
            table->Broadcast(MakeCommand<LC_Cmd_TableChangeRoleCharmValue>(receiver->Id(), counts));
        // The table sees who gave what only if the giver sits there too; otherwise it hears just
        // the receiver's new counts.
        if (table && table->SeatOf(account)) {
            table->Broadcast(MakeCommand<LC_Cmd_TableRoleCharmInfo>(account.Id(), receiver->Id(), request.CharmIndex,
                                                                    request.ItemSum));
        }
    }
};

SANDBOX_FEATURE(Charm);

}  // namespace
}  // namespace sandbox
