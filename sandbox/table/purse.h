// The money that a table is played with. Clients book shots and catches by themselves, the catches only once the coins
// have flown, so nothing here is pushed to them during play.
#pragma once

#include <memory>

#include "base/types.h"
#include "sandbox/table/table_rules.h"

namespace sandbox {

class Sandbox;
struct Account;

class Purse {
public:
    // Gold, or the fish coins, medals or crystals that the room's group plays for.
    static std::unique_ptr<Purse> For(RoomGroup group, Sandbox& sandbox);

    virtual ~Purse() = default;

    virtual i64 Balance(const Account& player) const = 0;
    virtual void Debit(Account& player, i64 amount) = 0;
    virtual void Credit(Account& player, i64 amount) = 0;
    // Tells a player who leaves the true balance, since coins that were still flying will never arrive.
    virtual void Settle(const Account& player) = 0;
};

}  // namespace sandbox
