// Recharge orders, which are granted without any money changing hands, and what they lead to: VIP levels and the month
// card.
#pragma once

#include "net/protocol/commands/recharge.h"
#include "net/protocol/commands/role.h"
#include "sandbox/feature.h"

namespace sandbox {

// How far a player's recharges have gone towards the next VIP level, in the units of the recharge total, which the
// client's VIP pages show too. At the highest level the next is that level itself, which needs nothing more.
struct VipProgress {
    u32 level = 0;
    u32 next = 0;
    u64 recharged = 0;  // All that the player has recharged.
    u64 needed = 0;     // What the next level needs in all.

    u64 Missing() const { return needed > recharged ? needed - recharged : 0; }
};

class Payments final : public Feature {
public:
    explicit Payments(Sandbox& sandbox);

    void OnNewDay(Account& account) override;

    // What an entry of the recharge table costs, in dollars: the price that the shop shows on it, and what its
    // purchase adds to the recharge total, by which the VIP levels go.
    static u32 PriceOf(pugi::xml_node product);
    // Hands a product over as paid for, and tells the player. An unknown one fails.
    void Complete(Account& account, u32 productId);
    // Starts the card, or makes the running one last longer. False for an unknown card.
    bool GrantMonthCard(Account& account, u32 cardId);
    bool HasMonthCard(const Account& account) const;
    // From the VIP table and the recharge total by which CountTowardsVip raises the level, so that every screen that
    // tells the progress agrees with the level that the player reaches.
    VipProgress ProgressOf(const Account& account) const;
    u32 HighestVipLevel() const;

private:
    void Order(Account& account, const CL_Cmd_Recharge& request) { Complete(account, request.ID); }
    void ClaimMonthCardPay(Account& account, const CL_Cmd_GetMonthCardReward&);
    void CountTowardsVip(Account& account, u32 price);
    pugi::xml_node CardRow(u32 cardId) const;
    pugi::xml_node VipTable() const;
    // What a level needs, in VIP points; level 0, the start, needs nothing.
    u64 PointsFor(u32 level) const;
};

}  // namespace sandbox
