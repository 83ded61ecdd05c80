// The arithmetic of the bag's panels, the give window's amount checks and the forge's conditions, apart from any
// widget so that each can be checked case by case. Every amount here was typed by the player, so none may wrap.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/types.h"

struct tagFishItemGives;

namespace BagRules {

// What the bag offers for an item, by its kind's `CanSend`.
struct Actions {
    bool CanUse = false;
    bool CanGive = false;
};
Actions ActionsFor(std::optional<u32> canSend);

// The sell panel's count. Nothing for a text that is not a number of the kind each button reads.
std::optional<u32> SellCountUp(std::string_view typed, u32 held);
std::optional<u32> SellCountDown(std::string_view typed);
std::optional<u32> SellCountTyped(std::string_view typed, u32 held);
u64 SellPrice(u32 unitPrice, u32 count);
// How the bag writes a price: "X" and the amount.
std::string PriceText(u64 price);

// The line of a loudspeaker: trimmed and on one line. Nothing when it is longer than the limit.
constexpr std::size_t LongestHornLine = 25;
std::optional<std::string> HornLine(std::string_view typed);

// The amount of the bag's shop tab, in pieces; an article is sold in packs of `pack` pieces up to `limit` pieces, where
// the give rules set one, and without a limit where they do not.
struct PackRule {
    u32 Pack = 0;
    std::optional<u16> Limit;
};
// What a button did to the amount: the new text, the price of that many packs, and the limit when it was reached.
struct AmountChange {
    std::optional<std::string> Amount;
    std::optional<u64> Total;
    std::optional<u16> LimitReached;
};
AmountChange PackUp(std::string_view typed, const PackRule& rule, u32 unitPrice);
AmountChange PackDown(std::string_view typed, const PackRule& rule, u32 unitPrice);
// What a typed amount comes to, and so what the total shows while it is typed and what Buy takes.
AmountChange PackTyped(std::string_view typed, const PackRule& rule, u32 unitPrice);
u32 PacksToBuy(std::string_view typed, u32 pack);

// The give window's rule for an item. An item that has none is given from 10 pieces, one at a time, with no upper
// limit and nothing that has to stay behind.
struct GiveRule {
    u32 Min = 10;
    u32 Step = 1;
    std::optional<u32> Max;
    u32 Surplus = 0;
    bool Configured = false;
};
GiveRule GiveRuleOf(const tagFishItemGives* rule);

// The amount buttons, which also say what the amount falls back to when the text is no number.
struct GiveStep {
    std::string Amount;
    bool BelowMinimum = false;  // Then the hint "VD_Buy2" names the minimum.
};
GiveStep GiveUp(std::string_view typed, const GiveRule& rule);
GiveStep GiveDown(std::string_view typed, const GiveRule& rule);

// The amount checks before a give: the first that fails resets the input and names its hint.
struct GiveAmountCheck {
    u32 Amount = 0;
    std::optional<std::string> Reset;  // The text the input takes.
    std::string_view HintKey;          // Empty when the amount passed.
    u32 HintValue = 0;
    bool Passed() const { return HintKey.empty(); }
};
GiveAmountCheck CheckGiveAmount(std::string_view typed, const GiveRule& rule);

// Whether items of this id count against the gold bullets that a VIP level may give.
bool IsGoldBullet(u32 itemId);
// What may still be given of them.
u32 GoldBulletsLeft(u32 given, u32 allowed);
bool ExceedsGoldBullets(u32 given, u32 amount, u32 allowed);
// The pieces held minus the amount, as the server counts them, against what has to stay.
bool LeavesTooFew(u32 held, u32 amount, u32 surplus);

// The forge. `rate` is the index of the next rate to forge; the tables are by rate index.
struct ForgeTables {
    std::span<const u16> BulletRate;
    std::span<const u16> RateUnlock;
    std::span<const u16> RateMaterial;
    std::span<const u32> RateRough;
};
// Whether a rate index can be forged at all with these tables; the forge sends nothing otherwise.
bool IsForgeable(const ForgeTables& tables, std::size_t rate);
// The rough stones a rate takes, or nothing for a rate the tables lack.
std::optional<u32> StonesFor(const ForgeTables& tables, std::size_t rate);
// Held over usable, in 0..1 whatever the tables say.
f32 StoneShare(u32 held, std::optional<u32> usable);

enum class ForgeRefusal { None, AllUnlocked, NotForgeable, Materials, Diamonds };
struct ForgeState {
    std::size_t Rate = 0;
    std::span<const std::optional<u32>> Materials;  // Held of each of the four; nothing when the bag has none.
    u32 Diamonds = 0;
};
ForgeRefusal CheckForge(const ForgeTables& tables, const ForgeState& state);

}  // namespace BagRules
