/*
 * Takes the deeds that features report and hands each to every registered list of goals, where
 * Act::Advance decides whether a goal's counter moves. The lists register themselves when they are
 * constructed. Catches arrive from the tables through OnCaught. Deeds that are totals, such as
 * gold held, are not reported change by change but read from the role in CountTotals.
 */
#include "sandbox/features/goals/goals.h"

#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

constexpr i64 AnyBind = 255;

// Walks down to the highest set bit. With none set it ends at 0, which Count then ignores.
u8 HighestRate(const tagRoleInfo& role) {
    u8 rate = 255;
    while (rate > 0 && !int256Function::GetBitStates(role.RateValue, rate))
        --rate;
    return rate;
}

}  // namespace

SANDBOX_FEATURE(Goals);

bool Act::Advance(pugi::xml_node event, i32& progress) const {
    using enum Deed;
    const i64 wanted = event.attribute("BindParam").as_llong();
    // A fish type or skill must match exactly unless the goal accepts any. For BigCatch the bound
    // value is a minimum instead, and for other deeds it is not looked at.
    const bool ofOneType = (deed == CatchFish || deed == UseSkill) && wanted != AnyBind;
    if (Deed{event.attribute("ID").as_uint()} != deed || (ofOneType && bind != wanted) ||
        (deed == BigCatch && bind < wanted))
        return false;

    const bool isTotal = deed == HoldGold || deed == ReachLevel || deed == HoldDiamonds || deed == UnlockRate;
    const i32 step = Saturate<i32>(amount);
    // A total keeps its highest value: 800 gold followed by 500 leaves 800. Other deeds add up in
    // 64 bits and are then clamped, so a large counter stays at the limit and does not overflow.
    const i32 next = isTotal ? std::max(progress, step) : Saturate<i32>(i64{progress} + step);
    return std::exchange(progress, next) != next;
}

bool Act::IsCountedByClient() const {
    // Covers the deeds numbered up to 12, and also 15 and 21.
    return deed <= Deed::Pay || deed == Deed::BuyFirstOffer || deed == Deed::FinishGuide;
}

GoalList::GoalList(Sandbox& sandbox) : Feature(sandbox) {
    // Goals keeps a plain pointer to the list, so the list must live as long as deeds are counted.
    Get<Goals>().Add(*this);
}

Goals::Goals(Sandbox& sandbox) : Feature(sandbox) {
    Get<Tables>().Observe(*this);
}

void Goals::Count(Account& account, Deed deed, i64 amount, i64 bind) {
    if (!account.IsOnline() || amount <= 0)
        return;
    for (GoalList* list : m_Lists)
        list->Count(account, {deed, amount, bind});
}

void Goals::CountTotals(Account& account) {
    Count(account, Deed::HoldGold, account.role.dwGlobeNum);
    Count(account, Deed::ReachLevel, account.role.wLevel);
    Count(account, Deed::HoldDiamonds, account.role.dwCurrencyNum);
    Count(account, Deed::UnlockRate, HighestRate(account.role));
}

// Every table counts here, so the server is never behind a client that offers a claim.
void Goals::OnCaught(Table&, Seat& seat, const Catch& caught) {
    // The gold is summed over the whole catch. Fish worth 200, 300 and 500 together meet a
    // BigCatch goal of 1000, which none would alone.
    i64 gold = 0;
    for (const CaughtFish& fish : caught) {
        Count(seat.Player, Deed::CatchFish, 1, fish.Kind->Type);
        gold += fish.Gold;
    }
    Count(seat.Player, Deed::WinGold, gold);
    Count(seat.Player, Deed::BigCatch, 1, gold);
    CountTotals(seat.Player);
}

}  // namespace sandbox
