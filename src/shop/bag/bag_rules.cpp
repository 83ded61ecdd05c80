/*
 * Computes what the bag, give and forge panels show and accept, from typed text and configured
 * rules, without keeping any state. Typed text is parsed first, and each function has its own
 * answer for text that is no number: nothing, a minimum or zero. Sums and products that could pass
 * 32 bits are widened before they are formed, then capped or returned wide. The forge functions
 * check a rate index against the table sizes before they read a table.
 */
#include "shop/bag/bag_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/tables/items.h"

namespace BagRules {
namespace {

constexpr u32 GoldBullets[]{908, 909, 910, 915};

std::string Decimal(std::integral auto value) {
    return std::to_string(value);
}

// The price of the packs in an amount of pieces.
std::optional<u64> TotalOf(u64 amount, u32 pack, u32 unitPrice) {
    // Without a pack size there is no price, and the division below would be by zero. Otherwise
    // part packs are dropped: 25 pieces in packs of 10 at 3 each cost 6.
    if (pack == 0)
        return std::nullopt;
    return unitPrice * (amount / pack);
}

}  // namespace

Actions ActionsFor(std::optional<u32> canSend) {
    switch (canSend.value_or(0)) {
        case 1:
        case 4:
            return {.CanUse = false, .CanGive = true};
        case 2:
            return {.CanUse = true, .CanGive = false};
        case 3:
            return {.CanUse = true, .CanGive = true};
        default:
            return {};
    }
}

std::optional<u32> SellCountUp(std::string_view typed, u32 held) {
    const auto count = Parse<u32>(typed);
    if (!count)
        return std::nullopt;
    // Widened before adding, so the largest u32 is capped at the held count instead of wrapping to
    // 0.
    return static_cast<u32>(std::min<u64>(u64{*count} + 1, held));
}

std::optional<u32> SellCountDown(std::string_view typed) {
    const auto count = Parse<i32>(typed);
    if (!count)
        return std::nullopt;
    // The button stops at 1, also for zero or negative text, whereas a typed count may be 0.
    return static_cast<u32>(std::max<i64>(i64{*count} - 1, 1));
}

std::optional<u32> SellCountTyped(std::string_view typed, u32 held) {
    // Read as 64 bits so that a number beyond u32, such as 5000000000, still parses and is cut to
    // the held count.
    const auto count = Parse<i64>(typed);
    if (!count)
        return std::nullopt;
    return static_cast<u32>(std::clamp<i64>(*count, 0, held));
}

u64 SellPrice(u32 unitPrice, u32 count) {
    return u64{unitPrice} * count;
}

std::string PriceText(u64 price) {
    return "X" + ToText(price);
}

std::optional<std::string> HornLine(std::string_view typed) {
    // The limit applies to the text as typed, in UTF-16 units, so spaces that the trim would
    // remove still count. Inner line breaks are deleted, not replaced by spaces: "a\nb" becomes
    // "ab".
    if (Utf16Length(typed) > LongestHornLine)
        return std::nullopt;
    return ReplaceAll(Trim(typed), "\n", "");
}

AmountChange PackUp(std::string_view typed, const PackRule& rule, u32 unitPrice) {
    const auto amount = Parse<i32>(typed);
    if (!amount)
        return {};
    // A pack size of zero, or one too large for i32, puts "1" in the input and gives no total.
    if (rule.Pack == 0 || !std::in_range<i32>(rule.Pack))
        return {.Amount = "1"};
    if (rule.Limit && *amount >= *rule.Limit)
        return {.LimitReached = rule.Limit};
    const i64 more = i64{*amount} + rule.Pack;
    // A negative amount can still be negative after the step and then costs 0; cast to unsigned it
    // would become a huge count. With packs of 10, "-30" becomes "-20".
    return {.Amount = Decimal(more), .Total = more < 0 ? 0 : TotalOf(static_cast<u64>(more), rule.Pack, unitPrice)};
}

AmountChange PackDown(std::string_view typed, const PackRule& rule, u32 unitPrice) {
    const auto amount = Parse<i32>(typed);
    if (!amount)
        return {};
    if (rule.Pack == 0 || !std::in_range<i32>(rule.Pack))
        return {.Amount = "1"};
    // Never goes below one pack: "15" in packs of 10 would leave 5, so it becomes 10.
    const i64 fewer = std::max<i64>(i64{*amount} - rule.Pack, rule.Pack);
    return {.Amount = Decimal(fewer), .Total = TotalOf(static_cast<u64>(fewer), rule.Pack, unitPrice)};
}

AmountChange PackTyped(std::string_view typed, const PackRule& rule, u32 unitPrice) {
    if (rule.Pack == 0)
        return {};
    const auto number = Parse<u32>(typed);
    AmountChange change;
    u32 amount = rule.Pack;
    if (number) {
        // The order matters: raise to one pack, cut to the limit, then round down to whole packs.
        // With packs of 10 and a limit of 95, "120" is cut to 95, reported as limited, and ends as
        // 90. Unlike in PackUp, an amount exactly at the limit is not reported.
        amount = std::max(*number, rule.Pack);
        if (rule.Limit && amount > *rule.Limit) {
            amount = *rule.Limit;
            change.LimitReached = rule.Limit;
        }
    }
    const u32 whole = amount / rule.Pack * rule.Pack;
    change.Amount = Decimal(whole);
    change.Total = TotalOf(whole, rule.Pack, unitPrice);
    return change;
}

u32 PacksToBuy(std::string_view typed, u32 pack) {
    const auto amount = Parse<u32>(typed);
    return amount && pack != 0 ? *amount / pack : 0;
}

GiveRule GiveRuleOf(const tagFishItemGives* rule) {
    if (!rule)
        return {};
    return {.Min = rule->GiveMin,
            .Step = rule->GiveOnce,
            .Max = rule->MaxGiveNum,
            .Surplus = rule->SurplusNumber,
            .Configured = true};
}

GiveStep GiveUp(std::string_view typed, const GiveRule& rule) {
    const auto amount = Parse<u32>(typed);
    if (!amount)
        return {Decimal(rule.Min)};
    return {Decimal(Saturate<u32>(u64{*amount} + rule.Step))};
}

GiveStep GiveDown(std::string_view typed, const GiveRule& rule) {
    const auto amount = Parse<i32>(typed);
    // An item without a configured rule goes straight back to the minimum, with no hint.
    if (!amount || !rule.Configured)
        return {Decimal(rule.Min)};
    const i64 fewer = i64{*amount} - rule.Step;
    // With a minimum of 10 and a step of 5, "12" would give 7, so it returns 10 with the hint
    // flag; "15" reaches 10 without it.
    if (fewer < rule.Min)
        return {Decimal(rule.Min), true};
    return {Decimal(fewer)};
}

GiveAmountCheck CheckGiveAmount(std::string_view typed, const GiveRule& rule) {
    GiveAmountCheck check;
    const auto amount = Parse<i32>(typed);
    // Unreadable text counts as 0 and still runs through the checks, so a refusal below may
    // replace this reset.
    if (!amount)
        check.Reset = "0";
    const i64 value = amount.value_or(0);
    check.Amount = static_cast<u32>(std::max<i64>(value, 0));
    // Sets the amount along with the text, so that both hold the same value after a refusal.
    const auto refuse = [&](u32 reset, std::string_view key) {
        check.Reset = Decimal(reset);
        check.HintKey = key;
        check.HintValue = reset;
        check.Amount = reset;
        return check;
    };
    if (rule.Max && value > *rule.Max)
        return refuse(*rule.Max, "VD_Buy1");
    if (value < rule.Min)
        return refuse(rule.Min, "VD_Buy2");
    // Multiples count from zero, not from the minimum. A step of 0 admits only 0, and testing for
    // it first avoids a division by zero.
    if (rule.Step == 0 ? value != 0 : value % rule.Step != 0)
        return refuse(rule.Min, "VD_Give4");
    return check;
}

bool IsGoldBullet(u32 itemId) {
    return std::ranges::find(GoldBullets, itemId) != std::end(GoldBullets);
}

u32 GoldBulletsLeft(u32 given, u32 allowed) {
    return given >= allowed ? 0 : allowed - given;
}

bool ExceedsGoldBullets(u32 given, u32 amount, u32 allowed) {
    return u64{given} + amount > allowed;
}

bool LeavesTooFew(u32 held, u32 amount, u32 surplus) {
    return WrappingSub(held, amount) < surplus;
}

bool IsForgeable(const ForgeTables& tables, std::size_t rate) {
    return rate >= 1 && rate < tables.BulletRate.size() && rate < tables.RateUnlock.size() &&
           rate < tables.RateMaterial.size() && rate < tables.RateRough.size();
}

std::optional<u32> StonesFor(const ForgeTables& tables, std::size_t rate) {
    return rate < tables.RateRough.size() ? std::optional(tables.RateRough[rate]) : std::nullopt;
}

f32 StoneShare(u32 held, std::optional<u32> usable) {
    // With nothing usable the share is full if any stones are held and empty if not; an unknown
    // rate is always empty. This also keeps zero out of the divisor.
    if (!usable || *usable == 0)
        return held > 0 && usable ? 1.0f : 0.0f;
    return std::clamp(static_cast<f32>(held) / static_cast<f32>(*usable), 0.0f, 1.0f);
}

ForgeRefusal CheckForge(const ForgeTables& tables, const ForgeState& state) {
    // Must precede IsForgeable, which also fails past the last rate and would hide that everything
    // is unlocked.
    if (state.Rate >= tables.BulletRate.size())
        return ForgeRefusal::AllUnlocked;
    if (!IsForgeable(tables, state.Rate) || state.Materials.size() < 4)
        return ForgeRefusal::NotForgeable;
    const u16 need = tables.RateMaterial[state.Rate];
    // A material the bag lacks fails even when the need is 0.
    if (!std::ranges::all_of(state.Materials, [need](std::optional<u32> held) { return held && *held >= need; }))
        return ForgeRefusal::Materials;
    if (state.Diamonds < tables.RateUnlock[state.Rate])
        return ForgeRefusal::Diamonds;
    return ForgeRefusal::None;
}

}  // namespace BagRules
