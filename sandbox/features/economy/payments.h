// Recharge orders, which are granted without any money changing hands, and what they lead to: VIP levels and the month
// card.
#pragma once

#include "net/protocol/commands/recharge.h"
#include "net/protocol/commands/role.h"
#include "sandbox/feature.h"

namespace sandbox {

class Payments final : public Feature {
public:
    explicit Payments(Sandbox& sandbox);

    void OnNewDay(Account& account) override;

    // Hands a product over as paid for, and tells the player. An unknown one fails.
    void Complete(Account& account, u32 productId);
    // Starts the card, or makes the running one last longer. False for an unknown card.
    bool GrantMonthCard(Account& account, u32 cardId);
    bool HasMonthCard(const Account& account) const;

private:
    void Order(Account& account, const CL_Cmd_Recharge& request) { Complete(account, request.ID); }
    void ClaimMonthCardPay(Account& account, const CL_Cmd_GetMonthCardReward&);
    void CountTowardsVip(Account& account, u32 price);
    pugi::xml_node CardRow(u32 cardId) const;
};

}  // namespace sandbox
