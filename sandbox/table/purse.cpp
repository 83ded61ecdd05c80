/*
 * Keeps a table's play in a single money. For turns the room's group into that money once, and the
 * purse that it returns then reads and books each amount in it through Inventory. Settle sends the
 * player the balance that results.
 */
#include "sandbox/table/purse.h"

#include "net/protocol/commands/role.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// Any group without a money of its own plays for gold.
Money MoneyOf(RoomGroup group) {
    switch (group) {
        case RoomGroup::FishCoin:
            return Money::FishCoins;
        case RoomGroup::Torpedo:
            return Money::Medals;
        case RoomGroup::Vip:
            return Money::Crystals;
        default:
            return Money::Gold;
    }
}

class RoomPurse final : public Purse {
public:
    RoomPurse(Money money, Sandbox& sandbox) : m_Money(money), m_Sandbox(sandbox) {}

    i64 Balance(const Account& player) const override { return Inventory::Balance(player, m_Money); }
    // A debit is a credit with the sign turned, so amounts are passed as positive. The balance is
    // not checked here; Gunnery::Fire compares it with the cost first.
    void Debit(Account& player, i64 amount) override { Inventory::Book(player, m_Money, -amount); }
    void Credit(Account& player, i64 amount) override { Inventory::Book(player, m_Money, amount); }

    // Only gold has a command that sets it outright, and only up to 32 bits.
    void Settle(const Account& player) override {
        // A balance of 4294967295 still fits the short command. One more, or a negative one, sends
        // the whole record.
        if (m_Money != Money::Gold || !std::in_range<u32>(player.role.dwGlobeNum))
            return m_Sandbox.Get<Tables>().SendWholeRecord(player);
        LC_Cmd_ResetRoleGlobel gold;
        gold.TotalGlobelSum = static_cast<u32>(player.role.dwGlobeNum);
        gold.LotteryScore = player.role.LotteryScore;
        m_Sandbox.Send(player, gold);
    }

private:
    Money m_Money;
    // Held by reference, so the purse must not outlive the sandbox.
    Sandbox& m_Sandbox;
};

}  // namespace

std::unique_ptr<Purse> Purse::For(RoomGroup group, Sandbox& sandbox) {
    return std::make_unique<RoomPurse>(MoneyOf(group), sandbox);
}

}  // namespace sandbox
