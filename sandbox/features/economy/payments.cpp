/*
 * Grants what a recharge product holds and keeps the VIP level and the month card that follow from
 * it. Complete is the centre: it finds the product, grants by kind, then passes the price to
 * CountTowardsVip and to the goals. VIP levels come from the recharge total in the role record,
 * and ProgressOf reads that same total and table. The month card is an id with an end time, and
 * its daily pay hangs on a saved flag that OnNewDay clears.
 */
#include "sandbox/features/economy/payments.h"

#include "net/protocol/make_command.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// The numbers are the RechargeType values of the recharge table. They start at 1, so a product
// without a type, read as 0, matches no kind.
enum class ProductKind : u32 { CashPoints = 1, Diamonds, Gold, MonthCard, FirstCharge };

// VIP levels are priced in tenths of a dollar, ten points to each dollar of a product's price.
constexpr u64 VipPointsPerUnit = 10;

struct MonthCardPay {
    static constexpr const char* Key = "monthCardPay";
    bool takenToday = false;
    SAVED_FIELDS(takenToday)
};

}  // namespace

SANDBOX_FEATURE(Payments);

Payments::Payments(Sandbox& sandbox) : Feature(sandbox) {
    On(&Payments::Order);
    On(&Payments::ClaimMonthCardPay);
}

// Only the day's sum starts again; TotalRechargeSum must stay, since the VIP level is worked out
// from it.
void Payments::OnNewDay(Account& account) {
    account.State<MonthCardPay>().takenToday = false;
    account.role.TodaySum = 0;
}

void Payments::Complete(Account& account, u32 productId) {
    const pugi::xml_node product = Documents::Row(m_Sandbox.Docs().Game().child("FishRecharges"), "ID", productId);
    if (product) {
        auto& inventory = Get<Inventory>();
        // An amount of money for the first three kinds, but the id of the card for a month card.
        const u32 amount = product.attribute("AddMoney").as_uint();
        // A first-charge product has no branch of its own below: what it gives comes from
        // AddRewardID. The reward, the VIP total and the Pay goal apply to each kind.
        const ProductKind kind{product.attribute("RechargeType").as_uint()};
        if (kind == ProductKind::CashPoints)
            inventory.Add(account, Money::CashPoints, amount);
        else if (kind == ProductKind::Diamonds)
            inventory.Add(account, Money::Diamonds, amount);
        else if (kind == ProductKind::Gold)
            inventory.Add(account, Money::Gold, amount);
        else if (kind == ProductKind::MonthCard)
            GrantMonthCard(account, amount);
        inventory.GrantReward(account, product.attribute("AddRewardID").as_uint());
        const u32 price = PriceOf(product);
        CountTowardsVip(account, price);
        Get<Goals>().Count(account, Deed::Pay, price);
        if (kind == ProductKind::FirstCharge)
            Get<Goals>().Count(account, Deed::BuyFirstOffer, price);
    }
    Send(account, MakeCommand<LC_Cmd_Recharge>(productId, !product.empty()));
}

u32 Payments::PriceOf(pugi::xml_node product) {
    return product.attribute("DisCountPrice").as_uint();
}

void Payments::CountTowardsVip(Account& account, u32 price) {
    tagRoleInfo& role = account.role;
    role.TotalRechargeSum += price;
    role.TodaySum += price;
    Send(account, MakeCommand<LC_Cmd_ChangeRoleTotalRecharge>(role.TotalRechargeSum, role.TodaySum));
    // Widened before multiplying, so a large total cannot overflow 32 bits. A total of 30 makes
    // 300 points, enough for a level priced at 300.
    const u64 points = u64{role.TotalRechargeSum} * VipPointsPerUnit;
    // One payment can pass several levels, each announced and rewarded in turn. This needs the
    // table in rising order: if level 3 stood before level 2, level 2 would be skipped and its
    // reward never paid.
    for (const pugi::xml_node vip : VipTable().children("Vip")) {
        const u8 level = Saturate<u8>(vip.attribute("VipLevel").as_uint());
        if (level <= role.VipLevel || points < vip.attribute("RechargeRMBSum").as_ullong())
            continue;
        role.VipLevel = level;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleVipLevel>(level));
        Get<Inventory>().GrantReward(account, vip.attribute("RewardID").as_uint());
    }
}

pugi::xml_node Payments::VipTable() const {
    return m_Sandbox.Docs().Game().child("FishVips");
}

u32 Payments::HighestVipLevel() const {
    u32 highest = 0;
    for (const pugi::xml_node vip : VipTable().children("Vip"))
        highest = std::max(highest, vip.attribute("VipLevel").as_uint());
    return highest;
}

u64 Payments::PointsFor(u32 level) const {
    return Documents::Row(VipTable(), "VipLevel", level).attribute("RechargeRMBSum").as_ullong();
}

VipProgress Payments::ProgressOf(const Account& account) const {
    const tagRoleInfo& role = account.role;
    VipProgress progress{.level = role.VipLevel, .recharged = role.TotalRechargeSum};
    // At the highest level next stays on that level. The rounding up below matches
    // CountTowardsVip: 305 points need a total of 31, because 30 makes only 300.
    progress.next = std::min(progress.level + 1, HighestVipLevel());
    // Reached once the points are enough, so a part of a unit counts as a whole one.
    progress.needed = (PointsFor(progress.next) + VipPointsPerUnit - 1) / VipPointsPerUnit;
    return progress;
}

pugi::xml_node Payments::CardRow(u32 cardId) const {
    return Documents::Row(m_Sandbox.Docs().Game().child("FishMonthCards"), "ID", cardId);
}

// An expired card keeps its id in the role, so the end time has to be checked too; the last second
// still counts.
bool Payments::HasMonthCard(const Account& account) const {
    return account.role.MonthCardID != 0 && m_Sandbox.Time().UnixSeconds() <= account.role.MonthCardEndTime;
}

bool Payments::GrantMonthCard(Account& account, u32 cardId) {
    const pugi::xml_node card = CardRow(cardId);
    if (!card)
        return false;
    tagRoleInfo& role = account.role;
    // A running card is extended from its end and not from now: 10 days left and a card of 30 make
    // 40. The new id replaces the old one, so the remaining days pay by the new card as well.
    const i64 from = HasMonthCard(account) ? role.MonthCardEndTime : m_Sandbox.Time().UnixSeconds();
    role.MonthCardID = Saturate<u8>(cardId);
    // CardLastMin is in minutes and the end time in seconds: 43200 minutes add 2592000 seconds, or
    // 30 days.
    role.MonthCardEndTime = from + card.attribute("CardLastMin").as_llong() * 60;
    Send(account, MakeCommand<LC_Cmd_ChangeRoleMonthCardInfo>(role.MonthCardID, role.MonthCardEndTime));
    return true;
}

void Payments::ClaimMonthCardPay(Account& account, const CL_Cmd_GetMonthCardReward&) {
    // The card is tested first, so a claim without one does not use up the day's pay. The exchange
    // sets the flag and returns its old value, which makes a second claim on the same day fail.
    const bool due = HasMonthCard(account) && !std::exchange(account.State<MonthCardPay>().takenToday, true);
    if (due) {
        account.role.GetMonthCardRewardTime = m_Sandbox.Time().UnixSeconds();
        Get<Inventory>().GrantReward(account, CardRow(account.role.MonthCardID).attribute("OnceDayRewardID").as_uint());
    }
    Send(account, MakeCommand<LC_Cmd_GetMonthCardReward>(due));
}

}  // namespace sandbox
