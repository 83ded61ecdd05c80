/*
 * Keeps each account's balances and item stacks and tells the player of changes. Money goes
 * through Add, which lets Book clamp the amount, then pushes the balance and reports gains to the
 * goals. Grant, Take and Count first ask MoneyOf whether an item stands for money, and work on the
 * stacks in the bag only if it does not. Whatever takes something checks that there is enough
 * before it changes anything.
 */
#include "sandbox/features/inventory.h"

#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/goals/goals.h"

namespace sandbox {
namespace {

constexpr i64 StartingGold = 10'000;
constexpr u32 StartingDiamonds = 100;
constexpr u32 StartingRewardId = 1;
constexpr u8 StartingRates = 5;
constexpr i64 SecondsPerMinute = 60;

// By the "TypeID" of an item.
const std::map<u32, Money> MoneyByItemType{{1, Money::Gold},     {2, Money::Medals},      {3, Money::AchievementPoints},
                                           {5, Money::Diamonds}, {19, Money::CashPoints}, {21, Money::NobilityPoints}};

// Kept in the world's state, not the account's, so that a stack id is not given out twice among
// the players.
struct StackIds {
    static constexpr const char* Key = "stackIds";
    u32 last = 0;
    SAVED_FIELDS(last)
};

// Calls `use` with the field of the record that holds this money.
template <class Role, class Use>
i64 WithField(Role& role, Money money, Use use) {
    // Role may be const or not, so this one mapping serves both Balance, which reads, and Book,
    // which writes through the reference it is handed.
    switch (money) {
        case Money::Gold:
            return use(role.dwGlobeNum);
        case Money::Diamonds:
            return use(role.dwCurrencyNum);
        case Money::Medals:
            return use(role.dwMedalNum);
        case Money::CashPoints:
            return use(role.dwCashpoint);
        case Money::FishCoins:
            return use(role.FishCoin);
        case Money::Crystals:
            return use(role.Crystal);
        case Money::AchievementPoints:
            return use(role.dwAchievementPoint);
        case Money::NobilityPoints:
            return use(role.NobilityPoint);
    }
    return 0;
}

// The member pointer settles both the type of the message and the field, and the value is
// converted to the field's type on assignment.
template <class Record, class Field, class Value>
Record With(Field Record::*field, Value value) {
    Record record;
    record.*field = value;
    return record;
}

}  // namespace

SANDBOX_FEATURE(Inventory);

Inventory::Inventory(Sandbox& sandbox) : Feature(sandbox) {
    On(&Inventory::SendBag);
}

void Inventory::OnAccountCreated(Account& account) {
    // The starting money goes through Add, so it is reported to the goals like any other gain.
    Add(account, Money::Gold, StartingGold);
    Add(account, Money::Diamonds, StartingDiamonds);
    GrantReward(account, StartingRewardId);
    for (u8 rate = 0; rate < StartingRates; ++rate)
        int256Function::SetBitStates(account.role.RateValue, rate, true);
}

// Others pass the player while the player is away, so the place is looked at again at each logon.
void Inventory::OnLogon(Account& account) {
    PushAchievementPlace(account);
}

u32 Inventory::AchievementPlace(const Account& account) const {
    const u32 points = account.role.dwAchievementPoint;
    if (points == 0)
        return NotRanked;
    // Only those with strictly more points are ahead, so equals share a place: 50, 30 and 30
    // points give the places 0, 1 and 1.
    const auto ahead = std::ranges::count_if(
        m_Sandbox.Accounts().All(), [&](const Account& other) { return other.role.dwAchievementPoint > points; });
    const u32 places = m_Sandbox.Docs().Game().child("FishSystem").attribute("MaxAchievementRankSum").as_uint();
    // Places count from 0, so with 100 places configured 99 players ahead still gives place 99,
    // while 100 ahead gives NotRanked. A missing attribute reads as 0 and ranks nobody.
    return static_cast<u64>(ahead) < places ? static_cast<u32>(ahead) : NotRanked;
}

void Inventory::PushAchievementPlace(Account& account) {
    const u32 place = AchievementPlace(account);
    // Stores the new place and compares it with the old one in a single step, so a call that finds
    // no change sends nothing.
    if (std::exchange(account.role.AchievementPointIndex, place) != place)
        Send(account, MakeCommand<LC_Cmd_ChangeRoleAchievementIndex>(place));
}

void Inventory::SendBag(Account& account, const CL_Cmd_GetUserItem&) {
    // Expired stacks leave the bag here, when the client asks for it. Until then they may still
    // lie in account.items, which is why Count and TakeFromStack check IsValid themselves.
    std::erase_if(account.items, [this](const tagItemInfo& stack) { return !IsValid(stack); });
    m_Sandbox.SendList<LC_Cmd_GetUserItem>(account, account.items);
}

i64 Inventory::Balance(const Account& account, Money money) {
    return WithField(account.role, money, [](i64 balance) { return balance; });
}

i64 Inventory::Book(Account& account, Money money, i64 amount) {
    return WithField(account.role, money, [amount]<class Field>(Field& balance) {
        const i64 before = balance;
        // The room up to the field's maximum, so that a gain stops there: a 32-bit balance of
        // 4,294,967,290 grows by only 5 when 10 are added. Counting a negative balance as 0 keeps
        // this subtraction from overflowing when the field is an i64.
        const i64 room = i64{std::numeric_limits<Field>::max()} - std::max<i64>(before, 0);
        // Taking 50 from a balance of 30 leaves 0, and the change returned is -30.
        balance = Saturate<Field>(std::max<i64>(0, before + std::min(amount, room)));
        return i64{balance} - before;
    });
}

void Inventory::Add(Account& account, Money money, i64 amount) {
    // From here on the change that really happened counts, not the amount asked for. A balance
    // already at its limit therefore sends no message and reports nothing to the goals.
    const i64 change = Book(account, money, amount);
    if (change == 0)
        return;
    PushBalance(account, money, change);
    if (money == Money::AchievementPoints)
        PushAchievementPlace(account);
    if (money == Money::Gold)
        Get<Goals>().Count(account, Deed::WinGold, change);
    else if (money == Money::Diamonds)
        Get<Goals>().Count(account, Deed::WinDiamonds, change);
    else if (money == Money::Medals || money == Money::Crystals)
        Get<Goals>().Count(account, Deed::WinMedals, change);
}

bool Inventory::Spend(Account& account, Money money, i64 amount) {
    // A negative amount has to be refused, since negating it below would add money.
    if (amount < 0 || Balance(account, money) < amount)
        return false;
    Add(account, money, -amount);
    return true;
}

// Gold, fish coins and crystals travel as the change, the others as the new balance.
void Inventory::PushBalance(const Account& account, Money money, i64 change) {
    const tagRoleInfo& role = account.role;
    switch (money) {
        case Money::Gold:
            return Send(account, With(&LC_Cmd_ChangeRoleGlobe::dwGlobeNum, change));
        case Money::FishCoins:
            return Send(account, With(&LC_Cmd_ChangeRoleFishCoin::FishCoin, change));
        case Money::Crystals:
            return Send(account, With(&LC_Cmd_ChangeRoleCrystal::Crystal, change));
        case Money::Diamonds:
            return Send(account, With(&LC_Cmd_ChangeRoleCurrency::dwCurrencyNum, role.dwCurrencyNum));
        case Money::CashPoints:
            return Send(account, With(&LC_Cmd_ChangeRoleCashpoint::dwCashpointNum, role.dwCashpoint));
        case Money::NobilityPoints:
            return Send(account, With(&LC_Cmd_ChangeRoleNobilityPoint::Sum, role.NobilityPoint));
        case Money::AchievementPoints:
            return Send(account, With(&LC_Cmd_ChangeRoleAchievementPoint::dwAchievementPoint, role.dwAchievementPoint));
        case Money::Medals: {
            auto medals = With(&LC_Cmd_ChangeRoleMedal::dwMedalNum, role.dwMedalNum);
            medals.TotalUseMedal = role.TotalUseMedal;
            return Send(account, medals);
        }
    }
}

pugi::xml_node Inventory::ItemRow(u32 itemId) const {
    return Documents::Row(m_Sandbox.Docs().Game().child("FishItems"), "ID", itemId);
}

std::optional<Money> Inventory::MoneyOf(u32 itemId) const {
    // An unknown item gives the empty node, whose TypeID reads as 0. The map has no such key, so
    // the item is not money.
    const Money* money = Find(MoneyByItemType, ItemRow(itemId).attribute("TypeID").as_uint());
    return money ? std::optional(*money) : std::nullopt;
}

bool Inventory::IsValid(const tagItemInfo& stack) const {
    // A stack whose end is exactly now has already expired.
    return stack.EndTime == 0 || stack.EndTime > m_Sandbox.Time().UnixSeconds();
}

tagItemInfo* Inventory::FindStack(Account& account, u32 itemOnlyId) {
    // The pointer leads into account.items, so it must not be used after a stack has been added or
    // erased.
    return FindIf(account.items, [&](const tagItemInfo& stack) { return stack.ItemOnlyID == itemOnlyId; });
}

i64 Inventory::Count(const Account& account, u32 itemId) const {
    if (const auto money = MoneyOf(itemId))
        return Balance(account, *money);
    i64 count = 0;
    for (const tagItemInfo& stack : account.items)
        count += stack.ItemID == itemId && IsValid(stack) ? stack.ItemSum : 0;
    return count;
}

bool Inventory::Spend(Account& account, const Price& price) {
    const std::pair<Money, i64> parts[]{
        {Money::Gold, price.Gold}, {Money::Medals, price.Medals}, {Money::Diamonds, price.Diamonds}};
    // All parts are checked before the first is taken, so a price that is only partly affordable
    // costs nothing. A part of 0 passes the check and makes no change in Add.
    if (std::ranges::any_of(parts, [&](const auto& part) { return Balance(account, part.first) < part.second; }))
        return false;
    for (const auto& [money, amount] : parts)
        Add(account, money, -amount);
    return true;
}

void Inventory::Grant(Account& account, const ItemAmount& item) {
    // As money the item goes to the balance, and its LastMin plays no part.
    if (const auto money = MoneyOf(item.ItemID))
        return Add(account, *money, item.ItemSum);
    if (item.ItemSum == 0)
        return;

    // What lasts for ever is stacked; what runs out gets a stack of its own.
    tagItemInfo* stack = FindIf(account.items, [&](const tagItemInfo& held) {
        return held.ItemID == item.ItemID && held.EndTime == 0 && item.LastMin == 0;
    });
    // The counter is raised before use, so the first stack gets id 1.
    const u32 stackId = stack ? stack->ItemOnlyID : ++m_Sandbox.Accounts().World().Get<StackIds>().last;
    // For example, 60 minutes granted at second 1000 end at second 4600.
    const i64 endTime = item.LastMin == 0 ? 0 : m_Sandbox.Time().UnixSeconds() + item.LastMin * SecondsPerMinute;
    tagItemInfo added{stackId, item.ItemID, item.ItemSum, endTime};
    if (stack) {
        // The sum is cut to what the stack can still hold, or it would wrap round. The message
        // below carries the cut sum too, so the client's stack stays equal to ours.
        added.ItemSum = std::min(added.ItemSum, std::numeric_limits<u32>::max() - stack->ItemSum);
        stack->ItemSum += added.ItemSum;
    } else {
        account.items.push_back(added);
    }
    Send(account, With(&LC_Cmd_AddUserItem::ItemInfo, added));  // The client adds it to the stack that it holds.
}

bool Inventory::Take(Account& account, u32 itemId, u32 count) {
    if (const auto money = MoneyOf(itemId))
        return Spend(account, *money, count);
    // Count leaves out expired stacks, so once this passes the loop is sure to find enough in the
    // valid ones.
    if (Count(account, itemId) < count)
        return false;
    // Walks over a copy, because TakeFromStack erases emptied stacks from account.items.
    for (const tagItemInfo& stack : std::vector(account.items)) {
        const u32 taken = stack.ItemID == itemId ? std::min(count, stack.ItemSum) : 0;
        // With 5 to take from stacks of 3 and 4, the first gives 3 and is erased, the second gives
        // 2 and keeps 2. TakeFromStack refuses an expired stack, and the count then stays as it
        // was.
        if (taken > 0 && TakeFromStack(account, stack.ItemOnlyID, taken))
            count -= taken;
    }
    return true;
}

bool Inventory::TakeFromStack(Account& account, u32 itemOnlyId, u32 count) {
    tagItemInfo* stack = FindStack(account, itemOnlyId);
    if (!stack || !IsValid(*stack) || stack->ItemSum < count)
        return false;
    stack->ItemSum -= count;
    if (stack->ItemSum == 0) {
        // The pointer is turned back into an index for erase and is invalid afterwards, so the
        // message uses the id from the parameter.
        account.items.erase(account.items.begin() + (stack - account.items.data()));
        Send(account, With(&LC_Cmd_DelUserItem::ItemOnlyID, itemOnlyId));
    } else {
        auto change = With(&LC_Cmd_ChangeUserItem::ItemOnlyID, itemOnlyId);
        // Unlike the message in Grant, this one carries what is left in the stack, not the
        // difference.
        change.ItemSum = stack->ItemSum;
        change.EndTime = stack->EndTime;
        Send(account, change);
    }
    return true;
}

std::vector<ItemAmount> Inventory::Reward(u32 rewardId) const {
    std::vector<ItemAmount> items;
    const auto reward = Documents::Row(m_Sandbox.Docs().Game().child("FishRewardInfo"), "RewardID", rewardId);
    for (const pugi::xml_node item : reward.children("Item")) {
        items.push_back({item.attribute("ItemID").as_uint(), item.attribute("ItemSum").as_uint(),
                         item.attribute("LastMin").as_uint()});
    }
    return items;
}

void Inventory::GrantReward(Account& account, u32 rewardId, u32 times) {
    // Multiplied in 64 bits and then clipped: 3,000,000,000 items twice become 4,294,967,295
    // instead of wrapping round.
    for (const ItemAmount& item : Reward(rewardId))
        Grant(account, {item.ItemID, Saturate<u32>(u64{item.ItemSum} * times), item.LastMin});
}

}  // namespace sandbox
