// Unlocking higher bets with diamonds.
#include "net/protocol/commands/role.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// The unlocked rates are a bit set in role.RateValue, with the rate's id as the bit number. Ids
// are cut to a u8 there, so they must stay below 256.
class BetRates final : public Feature {
public:
    explicit BetRates(Sandbox& sandbox) : Feature(sandbox) { On(&BetRates::Unlock); }

private:
    // Unlocks every rate up to the one asked for. The protocol has no refusal, so a bad request gets no answer.
    void Unlock(Account& account, const CL_Cmd_ChangeRoleRateValue& request) {
        const pugi::xml_node rates = m_Sandbox.Docs().Settings().child("Rate");
        int256& unlocked = account.role.RateValue;
        // The id must have a row and lie below ForgeBeginRateid; without that attribute the limit
        // is UINT32_MAX.
        if (!Documents::Row(rates, "id", request.RateIndex) ||
            request.RateIndex >= rates.attribute("ForgeBeginRateid").as_uint(UINT32_MAX))
            return;

        std::vector<pugi::xml_node> locked;
        i64 price = 0;
        for (const pugi::xml_node rate : rates.children()) {
            const u32 index = rate.attribute("id").as_uint();
            // Rates already open are left out of the price. With unlock prices of 10, 20 and 30
            // and the first one open, asking for the third costs 50.
            if (index <= request.RateIndex && !int256Function::GetBitStates(unlocked, static_cast<u8>(index))) {
                locked.push_back(rate);
                price += rate.attribute("unlock").as_uint();
            }
        }
        // Spend comes last, so nothing is charged when there is nothing to unlock, and no bit is
        // set unless the whole price was paid.
        if (locked.empty() || !Get<Inventory>().Spend(account, Money::Diamonds, price))
            return;

        for (const pugi::xml_node rate : locked) {
            int256Function::SetBitStates(unlocked, static_cast<u8>(rate.attribute("id").as_uint()), true);
            Get<Inventory>().GrantReward(account, rate.attribute("unlockreward").as_uint());
        }
        LC_Cmd_ChangeRoleRateValue reply;
        reply.RateValue = unlocked;
        reply.OpenRateIndex = request.RateIndex;
        Send(account, reply);
    }
};

}  // namespace

SANDBOX_FEATURE(BetRates);

}  // namespace sandbox
