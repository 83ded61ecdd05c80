// Balances and the bag. Each change made here is pushed to the player at once. What the client books by itself, such
// as the gold of a catch, is changed directly in `account.role` instead.
#pragma once

#include "sandbox/feature.h"

namespace sandbox {

enum class Money { Gold, Diamonds, Medals, CashPoints, FishCoins, Crystals, AchievementPoints, NobilityPoints };

struct ItemAmount {
    u32 ItemID = 0;
    u32 ItemSum = 0;
    u32 LastMin = 0;  // Minutes of validity; 0 for ever.
    SAVED_FIELDS(ItemID, ItemSum, LastMin)
};

// What something costs in each of three kinds of money at once.
struct Price {
    i64 Gold = 0;
    i64 Medals = 0;
    i64 Diamonds = 0;

    // From three attributes of a row of the configuration.
    static Price Of(pugi::xml_node row, const char* gold, const char* medals, const char* diamonds) {
        return {row.attribute(gold).as_uint(), row.attribute(medals).as_uint(), row.attribute(diamonds).as_uint()};
    }
};

class Inventory final : public Feature {
public:
    explicit Inventory(Sandbox& sandbox);

    void OnAccountCreated(Account& account) override;
    void OnLogon(Account& account) override;

    // The player's place by achievement points among every account, from 0; NotRanked with no points or below the
    // configured number of places.
    static constexpr u32 NotRanked = 0xFFFFFFFF;
    u32 AchievementPlace(const Account& account) const;

    static i64 Balance(const Account& account, Money money);
    // A negative amount takes away, but never below zero.
    void Add(Account& account, Money money, i64 amount);
    // The same without telling the player. Returns by how much the balance changed.
    static i64 Book(Account& account, Money money, i64 amount);
    // False, with nothing taken, when the balance is too low.
    [[nodiscard]] bool Spend(Account& account, Money money, i64 amount);
    [[nodiscard]] bool Spend(Account& account, const Price& price);

    // These four treat an item that stands for a kind of money as that money.
    i64 Count(const Account& account, u32 itemId) const;
    void Grant(Account& account, const ItemAmount& item);
    void Grant(Account& account, u32 itemId, u32 count) { Grant(account, {itemId, count, 0}); }
    [[nodiscard]] bool Take(Account& account, u32 itemId, u32 count);

    // From one stack of the bag. False, with nothing taken, when it holds too few.
    [[nodiscard]] bool TakeFromStack(Account& account, u32 itemOnlyId, u32 count);
    static tagItemInfo* FindStack(Account& account, u32 itemOnlyId);

    // Empty for an id that the configuration lacks.
    std::vector<ItemAmount> Reward(u32 rewardId) const;
    void GrantReward(Account& account, u32 rewardId, u32 times = 1);

    // The item's row in the configuration, or the empty node.
    pugi::xml_node ItemRow(u32 itemId) const;
    std::optional<Money> MoneyOf(u32 itemId) const;

private:
    void SendBag(Account& account, const CL_Cmd_GetUserItem&);
    void PushBalance(const Account& account, Money money, i64 change);
    void PushAchievementPlace(Account& account);
    bool IsValid(const tagItemInfo& stack) const;
};

}  // namespace sandbox
